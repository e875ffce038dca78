#pragma once

#include <QIcon>
#include <QImage>

namespace ardvane {

// The window's own drawings. Pictures are painted for a device pixel ratio; icons are painted
// when shown, at the size and ratio asked for.

// The three resources of a savegame, 56 x 56 logical pixels each. Images, unlike pixmaps, can
// be painted on any thread; the window shows them as pixmaps.
struct ResourceImages {
    QImage gold;
    QImage lumber;
    QImage oil;
};
ResourceImages DrawResourceImages(qreal pixelRatio);
// The ratio the window's pictures are drawn for: the highest of the screens'.
qreal ScreenPixelRatio();
// 18 x 18 check mark, with its own look for the disabled button.
QIcon SaveIcon();
// 18 x 18 door.
QIcon ExitIcon();
// 21 x 21 open folder.
QIcon OpenIcon();
// The program's icon, offered at 32 x 32 and 64 x 64.
QIcon ProgramIcon();

}  // namespace ardvane
