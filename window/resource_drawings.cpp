/*
 * Paints the gold, lumber and oil pictures in the 56 x 56 logical coordinates that pictures.cpp
 * gives them. Each public drawing calls helpers in back-to-front order, so later shapes cover
 * earlier ones. The shapes are built from ellipses, rectangles and paths and filled with gradients
 * for shading. Every helper sets its own pen and brush before drawing, so none depends on the
 * state the one before it left.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "window/drawings.h"

namespace ardvane {

namespace {

const QColor kGoldOutline{110, 76, 8};
const QColor kGoldEdge{196, 140, 24};

// A coin lying flat, seen slightly from above: `top` is the centre of its upper face.
void DrawCoin(QPainter& painter, QPointF top) {
    constexpr qreal kWidth = 22, kHeight = 8, kThickness = 4;
    // For top (37, 38) the face spans x 26 to 48 and y 34 to 42.
    const QRectF face(top.x() - kWidth / 2, top.y() - kHeight / 2, kWidth, kHeight);
    QPainterPath side;
    // The side is a rectangle running from the face's middle down by the thickness, joined to the
    // face's outline shifted down by that much; the union, simplified, is one outline with no seam
    // between its parts, and the face painted after it covers its upper half.
    side.addRect(face.left(), top.y(), kWidth, kThickness);
    side.addEllipse(face.translated(0, kThickness));
    side.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(kGoldOutline, 1));
    painter.setBrush(kGoldEdge);
    painter.drawPath(side.simplified());
    QLinearGradient shine(face.topLeft(), face.bottomRight());
    shine.setColorAt(0, QColor(255, 246, 170));
    shine.setColorAt(0.5, QColor(246, 200, 60));
    shine.setColorAt(1, QColor(214, 158, 30));
    painter.setBrush(shine);
    painter.drawEllipse(face);
    painter.setPen(QPen(QColor(190, 136, 20), 0.8));
    painter.setBrush(Qt::NoBrush);
    // An inner rim, inset 3 across and 1.2 down, gives the face its raised edge.
    painter.drawEllipse(face.adjusted(3, 1.2, -3, -1.2));
}

void DrawCoinStack(QPainter& painter, QPointF bottom, int coins) {
    for (int i = 0; i < coins; ++i) {
        // Coins sit 4.5 apart and the lowest is drawn first, so each coin covers the one below;
        // six coins from y 48 put the top face at 25.5.
        DrawCoin(painter, bottom - QPointF(0, i * 4.5));
    }
}

void DrawNugget(QPainter& painter) {
    const QPolygonF outline{{33, 48}, {35, 42},   {40, 38.5}, {46, 37.5}, {51.5, 40.5},
                            {54, 46}, {51, 51.5}, {44, 53.5}, {37, 52.5}};
    QRadialGradient glow(QPointF(42, 42), 14);
    glow.setColorAt(0, QColor(255, 244, 160));
    glow.setColorAt(0.55, QColor(226, 170, 36));
    glow.setColorAt(1, QColor(150, 100, 12));
    painter.setPen(QPen(kGoldOutline, 1));
    painter.setBrush(glow);
    painter.drawPolygon(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 235));
    painter.drawEllipse(QRectF(39, 41, 4, 2.5));
    painter.drawEllipse(QRectF(46.5, 43, 2, 1.5));
}

void DrawSparkle(QPainter& painter, QPointF centre, qreal reach) {
    QPainterPath star;
    // Each quadratic curve has the centre as its control point, which pulls the edges inward and
    // gives a four-pointed star whose tips lie `reach` from the centre.
    star.moveTo(centre + QPointF(0, -reach));
    star.quadTo(centre, centre + QPointF(reach, 0));
    star.quadTo(centre, centre + QPointF(0, reach));
    star.quadTo(centre, centre + QPointF(-reach, 0));
    star.quadTo(centre, centre + QPointF(0, -reach));
    painter.setPen(QPen(QColor(200, 140, 10), 0.6));
    painter.setBrush(QColor(255, 226, 90));
    painter.drawPath(star);
}

// The sawn end of a log: bark, pale wood and growth rings.
void DrawLogEnd(QPainter& painter, QPointF centre, qreal radius) {
    painter.setPen(QPen(QColor(58, 32, 14), 1));
    painter.setBrush(QColor(104, 62, 30));
    painter.drawEllipse(centre, radius, radius);
    // The gradient's centre sits a third of the radius up and to the left, so the wood is lightest
    // on that side.
    QRadialGradient wood(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    wood.setColorAt(0, QColor(250, 222, 170));
    wood.setColorAt(1, QColor(212, 160, 100));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood);
    // The wood is 2.2 smaller than the bark disc, leaving that much bark showing as a ring.
    const qreal inner = radius - 2.2;
    painter.drawEllipse(centre, inner, inner);
    painter.setPen(QPen(QColor(176, 118, 62), 0.8));
    painter.setBrush(Qt::NoBrush);
    // The rings lie at 68 and 38 percent of the wood's radius, and a small dark dot marks the
    // middle.
    for (qreal ring : {0.68, 0.38}) {
        painter.drawEllipse(centre, inner * ring, inner * ring);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 96, 48));
    painter.drawEllipse(centre, 1.1, 1.1);
}

void DrawDrum(QPainter& painter) {
    const QRectF body(5, 16, 27, 34);
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0, QColor(40, 70, 110));
    shade.setColorAt(0.3, QColor(96, 140, 190));
    shade.setColorAt(1, QColor(24, 44, 74));
    QPainterPath drum;
    drum.addRect(body);
    // The ellipse centred on the body's bottom edge (y 46 to 54) rounds the base; the winding fill
    // and simplified() merge it with the rectangle into one outline.
    drum.addEllipse(QRectF(body.left(), body.bottom() - 4, body.width(), 8));
    drum.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(QColor(14, 26, 44), 1));
    painter.setBrush(shade);
    painter.drawPath(drum.simplified());
    painter.setPen(QPen(QColor(150, 186, 224), 1.4));
    painter.setBrush(Qt::NoBrush);
    for (qreal y : {27.0, 39.0}) {
        // Qt counts angles in sixteenths of a degree; starting at 180 degrees and sweeping 180
        // counterclockwise draws the lower half of each ellipse, so the hoops at y 27 and 39 curve
        // round the front.
        painter.drawArc(QRectF(body.left(), y - 4, body.width(), 8), 180 * 16, 180 * 16);
    }
    painter.setPen(QPen(QColor(14, 26, 44), 1));
    painter.setBrush(QColor(30, 54, 88));
    // The top ellipse is drawn last and covers the body's flat top edge; the black ellipse on it
    // is the bung.
    painter.drawEllipse(QRectF(body.left(), body.top() - 4, body.width(), 8));
    painter.setBrush(QColor(12, 12, 12));
    painter.drawEllipse(QRectF(body.left() + 16, body.top() - 2.5, 6, 3));
}

void DrawOilDrop(QPainter& painter) {
    const QRectF round(35, 29, 19, 19);
    QPainterPath drop;
    drop.moveTo(44.5, 8);
    // From the tip at (44.5, 8) a curve runs down to the right side of the round part at (54,
    // 38.5); the arc's sweep of -180 degrees goes clockwise through the bottom to the left side,
    // and a mirrored curve closes the drop at the tip.
    drop.cubicTo(46, 16, round.right(), 28, round.right(), round.center().y());
    drop.arcTo(round, 0, -180);
    drop.cubicTo(round.left(), 28, 43, 16, 44.5, 8);
    QRadialGradient gloss(QPointF(41, 33), 16);
    gloss.setColorAt(0, QColor(90, 90, 96));
    gloss.setColorAt(0.6, QColor(20, 20, 24));
    gloss.setColorAt(1, QColor(0, 0, 0));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(gloss);
    painter.drawPath(drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawEllipse(QRectF(39, 31, 3.5, 6));
    painter.drawEllipse(QRectF(41.5, 24, 2, 3));
}

}  // namespace

void DrawGold(QPainter& painter) {
    // The three-coin stack stands behind and higher, so it is drawn first; the nugget and the
    // sparkles follow and cover the stacks.
    DrawCoinStack(painter, {37, 38}, 3);
    DrawCoinStack(painter, {17, 48}, 6);
    DrawNugget(painter);
    DrawSparkle(painter, {9, 12}, 5);
    DrawSparkle(painter, {46, 20}, 3.5);
}

void DrawLumber(QPainter& painter) {
    constexpr qreal kRadius = 9;
    constexpr qreal kRow = 15.6;  // 2r * sin 60: logs of one row rest in the gaps below
    constexpr qreal kBottom = 46;
    // The bottom logs are 18 apart, twice the radius, so neighbours touch; each row above shifts
    // by one radius, giving rows at y 46, 30.4 and 14.8, and the top log reaches up to y 5.8.
    for (qreal x : {10.0, 28.0, 46.0}) {
        DrawLogEnd(painter, {x, kBottom}, kRadius);
    }
    for (qreal x : {19.0, 37.0}) {
        DrawLogEnd(painter, {x, kBottom - kRow}, kRadius);
    }
    DrawLogEnd(painter, {28, kBottom - 2 * kRow}, kRadius);
}

void DrawOil(QPainter& painter) {
    DrawDrum(painter);
    DrawOilDrop(painter);
}

}  // namespace ardvane
