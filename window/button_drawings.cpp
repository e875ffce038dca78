/*
 * Paints the program's pictures with QPainter in fixed units: the check marks, door and open
 * folder fit a box about 18 to 21 units wide, and the program emblem fills a 64-unit square. The
 * caller sets any scaling and render hints before calling. Each function changes the painter's pen
 * and brush and leaves them changed. Shapes are layered back to front, and several outlines come
 * from stroking the same path twice, a wide dark or offset stroke under a narrower light one.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "window/drawings.h"

namespace ardvane {

namespace {

// The tick runs down-right to its lowest point, then up to the top right.
const QPolygonF kCheckStroke{{3.5, 9.5}, {7.5, 13.5}, {15, 4.5}};

// Round caps and joins keep the thick stroke's ends and bend rounded; only the pen is set, since a
// polyline is not filled.
void StrokeCheck(QPainter& painter, const QColor& colour, qreal width, QPointF offset) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(kCheckStroke.translated(offset));
}

}  // namespace

void DrawCheckMark(QPainter& painter) {
    // The wider dark stroke goes first and the narrower bright one on top, leaving a dark rim (4.4
    // - 2.4) / 2 = 1 unit wide on each side.
    StrokeCheck(painter, QColor(10, 90, 16), 4.4, {});
    StrokeCheck(painter, QColor(52, 190, 52), 2.4, {});
}

void DrawDisabledCheckMark(QPainter& painter) {
    // A white stroke shifted by 1,1 under the grey one gives an engraved look.
    StrokeCheck(painter, Qt::white, 2.6, {1, 1});
    StrokeCheck(painter, QColor(140, 140, 140), 2.6, {});
}

void DrawDoor(QPainter& painter) {
    const QRectF doorway(5, 1.5, 10, 15.5);
    painter.setPen(QPen(QColor(70, 40, 16), 1.2));
    painter.setBrush(QColor(34, 30, 28));
    // The dark doorway stays visible to the right of the leaf, which covers only x 5 to 10.5.
    painter.drawRect(doorway);
    // The leaf swings open toward the viewer on its left hinge.
    const QPolygonF leaf{{5, 1.5}, {10.5, 0.5}, {10.5, 17.8}, {5, 17}};
    // The gradient runs from the hinge corner to the leaf's free top corner, darker at the hinge.
    QLinearGradient wood(leaf[0], leaf[1]);
    wood.setColorAt(0, QColor(150, 84, 36));
    wood.setColorAt(1, QColor(206, 132, 66));
    painter.setPen(QPen(QColor(80, 40, 12), 1));
    painter.setBrush(wood);
    painter.drawPolygon(leaf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 210, 80));
    painter.drawEllipse(QPointF(9, 9.5), 1, 1);
    painter.setPen(QPen(QColor(70, 40, 16), 1.2));
    // The threshold line runs under the whole doorway, wider than the door.
    painter.drawLine(QPointF(1.5, 17.2), QPointF(16.5, 17.2));
}

void DrawOpenFolder(QPainter& painter) {
    const QColor outline(122, 88, 10);
    // The back of the folder, with its tab raised at the top left.
    const QPolygonF back{{1.5, 4}, {7.5, 4}, {9, 6}, {17.5, 6}, {17.5, 17.5}, {1.5, 17.5}};
    painter.setPen(QPen(outline, 1));
    painter.setBrush(QColor(214, 164, 50));
    painter.drawPolygon(back);
    painter.setPen(QPen(QColor(150, 150, 150), 0.8));
    painter.setBrush(Qt::white);
    // A white sheet in the folder, drawn before the front so that the front hides its lower part.
    painter.drawRect(QRectF(4, 7.5, 11.5, 6));
    // The front flap slants: its top edge reaches 20.5, past the back's right side at 17.5, as if
    // tipped open.
    const QPolygonF front{{1.5, 17.5}, {5, 10}, {20.5, 10}, {17.5, 17.5}};
    QLinearGradient light(QPointF(0, 10), QPointF(0, 17.5));
    light.setColorAt(0, QColor(255, 232, 130));
    light.setColorAt(1, QColor(240, 188, 60));
    painter.setPen(QPen(outline, 1));
    painter.setBrush(light);
    painter.drawPolygon(front);
}

void DrawProgramEmblem(QPainter& painter) {
    QLinearGradient night(QPointF(0, 2), QPointF(0, 62));
    night.setColorAt(0, QColor(62, 98, 148));
    night.setColorAt(1, QColor(24, 44, 80));
    painter.setPen(QPen(QColor(14, 28, 52), 2));
    painter.setBrush(night);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    const QPointF centre(32, 33);
    // The shine's centre sits 7 left of and 8 above the coin's centre, at (25, 25), so the
    // highlight falls top left; its radius of 26 reaches past the coin's 21.
    QRadialGradient shine(centre - QPointF(7, 8), 26);
    shine.setColorAt(0, QColor(255, 246, 170));
    shine.setColorAt(0.6, QColor(236, 180, 40));
    shine.setColorAt(1, QColor(170, 116, 16));
    painter.setPen(QPen(QColor(100, 68, 6), 2));
    painter.setBrush(shine);
    painter.drawEllipse(centre, 21, 21);
    painter.setPen(QPen(QColor(196, 140, 24), 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 16.5, 16.5);

    // An engraved letter A.
    QPainterPath letter;
    // Two legs from (23, 44) through the apex (32, 20) to (41, 44), then the crossbar at y 36.
    letter.moveTo(23, 44);
    letter.lineTo(32, 20);
    letter.lineTo(41, 44);
    letter.moveTo(26.5, 36);
    letter.lineTo(37.5, 36);
    painter.setPen(QPen(QColor(255, 240, 170), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A light stroke shifted 0.8 down and right under the dark one leaves a highlight along the
    // lower right edges.
    painter.drawPath(letter.translated(0.8, 0.8));
    painter.setPen(QPen(QColor(112, 74, 4), 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letter);
}

}  // namespace ardvane
