#include "window/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <functional>

#include "window/drawings.h"

namespace ardvane {

namespace {

using Drawing = std::function<void(QPainter&)>;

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

// Drawings for ratio 1 and 2, and for the screen's own ratio when that is another.
void AddDrawing(QIcon& icon, QSize logicalSize, const Drawing& draw,
                QIcon::Mode mode = QIcon::Normal) {
    for (qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(Painted(logicalSize, ratio, draw), mode);
    }
    if (const qreal screen = ScreenPixelRatio(); screen != 1.0 && screen != 2.0) {
        icon.addPixmap(Painted(logicalSize, screen, draw), mode);
    }
}

QIcon IconOf(QSize logicalSize, const Drawing& draw) {
    QIcon icon;
    AddDrawing(icon, logicalSize, draw);
    return icon;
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
    QIcon icon = IconOf({18, 18}, DrawCheckMark);
    AddDrawing(icon, {18, 18}, DrawDisabledCheckMark, QIcon::Disabled);
    return icon;
}

QIcon ExitIcon() {
    return IconOf({18, 18}, DrawDoor);
}

QIcon OpenIcon() {
    return IconOf({21, 21}, DrawOpenFolder);
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {32, 64}) {
        AddDrawing(icon, {size, size}, [size](QPainter& painter) {
            painter.scale(size / 64.0, size / 64.0);
            DrawProgramEmblem(painter);
        });
    }
    return icon;
}

}  // namespace ardvane
