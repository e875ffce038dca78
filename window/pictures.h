#pragma once

#include <QIcon>
#include <QPixmap>

namespace ardvane {

// The window's own drawings. Pixmaps are painted for a device pixel ratio (by default the
// highest of the screens); icons carry drawings for ratios 1 and 2, so both stay crisp.

// 56 x 56 logical pixels: the three resources of a savegame.
QPixmap GoldPicture();
QPixmap LumberPicture();
QPixmap OilPicture();
QPixmap GoldPicture(qreal pixelRatio);
QPixmap LumberPicture(qreal pixelRatio);
QPixmap OilPicture(qreal pixelRatio);
// 18 x 18 check mark, with its own look for the disabled button.
QIcon SaveIcon();
// 18 x 18 door.
QIcon ExitIcon();
// 21 x 21 open folder.
QIcon OpenIcon();
// The program's icon, 32 x 32 and 64 x 64.
QIcon ProgramIcon();

}  // namespace ardvane
