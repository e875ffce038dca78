#pragma once

#include <QColor>

class QWidget;

namespace ardvane {

// The colours and font touches that several of the window's controls share.
inline const QColor EditBoxColour{0, 255, 255};
inline const QColor ScenarioListColour{0, 255, 64};

// The colour behind an edit box's text, or the face of a drop-down list. The text colours
// are fixed with it, as a light desktop shows them, so a dark desktop theme cannot put
// white text on the bright colour.
void SetBackground(QWidget* control, const QColor& colour);
void MakeBold(QWidget* control);

}  // namespace ardvane
