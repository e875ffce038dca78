#pragma once

#include <QColor>

class QWidget;

namespace ardvane {

// The colours and font touches that several of the window's controls share.
inline const QColor EditBoxColour{0, 255, 255};
inline const QColor ScenarioListColour{0, 255, 64};

// The colour behind an edit box's text, or the face of a drop-down list and its items: one of
// the bright colours above. The text on it is fixed dark with it, so that a dark desktop theme
// cannot put its light text on the bright colour; selected text keeps the desktop's colours.
void SetBackground(QWidget* control, const QColor& colour);
void MakeBold(QWidget* control);

}  // namespace ardvane
