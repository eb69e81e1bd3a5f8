// Icons (.ico) shown on the map and in the truck.
#include "AssetWriter.h"
#include "Buildings.h"
#include "Draw.h"
#include "Families.h"
#include "Vehicles.h"

namespace {

using draw::outlined;
using draw::polygon;

// Icons are 32 design pixels square, which gives 64 physical pixels at scale 2.
constexpr int kIcon = 32;

QImage factoryIcon()
{
    QImage img = draw::transparentCanvas(kIcon, kIcon);
    draw::Painter p(&img);
    draw::factory(p, QRectF(0, 0, kIcon, kIcon));
    return img;
}

QImage serviceIcon()
{
    QImage img = draw::transparentCanvas(kIcon, kIcon);
    draw::Painter p(&img);
    // The gear fills the upper left. The spanner crosses it from a tail at the lower left to a
    // head at the upper right, and the badge is drawn last so it sits on top.
    draw::gear(p, QPointF(12, 12), 10.5, 9, pal::steel);
    draw::spanner(p, QPointF(26.5, 6.5), QPointF(7, 26), 4.2, pal::lightSteel);
    // a red badge so the station reads as a workshop on the map
    outlined(p, pal::red, 1.0);
    // With radius 5.5 around (25, 25) the badge reaches 30.5, inside the canvas. The plus arms
    // reach 2.8 each way.
    p.drawEllipse(QPointF(25, 25), 5.5, 5.5);
    p.setPen(QPen(pal::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22.2, 25), QPointF(27.8, 25));
    p.drawLine(QPointF(25, 22.2), QPointF(25, 27.8));
    return img;
}

QImage petrolIcon()
{
    QImage img = draw::transparentCanvas(kIcon, kIcon);
    draw::Painter p(&img);
    outlined(p, pal::darkSteel);
    // The base is drawn first so the pump body covers its top.
    p.drawRect(QRectF(4, 28, 18, 3));  // base
    p.setPen(QPen(pal::ink, 1.0));
    // The gradient spans exactly the body rectangle, from a lightened red at the top to dark red
    // at the bottom.
    p.setBrush(draw::verticalGradient(QRectF(6, 3, 14, 25), pal::red.lighter(115), pal::darkRed));
    p.drawRoundedRect(QRectF(6, 3, 14, 25), 2.5, 2.5);  // pump body
    outlined(p, pal::white, 0.8);
    p.drawRect(QRectF(8.5, 6, 9, 7));  // display
    p.setPen(QPen(pal::ink, 1.0));
    p.drawLine(QPointF(10, 9.5), QPointF(16, 9.5));
    draw::drop(p, QRectF(10.5, 15.5, 5, 7), pal::yellow, 0.7);
    // hose and nozzle
    p.setPen(QPen(pal::ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath hose;
    hose.moveTo(20, 9);
    // The hose leaves the top right of the body and bends down to (27, 22), just inside the nozzle
    // polygon, which starts at y = 21.
    hose.cubicTo(27, 9, 28, 14, 27, 22);
    p.drawPath(hose);
    // This also puts back a solid brush after the hose was drawn without one.
    outlined(p, pal::darkSteel, 0.8);
    p.drawPolygon(polygon({{25, 21}, {29, 21}, {29.5, 25}, {26, 27}, {25, 25}}));
    return img;
}

QImage townIcon()
{
    QImage img = draw::transparentCanvas(kIcon, kIcon);
    draw::Painter p(&img);
    // block of flats at the back
    outlined(p, pal::lightSteel);
    // The flats are drawn first so that both houses in front overlap them.
    p.drawRect(QRectF(11, 3, 11, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::glass);
    // Four rows and two columns: windows at x = 13 and 17.5 and y = 5.5, 10.5, 15.5 and 20.5. The
    // lower rows are partly hidden by the houses.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            p.drawRect(QRectF(13 + col * 4.5, 5.5 + row * 5, 2.5, 3));
    // Starting at x = -1, the house runs one pixel past the left edge and is clipped there.
    draw::house(p, QRectF(-1, 9, 19, 22), pal::wall, pal::tileRoof);
    draw::house(p, QRectF(15, 12, 17, 19), pal::paleYellow, pal::roof);
    return img;
}

QImage priorityIcon()
{
    QImage img = draw::transparentCanvas(kIcon, kIcon);
    draw::Painter p(&img);
    const QPointF c(16, 16);
    // r is the distance from the centre to a corner, so 15 reaches from 1 to 31 on the 32-pixel
    // canvas.
    const auto diamond = [&](qreal r) {
        return polygon(
            {{c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}});
    };
    outlined(p, pal::white, 1.0);
    p.drawPolygon(diamond(15));
    outlined(p, pal::yellow, 0.8, pal::darkGold);
    p.drawPolygon(diamond(9.5));
    return img;
}

QImage truckIcon(vehicles::Load load)
{
    // The truck canvas is 48 wide, not kIcon.
    QImage img = draw::transparentCanvas(48, 32);
    draw::Painter p(&img);
    vehicles::truck(p, QRectF(0, 0, 48, 32), vehicles::Body::Tipper, load);
    return img;
}

QImage noEntryMark()
{
    QImage img = draw::transparentCanvas(kIcon, kIcon);
    draw::Painter p(&img);
    draw::roundSign(p, QRectF(2, 2, 28, 28), pal::red, pal::darkRed, 1.5);
    // A width of 0 gives a fill without a pen. The 18 x 5 bar is centred on (16, 16).
    outlined(p, pal::white, 0);
    p.drawRoundedRect(QRectF(7, 13.5, 18, 5), 1.5, 1.5);
    return img;
}

QImage penaltyMark()
{
    QImage img = draw::transparentCanvas(kIcon, kIcon);
    draw::Painter p(&img);
    draw::triangleSign(p, QRectF(1, 2, 30, 28), pal::orange, pal::ink);
    return img;
}

QImage okMark()
{
    QImage img = draw::transparentCanvas(kIcon, kIcon);
    draw::Painter p(&img);
    draw::roundSign(p, QRectF(2, 2, 28, 28), pal::green, pal::darkGreen, 1.5);
    draw::tick(p, QRectF(8, 8.5, 16, 15), pal::white, 3.6);
    return img;
}

}  // namespace

void makeMapIcons(AssetWriter& out)
{
    // Each file gets a lambda that builds a new image every time it is called.
    out.saveIcoTwice(QStringLiteral("tovarna.ico"), [] { return factoryIcon(); });
    out.saveIcoTwice(QStringLiteral("servis.ico"), [] { return serviceIcon(); });
    out.saveIcoTwice(QStringLiteral("benzinka.ico"), [] { return petrolIcon(); });
    out.saveIcoTwice(QStringLiteral("mesto.ico"), [] { return townIcon(); });
    out.saveIcoTwice(QStringLiteral("priorita.ico"), [] { return priorityIcon(); });
}

void makeTruckIcons(AssetWriter& out)
{
    // The truck at start is the clean empty truck; the game then switches
    // between the three load states.
    out.saveIcoTwice(QStringLiteral("Vozidlo1.ico"),
                     [] { return truckIcon(vehicles::Load::None); });
    out.saveIcoTwice(QStringLiteral("Vozidlopr.ico"),
                     [] { return truckIcon(vehicles::Load::None); });
    out.saveIcoTwice(QStringLiteral("Vozidloplnzc.ico"),
                     [] { return truckIcon(vehicles::Load::Part); });
    out.saveIcoTwice(QStringLiteral("Vozidlopln.ico"),
                     [] { return truckIcon(vehicles::Load::Full); });
}

void makeTrailerMarks(AssetWriter& out)
{
    // pozor is the red no-entry mark, pozor2 the triangular warning mark, and nic the green tick.
    out.saveIcoTwice(QStringLiteral("pozor.ico"), [] { return noEntryMark(); });
    out.saveIcoTwice(QStringLiteral("pozor2.ico"), [] { return penaltyMark(); });
    out.saveIcoTwice(QStringLiteral("nic.ico"), [] { return okMark(); });
}
