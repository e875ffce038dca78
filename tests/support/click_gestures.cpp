/*
 * Gives widget tests a shared Qt Test table of click gestures with the clicks each should count,
 * and replays a named gesture on a widget through QTest mouse events.
 */
#include "tests/support/click_gestures.h"

#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ardvane::testing {

void AddClickGestureRows() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left_click") << u"click"_s << 1;
    // The double-click gesture is expected to count as two clicks.
    QTest::newRow("double_click_counts_twice") << u"double"_s << 2;
    QTest::newRow("release_outside") << u"outside"_s << 0;
    QTest::newRow("right_click") << u"right"_s << 0;
}

void PerformClickGesture(QWidget* widget, const QString& gesture) {
    if (gesture == u"click") {
        QTest::mouseClick(widget, Qt::LeftButton);
    } else if (gesture == u"double") {
        // What a double-click delivers: press, release, double-click, release.
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::mouseDClick(widget, Qt::LeftButton);
        QTest::mouseRelease(widget, Qt::LeftButton);
    } else if (gesture == u"outside") {
        QTest::mousePress(widget, Qt::LeftButton);
        // x is the width plus 20, which is 20 pixels past the right edge, and y is 5, so the
        // release lands beside the widget.
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(widget->width() + 20, 5));
    } else if (gesture == u"right") {
        QTest::mouseClick(widget, Qt::RightButton);
    } else if (gesture == u"release") {
        // "release" has no table row; callers use it by name on their own.
        QTest::mouseRelease(widget, Qt::LeftButton);
    } else {
        // An unknown gesture name fails the running test.
        QFAIL("no such click gesture");
    }
}

}  // namespace ardvane::testing
