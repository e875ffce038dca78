#pragma once

#include <QString>

class QWidget;

namespace ardvane::testing {

// Qt Test data for a widget that reports clicks: the columns "gesture" (QString) and "clicks"
// (int), with a row for each gesture every such widget answers alike.
void AddClickGestureRows();

// Does a gesture of the table to widget: "click", "double" (what a double-click delivers),
// "outside" (pressed on it, released beside it), "right", or "release" (a release without a
// press).
void PerformClickGesture(QWidget* widget, const QString& gesture);

}  // namespace ardvane::testing
