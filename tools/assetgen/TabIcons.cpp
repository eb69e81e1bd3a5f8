// Icons of the tab strip (16 x 16 PNG, indices of the tab image list).
#include "AssetWriter.h"
#include "Buildings.h"
#include "Draw.h"
#include "Families.h"
#include "Vehicles.h"

#include <functional>

namespace {

using draw::outlined;
using draw::polygon;

using Drawing = std::function<void(QPainter&)>;

// Coordinates at half pixels centre a 1-pixel pen on pixel rows at scale 1, which keeps the lines
// sharp. The cargo box is on the left and the cab on the right.
void truckTab(QPainter& p)
{
    outlined(p, pal::ochre, 1.0);
    p.drawRect(QRectF(0.5, 3.5, 9, 7));
    outlined(p, pal::red, 1.0);
    p.drawPolygon(polygon({{10.5, 12}, {10.5, 5.5}, {13.5, 5.5}, {15.5, 8.5}, {15.5, 12}}));
    outlined(p, pal::glass, 0);
    p.drawRect(QRectF(11.5, 6.5, 2, 2));
    outlined(p, pal::tyre, 0.8, pal::ink);
    // At y = 12.8 with radius 2, the wheels overlap the bottom of the box and cab.
    for (qreal x : {3.5, 12.5})
        p.drawEllipse(QPointF(x, 12.8), 2.0, 2.0);
}

void mineStocksTab(QPainter& p)
{
    // mine cart with ore
    draw::puffs(p, {{5, 6}, {8, 5}, {11, 6}}, 2.6, pal::rock);
    outlined(p, pal::darkSteel, 1.0);
    p.drawPolygon(polygon({{1.5, 6.5}, {14.5, 6.5}, {12.5, 12.5}, {3.5, 12.5}}));
    p.setPen(QPen(pal::ink, 1.0));
    // The rail runs along the bottom row under the wheels.
    p.drawLine(QPointF(0.5, 15.5), QPointF(15.5, 15.5));
    outlined(p, pal::tyre, 0.8);
    for (qreal x : {5.0, 11.0})
        p.drawEllipse(QPointF(x, 13.5), 1.6, 1.6);
}

void exportTab(QPainter& p)
{
    // The crate with its band goes underneath, and the green arrow is drawn on top, pointing up
    // and out to the right.
    outlined(p, pal::ochre, 1.0, pal::darkOchre);
    p.drawRect(QRectF(1.5, 7.5, 8, 7));
    p.setPen(QPen(pal::darkOchre, 1.0));
    p.drawLine(QPointF(1.5, 10.5), QPointF(9.5, 10.5));
    outlined(p, pal::green, 0.8, pal::darkGreen);
    p.drawPolygon(polygon({{6, 6}, {10, 2.5}, {9, 1}, {15, 1}, {15, 7}, {13.5, 6}, {10, 9.5}}));
}

void upgradeTab(QPainter& p)
{
    outlined(p, pal::green, 1.0, pal::darkGreen);
    // Seven points: the tip at the top, the wide head at y = 8 and a stem from x = 5 to 11.
    p.drawPolygon(polygon({{8, 0.8}, {15, 8}, {11, 8}, {11, 15}, {5, 15}, {5, 8}, {1, 8}}));
}

void taxTab(QPainter& p)
{
    // Each coin sits 3 pixels above the previous one and is drawn after it, so it covers the one
    // below. The narrower right stack is drawn last and overlaps the left.
    for (int i = 0; i < 3; ++i)
        draw::coin(p, QRectF(1, 10.5 - i * 3, 9, 4.5), 0.8);
    for (int i = 0; i < 2; ++i)
        draw::coin(p, QRectF(7, 11 - i * 3, 8, 4), 0.8);
}

void infoTab(QPainter& p)
{
    draw::roundSign(p, QRectF(0.5, 0.5, 15, 15), pal::blue, pal::darkBlue, 1.0);
    outlined(p, pal::white, 0);
    p.drawEllipse(QPointF(8, 4.5), 1.4, 1.4);
    p.drawRoundedRect(QRectF(6.8, 7, 2.4, 6), 0.8, 0.8);
}

// A radius of 7.3 plus half the outline stays inside the 16-pixel canvas.
void gearTab(QPainter& p) { draw::gear(p, QPointF(8, 8), 7.3, 8, pal::steel, 0.9); }

void helpTab(QPainter& p)
{
    draw::roundSign(p, QRectF(0.5, 0.5, 15, 15), pal::yellow, pal::darkGold, 1.0);
    // A bold 12-pixel "?" is centred in the full box, over the sign.
    draw::text(p, QRectF(0, 0, 16, 16), QStringLiteral("?"), 12, true, pal::ink);
}

void saveTab(QPainter& p)
{
    outlined(p, pal::blue, 1.0, pal::darkBlue);
    // Five vertices cut off the top right corner.
    p.drawPolygon(polygon({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
    outlined(p, pal::lightSteel, 0);
    p.drawRect(QRectF(4, 2, 7, 4.5));
    outlined(p, pal::white, 0);
    p.drawRect(QRectF(3.5, 9, 9, 5));
    // The same no-pen setup from the label is reused, and only the brush changes for the dark
    // slot.
    p.setBrush(pal::darkBlue);
    p.drawRect(QRectF(8.5, 2.5, 1.5, 3.5));
}

void envelope(QPainter& p, bool withSeal)
{
    outlined(p, pal::white, 1.0, pal::darkSteel);
    p.drawRect(QRectF(0.5, 3.5, 15, 10));
    p.setBrush(Qt::NoBrush);
    // With no brush the flap is only the two lines of the V.
    p.drawPolyline(polygon({{0.5, 3.5}, {8, 9.5}, {15.5, 3.5}}));
    if (withSeal) {
        outlined(p, pal::red, 0.6, pal::darkRed);
        p.drawEllipse(QPointF(8, 9.3), 2.2, 2.2);
    }
}

void messagesTab(QPainter& p) { envelope(p, true); }

// The light outer tray goes first, and the darker front goes over its lower part, with a notch
// between x = 5 and 11.
void emptyTrayTab(QPainter& p)
{
    outlined(p, pal::lightSteel, 1.0, pal::darkSteel);
    p.drawPolygon(
        polygon({{0.5, 8.5}, {3.5, 4.5}, {12.5, 4.5}, {15.5, 8.5}, {15.5, 14.5}, {0.5, 14.5}}));
    outlined(p, pal::steel, 1.0, pal::darkSteel);
    p.drawPolygon(polygon({{0.5, 8.5},
                           {5, 8.5},
                           {6, 10.5},
                           {10, 10.5},
                           {11, 8.5},
                           {15.5, 8.5},
                           {15.5, 14.5},
                           {0.5, 14.5}}));
}

void trailerTab(QPainter& p) { vehicles::trailer(p, QRectF(0, 0, 16, 16), vehicles::Body::Tipper); }

void servicesTab(QPainter& p)
{
    // a clerk: head, jacket and tie
    outlined(p, QColor(0xe8, 0xb8, 0x92), 0.9);
    p.drawEllipse(QPointF(8, 4.5), 3.4, 3.6);
    outlined(p, pal::darkBlue, 0.9);
    p.drawRoundedRect(QRectF(2.5, 9, 11, 7.5), 3, 3);
    outlined(p, pal::white, 0);
    p.drawPolygon(polygon({{6, 9.2}, {10, 9.2}, {8, 12}}));
    outlined(p, pal::red, 0);
    p.drawPolygon(polygon({{7.3, 10}, {8.7, 10}, {9.2, 14.5}, {8, 15.5}, {6.8, 14.5}}));
}

void diceTab(QPainter& p)
{
    // This is the only tab drawing that saves and restores itself, because it translates and
    // rotates. A rotation of -12 tilts the die counter-clockwise.
    p.save();
    p.translate(8, 8);
    p.rotate(-12);
    outlined(p, pal::white, 1.0);
    p.drawRoundedRect(QRectF(-6.3, -6.3, 12.6, 12.6), 2.5, 2.5);
    outlined(p, pal::red, 0);
    // Five pips: four corners and the centre.
    for (const QPointF& d : {QPointF(-3.2, -3.2), QPointF(0, 0), QPointF(3.2, 3.2),
                             QPointF(3.2, -3.2), QPointF(-3.2, 3.2)})
        p.drawEllipse(d, 1.2, 1.2);
    p.restore();
}

void factoryStocksTab(QPainter& p) { draw::factory(p, QRectF(0, 0, 16, 16), false); }

QImage icon16(const Drawing& drawing)
{
    // The canvas follows the current AtScale, and the painter ends when the function returns.
    QImage img = draw::transparentCanvas(16, 16);
    draw::Painter p(&img);
    drawing(p);
    return img;
}

}  // namespace

void makeTabIcons(AssetWriter& out)
{
    // Index in the tab image list -> drawing.
    const Drawing tabs[] = {
        truckTab,         //  0 vehicle (also the bank statement)
        mineStocksTab,    //  1 stocks at the mines
        exportTab,        //  2 export
        upgradeTab,       //  3 upgrades
        taxTab,           //  4 taxes
        infoTab,          //  5 information
        gearTab,          //  6 spare
        helpTab,          //  7 menu and help
        saveTab,          //  8 spare
        messagesTab,      //  9 messages waiting
        emptyTrayTab,     // 10 no messages
        trailerTab,       // 11 trailer view
        servicesTab,      // 12 services
        diceTab,          // 13 random events
        factoryStocksTab  // 14 stocks in the factory
    };
    // File numbers follow the array order, from karta0.png to karta14.png, so reordering the array
    // renames the files.
    int index = 0;
    for (const Drawing& drawing : tabs)
        out.savePng(QStringLiteral("Ikony/karta%1.png").arg(index++), icon16(drawing));
}
