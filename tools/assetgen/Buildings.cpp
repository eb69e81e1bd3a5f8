/*
 * Draws buildings and structures with QPainter. Each function except sheet opens a DesignSpace
 * over r with a 32 × 32 box and writes every coordinate in that box, so one drawing serves any
 * target size. sheet instead works in r's own coordinates and saves and restores the painter
 * itself. Within each function, parts are painted back to front, and each part is drawn right
 * after outlined or setPen picks its colours.
 */
#include "Buildings.h"

namespace draw {

void house(QPainter& p, const QRectF& r, const QColor& wallColour, const QColor& roofColour)
{
    DesignSpace d(p, r, {32, 32});
    outlined(p, wallColour);
    p.drawRect(QRectF(5, 15, 22, 16));
    outlined(p, roofColour);
    p.drawPolygon(polygon({{2, 16}, {16, 3}, {30, 16}}));
    outlined(p, pal::glass, 0.8);
    p.drawRect(QRectF(8, 19, 5, 5));
    outlined(p, pal::roof, 0.8);
    p.drawRect(QRectF(18, 21, 5, 10));
}

void factory(QPainter& p, const QRectF& r, bool smoke)
{
    DesignSpace d(p, r, {32, 32});
    // chimney behind the hall
    outlined(p, pal::brick);
    // The chimney is drawn before the hall, so the hall hides its lower part. The smoke puffs
    // drift left from its top and appear only when smoke is true.
    p.drawRect(QRectF(22.5, 5.5, 5, 13));
    p.setPen(QPen(pal::white, 1.2));
    p.drawLine(QPointF(23.2, 8.5), QPointF(26.8, 8.5));
    if (smoke)
        puffs(p, {{21.5, 3.6}, {17.0, 2.6}, {12.8, 2.2}}, 2.2, pal::smoke);
    // hall with a saw-tooth roof
    QPolygonF roofLine;
    // The outline starts at the bottom left and climbs to 18. Each of the four teeth then rises to
    // 11.5 at its left and drops to 17.5 at its right. For example, k = 0 adds (2, 11.5) and (9,
    // 17.5), and k = 3 ends at (30, 17.5) before the outline closes at the bottom right.
    roofLine << QPointF(2, 29.5) << QPointF(2, 18);
    for (int k = 0; k < 4; ++k) {
        const qreal x = 2 + 7 * k;
        roofLine << QPointF(x, 11.5) << QPointF(x + 7, 17.5);
    }
    roofLine << QPointF(30, 29.5);
    outlined(p, pal::brick);
    p.drawPolygon(roofLine);
    for (int k = 0; k < 4; ++k) {  // glazed north lights and roof slopes
        const qreal x = 2 + 7 * k;
        outlined(p, pal::darkSteel, 0.8);
        // Each strip is a 1.5-unit band under one tooth's slope, spanning the same 7 units as that
        // tooth.
        p.drawPolygon(polygon({{x, 11.5}, {x + 7, 17.5}, {x + 7, 19}, {x, 13}}));
    }
    outlined(p, pal::glass, 0.8);
    for (qreal x : {5.0, 11.0, 17.0})
        p.drawRect(QRectF(x, 21, 4, 4));
    outlined(p, pal::roof, 0.8);
    p.drawRect(QRectF(23, 22, 5, 7.5));
}

void pylon(QPainter& p, const QRectF& r)
{
    DesignSpace d(p, r, {32, 32});
    p.setPen(QPen(pal::darkSteel, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The legs narrow from 16 units apart at the foot to 4 at the top.
    const QLineF left(QPointF(8, 31), QPointF(14, 3));
    const QLineF right(QPointF(24, 31), QPointF(18, 3));
    p.drawLine(left);
    p.drawLine(right);
    // braces between the legs
    QPolygonF zig;
    for (int i = 0; i <= 6; ++i) {
        const qreal f = i / 6.0;
        // The seven points at sixths along the legs alternate between the left leg (even i) and
        // the right (odd i). The brace line therefore zigzags upward and ends on the left leg's
        // top.
        zig << (i % 2 ? right.pointAt(f) : left.pointAt(f));
    }
    p.setPen(QPen(pal::steel, 1.0));
    p.drawPolyline(zig);
    // cross arms with insulators
    p.setPen(QPen(pal::darkSteel, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 8), QPointF(28, 8));
    p.drawLine(QPointF(6, 14), QPointF(26, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::ink);
    // Each insulator hangs 2 units below an end of a cross arm.
    for (const QPointF& c : {QPointF(5, 10), QPointF(27, 10), QPointF(7, 16), QPointF(25, 16)})
        p.drawEllipse(c, 1.1, 1.6);
}

void coolingTower(QPainter& p, const QRectF& r)
{
    DesignSpace d(p, r, {32, 32});
    QPainterPath path;
    // The flanks are cubic curves that narrow the tower towards its middle. The top is 14 units
    // wide at y 5 and the base 22 wide at y 31. The horizontal gradient puts its lightest band 40
    // % of the way across.
    path.moveTo(5, 31);
    path.cubicTo(9, 22, 11, 14, 9, 5);
    path.lineTo(23, 5);
    path.cubicTo(21, 14, 23, 22, 27, 31);
    path.closeSubpath();
    QLinearGradient g(QPointF(5, 0), QPointF(27, 0));
    g.setColorAt(0, pal::steel);
    g.setColorAt(0.4, pal::lightSteel);
    g.setColorAt(1, pal::darkSteel);
    p.setPen(QPen(pal::ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(path);
    outlined(p, pal::darkSteel, 1.0);
    p.drawEllipse(QRectF(9, 3.5, 14, 3));
}

void headframe(QPainter& p, const QRectF& r)
{
    DesignSpace d(p, r, {32, 32});
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::darkSteel, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Both legs meet at (13, 6), the centre of the sheave drawn last. The strut leans from the
    // right towards the same point.
    const QLineF legA(QPointF(6, 31), QPointF(13, 6));
    const QLineF legB(QPointF(20, 31), QPointF(13, 6));
    const QLineF strut(QPointF(29, 31), QPointF(14.5, 8));
    p.drawLine(legA);
    p.drawLine(legB);
    p.drawLine(strut);
    p.setPen(QPen(pal::steel, 0.8));
    for (qreal f : {0.25, 0.5, 0.75})
        p.drawLine(legA.pointAt(f), legB.pointAt(f));
    p.drawLine(legB.pointAt(0.3), strut.pointAt(0.45));
    p.drawLine(QPointF(13, 8), QPointF(13, 31));  // hoisting rope
    outlined(p, pal::lightSteel, 1.1);
    p.drawEllipse(QPointF(13, 6), 3.6, 3.6);
    p.setBrush(pal::ink);
    p.drawEllipse(QPointF(13, 6), 0.9, 0.9);
}

void sheet(QPainter& p, const QRectF& r)
{
    // The cut corner is 28 % of the width, e.g. 5.6 for a 20-wide sheet. The paper polygon leaves
    // that corner open, and the grey fold triangle fills it.
    const qreal fold = r.width() * 0.28;
    p.save();
    outlined(p, pal::paper, 1.0, pal::paperEdge);
    p.drawPolygon(polygon({r.topLeft(),
                           {r.right() - fold, r.top()},
                           {r.right(), r.top() + fold},
                           r.bottomRight(),
                           r.bottomLeft()}));
    outlined(p, pal::lightSteel, 1.0, pal::paperEdge);
    p.drawPolygon(polygon({{r.right() - fold, r.top()},
                           {r.right() - fold, r.top() + fold},
                           {r.right(), r.top() + fold}}));
    p.setPen(QPen(pal::steel, 1.0));
    for (int i = 0; i < 3; ++i) {
        // The three lines sit at 30, 44 and 58 % of the height. The first ends 38 % short of the
        // right edge instead of 18 %, so it reads as a heading.
        const qreal y = r.top() + r.height() * (0.30 + 0.14 * i) + 0.5;
        p.drawLine(QPointF(r.left() + r.width() * 0.18, y),
                   QPointF(r.right() - r.width() * (i == 0 ? 0.38 : 0.18), y));
    }
    p.restore();
}

}  // namespace draw
