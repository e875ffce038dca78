/*
 * Paints the window's pictures: each resource is drawn at once into a transparent image, while
 * each icon goes to DrawnIcon with its sizes and drawing functions.
 */
#include "window/pictures.h"

#include <QGuiApplication>
#include <QPainter>

#include "window/drawings.h"
#include "window/drawn_icon.h"

namespace ardvane {

namespace {

constexpr QSize kResourceSize{56, 56};

QImage Painted(QSize logicalSize, qreal pixelRatio, const Drawing& draw) {
    // The image holds logical size times ratio in pixels, so 56 x 56 at ratio 2 gives 112 x 112,
    // and the device pixel ratio lets the drawing use the 56 x 56 coordinates.
    QImage image(logicalSize * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

}  // namespace

ResourceImages DrawResourceImages(qreal pixelRatio) {
    return {Painted(kResourceSize, pixelRatio, DrawGold),
            Painted(kResourceSize, pixelRatio, DrawLumber),
            Painted(kResourceSize, pixelRatio, DrawOil)};
}

qreal ScreenPixelRatio() {
    // Without an application object the pictures are drawn at ratio 1.
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

QIcon SaveIcon() {
    return DrawnIcon({{18, 18}, {18}, DrawCheckMark, DrawDisabledCheckMark});
}

QIcon ExitIcon() {
    return DrawnIcon({{18, 18}, {18}, DrawDoor, {}});
}

QIcon OpenIcon() {
    return DrawnIcon({{21, 21}, {21}, DrawOpenFolder, {}});
}

QIcon ProgramIcon() {
    return DrawnIcon({{64, 64}, {32, 64}, DrawProgramEmblem, {}});
}

}  // namespace ardvane
