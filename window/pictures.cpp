#include "window/pictures.h"

#include <QGuiApplication>
#include <QPainter>

#include "window/drawings.h"
#include "window/drawn_icon.h"

namespace ardvane {

namespace {

constexpr QSize kResourceSize{56, 56};

QPixmap Painted(QSize logicalSize, qreal pixelRatio, const Drawing& draw) {
    QPixmap pixmap(logicalSize * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

qreal ScreenPixelRatio() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

}  // namespace

QPixmap GoldPicture(qreal pixelRatio) {
    return Painted(kResourceSize, pixelRatio, DrawGold);
}
QPixmap LumberPicture(qreal pixelRatio) {
    return Painted(kResourceSize, pixelRatio, DrawLumber);
}
QPixmap OilPicture(qreal pixelRatio) {
    return Painted(kResourceSize, pixelRatio, DrawOil);
}

QPixmap GoldPicture() {
    return GoldPicture(ScreenPixelRatio());
}
QPixmap LumberPicture() {
    return LumberPicture(ScreenPixelRatio());
}
QPixmap OilPicture() {
    return OilPicture(ScreenPixelRatio());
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
