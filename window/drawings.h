#pragma once

class QPainter;

namespace ardvane {

// Painters for the window's pictures, each in its own logical coordinates (the size named)
// with antialiasing on; pictures.cpp turns them into pixmaps and icons.

// 56 x 56.
void DrawGold(QPainter& painter);
void DrawLumber(QPainter& painter);
void DrawOil(QPainter& painter);
// 18 x 18; the disabled look is grey and engraved.
void DrawCheckMark(QPainter& painter);
void DrawDisabledCheckMark(QPainter& painter);
// 18 x 18.
void DrawDoor(QPainter& painter);
// 21 x 21.
void DrawOpenFolder(QPainter& painter);
// 64 x 64; scale the painter for other sizes.
void DrawProgramEmblem(QPainter& painter);

}  // namespace ardvane
