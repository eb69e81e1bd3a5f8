/*
 * Draws side views of a truck and a parked trailer with a QPainter, each in its own fixed design
 * box. `truck` and `trailer` set up a `draw::DesignSpace` for that box, then draw back to front:
 * chassis rail, the body chosen through `body`, the cab (truck only) and finally the wheels so
 * they overlap everything else. Every helper picks its own pen and brush before each shape, so
 * none relies on painter state left by another.
 */
#include "Vehicles.h"

#include "Draw.h"

#include <cmath>

namespace vehicles {
namespace {

using draw::outlined;
using draw::polygon;

// The tyre disc of radius r comes first, then a concentric hub of 0.45 r on top of it.
void wheel(QPainter& p, const QPointF& c, qreal r)
{
    outlined(p, pal::tyre, 0.8);
    p.drawEllipse(c, r, r);
    outlined(p, pal::lightSteel, 0.6, pal::darkSteel);
    p.drawEllipse(c, r * 0.45, r * 0.45);
}

// The shell rounds the top-left corner and slopes the front from 4 units short of the right edge
// down to 7 units below the top. In the truck's box (35, 9, 11.5, 16.5) that slope runs from
// (42.5, 9) to (46.5, 16), and the window is inset to follow it.
void cab(QPainter& p, const QRectF& b)
{
    outlined(p, pal::red);
    QPainterPath shell;
    shell.moveTo(b.left(), b.bottom());
    shell.lineTo(b.left(), b.top() + 1);
    shell.quadTo(b.left(), b.top(), b.left() + 1, b.top());
    shell.lineTo(b.right() - 4, b.top());
    shell.lineTo(b.right(), b.top() + 7);
    shell.lineTo(b.right(), b.bottom());
    shell.closeSubpath();
    p.drawPath(shell);
    outlined(p, pal::glass, 0.7);
    p.drawPolygon(polygon({{b.left() + 3, b.top() + 2},
                           {b.right() - 4.6, b.top() + 2},
                           {b.right() - 1.4, b.top() + 7.4},
                           {b.left() + 3, b.top() + 7.4}}));
    p.setPen(QPen(pal::darkRed, 0.7));
    p.drawLine(QPointF(b.left() + 2, b.top() + 9), QPointF(b.left() + 2, b.bottom() - 2));
    outlined(p, pal::paleYellow, 0.6);
    p.drawRect(QRectF(b.right() - 1.6, b.bottom() - 6, 1.6, 2.2));
    outlined(p, pal::darkSteel, 0.6);
    p.drawRect(QRectF(b.right() - 3, b.bottom() - 2, 3.6, 2));
}

// Heap of loose material showing above the rim of a tipper body.
void heap(QPainter& p, const QRectF& b, Load load)
{
    // With no load nothing is drawn, so the open body stays empty.
    if (load == Load::None)
        return;
    // The mound's base lies 1 unit below the rim, so the body drawn over it afterwards hides that
    // base edge.
    const qreal rim = b.top() + 0.5;
    QPainterPath mound;
    // A quadratic curve peaks at half its control offset. With the tipper's height of 13, the
    // control point sits 7.8 above the rim and the hump rises about 3.9.
    if (load == Load::Part) {
        mound.moveTo(b.left() + b.width() * 0.12, rim + 1);
        mound.quadTo(b.left() + b.width() * 0.5, rim - b.height() * 0.6,
                     b.right() - b.width() * 0.08, rim + 1);
    } else {
        mound.moveTo(b.left() + 0.5, rim + 1);
        mound.cubicTo(b.left() + b.width() * 0.15, rim - b.height() * 0.55,
                      b.left() + b.width() * 0.35, rim - b.height() * 0.62,
                      b.left() + b.width() * 0.5, rim - b.height() * 0.58);
        mound.cubicTo(b.left() + b.width() * 0.68, rim - b.height() * 0.64,
                      b.right() - b.width() * 0.12, rim - b.height() * 0.5, b.right() - 0.5,
                      rim + 1);
    }
    mound.closeSubpath();
    outlined(p, pal::rock, 0.8, pal::darkRock);
    p.drawPath(mound);
    // a few lumps
    p.setPen(Qt::NoPen);
    p.setBrush(pal::darkRock);
    // Lumps sit at 0.35, 0.5 and 0.65 of the width, raised by top × (1 − |f − 0.5|). For a full
    // load and height 13, top is 4.55, so the middle lump sits 4.55 above the rim and the side
    // lumps 3.87.
    const qreal top = load == Load::Full ? b.height() * 0.35 : b.height() * 0.18;
    for (qreal f : {0.35, 0.5, 0.65})
        p.drawEllipse(QPointF(b.left() + b.width() * f, rim - top * (1.0 - std::abs(f - 0.5))), 0.8,
                      0.7);
}

void tipperBody(QPainter& p, const QRectF& b, Load load)
{
    // The heap goes first so the body polygon covers its lower edge.
    heap(p, b, load);
    outlined(p, pal::ochre);
    // The bottom-left corner is pulled in by a tenth of the width, giving a tapered tipper.
    p.drawPolygon(polygon(
        {b.topLeft(), b.topRight(), b.bottomRight(), {b.left() + b.width() * 0.1, b.bottom()}}));
    p.setPen(QPen(pal::paleYellow, 0.9));
    p.drawLine(QPointF(b.left() + 1, b.top() + 1.3), QPointF(b.right() - 1, b.top() + 1.3));
    p.setPen(QPen(pal::darkOchre, 0.9));
    for (qreal f : {0.32, 0.56, 0.8})
        p.drawLine(QPointF(b.left() + b.width() * f, b.top() + 2.5),
                   QPointF(b.left() + b.width() * f, b.bottom() - 1));
}

void tankBody(QPainter& p, const QRectF& b)
{
    // A corner radius of half the height turns both ends into full semicircles.
    const qreal rad = b.height() / 2;
    p.setPen(QPen(pal::ink, 1.0));
    p.setBrush(draw::verticalGradient(b, pal::white, pal::steel));
    p.drawRoundedRect(b, rad, rad);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::blue);
    p.drawRect(
        QRectF(b.left() + 1.5, b.center().y() - b.height() * 0.1, b.width() - 3, b.height() * 0.2));
    outlined(p, pal::steel, 0.7);
    p.drawRect(QRectF(b.left() + b.width() * 0.3, b.top() - 1.6, b.width() * 0.16, 1.6));
}

void armouredBody(QPainter& p, const QRectF& b)
{
    p.setPen(QPen(pal::ink, 1.0));
    p.setBrush(draw::verticalGradient(b, pal::armour.lighter(125), pal::darkArmour));
    p.drawRoundedRect(b, 1.5, 1.5);
    p.setPen(QPen(pal::darkArmour.darker(130), 0.7));
    p.drawLine(QPointF(b.left() + 1, b.top() + b.height() * 0.3),
               QPointF(b.right() - 1, b.top() + b.height() * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::lightSteel);
    // Six rivets run from left + 2 to right − 2 in steps of (width − 4) / 5, which is 5.4 for the
    // truck's 31-wide body.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(b.left() + 2 + i * (b.width() - 4) / 5, b.top() + 1.6), 0.45, 0.45);
    // shield emblem
    const QPointF c(b.center().x(), b.top() + b.height() * 0.62);
    // The shield's half-width s is 28% of the body height. Its cubics close to a point 1.2 s below
    // the centre.
    const qreal s = b.height() * 0.28;
    QPainterPath shield;
    shield.moveTo(c.x() - s, c.y() - s);
    shield.lineTo(c.x() + s, c.y() - s);
    shield.cubicTo(c.x() + s, c.y() + s * 0.2, c.x() + s * 0.5, c.y() + s * 0.8, c.x(),
                   c.y() + s * 1.2);
    shield.cubicTo(c.x() - s * 0.5, c.y() + s * 0.8, c.x() - s, c.y() + s * 0.2, c.x() - s,
                   c.y() - s);
    outlined(p, pal::gold, 0.6, pal::darkGold);
    p.drawPath(shield);
}

void body(QPainter& p, const QRectF& b, Body kind, Load load)
{
    // Only the tipper uses `load`. The other bodies ignore it.
    switch (kind) {
    case Body::Tipper: tipperBody(p, b, load); break;
    case Body::Tank: tankBody(p, b); break;
    case Body::Armoured: armouredBody(p, b); break;
    }
}

}  // namespace

void truck(QPainter& p, const QRectF& r, Body kind, Load load)
{
    // All coordinates below are in units of the 48 × 32 design box.
    draw::DesignSpace d(p, r, {48, 32});
    outlined(p, pal::darkSteel, 0.8);
    p.drawRect(QRectF(3, 22.5, 40, 3));
    // The tipper box is set half a unit lower, 10 to 23, than the others at 9.5 to 22.5, against
    // the rail spanning 22.5 to 25.5.
    const QRectF bodyBox =
        kind == Body::Tipper ? QRectF(2.5, 10, 31, 13) : QRectF(2.5, 9.5, 31, 13);
    body(p, bodyBox, kind, load);
    cab(p, QRectF(35, 9, 11.5, 16.5));
    // At y 27.3 and radius 4.2, the wheels reach 31.5, just inside the box height of 32.
    for (qreal x : {10.0, 19.5, 40.5})
        wheel(p, QPointF(x, 27.3), 4.2);
}

void trailer(QPainter& p, const QRectF& r, Body kind)
{
    draw::DesignSpace d(p, r, {32, 32});
    outlined(p, pal::darkSteel, 0.8);
    p.drawRect(QRectF(2, 21.5, 27.5, 2.6));
    // landing leg and king-pin plate at the front
    p.setPen(QPen(pal::darkSteel, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 24), QPointF(24, 29));
    p.drawLine(QPointF(22.3, 29.2), QPointF(25.7, 29.2));
    outlined(p, pal::steel, 0.7);
    p.drawRect(QRectF(27, 23.6, 3.5, 1.6));
    // Both boxes end at 21.5, the top of the trailer's rail.
    const QRectF bodyBox = kind == Body::Tank ? QRectF(1.5, 9, 28, 12.5) : QRectF(1.5, 8.5, 28, 13);
    // Trailers always pass `Load::None`, so a trailer never shows a heap.
    body(p, bodyBox, kind, Load::None);
    for (qreal x : {6.5, 14.5})
        wheel(p, QPointF(x, 26.5), 3.6);
}

}  // namespace vehicles
