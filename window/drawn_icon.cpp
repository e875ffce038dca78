/*
 * Implements a QIcon engine that paints IconDrawings on demand and caches each side and mode it
 * draws in drawn_. paint scales the target rectangle to device pixels and asks pixmap. pixmap
 * squares the size, draws modes with their own drawing directly, and lets the application style
 * derive the others from the Normal pixmap. clone copies the cache along with the drawings.
 */
#include "window/drawn_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <map>
#include <utility>

namespace ardvane {

namespace {

class DrawnIconEngine : public QIconEngine {
  public:
    explicit DrawnIconEngine(IconDrawings drawings) : drawings_(std::move(drawings)) {}

    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Falls back to the application's ratio when the painter has no device; a 16 x 16 rect at
        // ratio 2 asks for a 32 x 32 pixmap, which drawPixmap fits back into the rect.
        const qreal ratio =
            painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    // Square at any size, as large as fits.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // A 40 x 24 request gives 24 x 24.
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override {
        QList<QSize> sizes;
        // Active and Selected report no sizes, and neither does Disabled without a disabled
        // drawing.
        if (HasOwnDrawing(mode)) {
            for (int side : drawings_.offeredSides) {
                sizes.append(QSize(side, side));
            }
        }
        return sizes;
    }

    // Modes without a drawing of their own come from the style, the way a pixmap icon's do.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = actualSize(size, mode, QIcon::Off).width();
        // A zero or negative request gives a null pixmap instead of drawing nothing into an empty
        // one.
        if (side <= 0) {
            return {};
        }
        if (HasOwnDrawing(mode)) {
            return Drawn(side, mode);
        }
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, Drawn(side, QIcon::Normal),
                                                          &option);
    }

  private:
    bool HasOwnDrawing(QIcon::Mode mode) const {
        return mode == QIcon::Normal || (mode == QIcon::Disabled && drawings_.disabled);
    }

    const QPixmap& Drawn(int side, QIcon::Mode mode) {
        // operator[] inserts a null pixmap for a new key, so isNull marks a side and mode not
        // drawn yet; std::map keeps the returned reference valid.
        QPixmap& drawn = drawn_[{side, mode}];
        if (drawn.isNull()) {
            drawn = QPixmap(side, side);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            // Maps design coordinates onto the pixmap: an 18 x 18 design drawn at side 36 is
            // scaled by 2 on each axis.
            painter.scale(qreal(side) / drawings_.designSize.width(),
                          qreal(side) / drawings_.designSize.height());
            (mode == QIcon::Normal ? drawings_.normal : drawings_.disabled)(painter);
        }
        return drawn;
    }

    IconDrawings drawings_;
    std::map<std::pair<int, QIcon::Mode>, QPixmap> drawn_;
};

}  // namespace

QIcon DrawnIcon(IconDrawings drawings) {
    return QIcon(new DrawnIconEngine(std::move(drawings)));
}

}  // namespace ardvane
