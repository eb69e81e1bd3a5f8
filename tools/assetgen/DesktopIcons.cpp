// The game's icon at every size of the desktop's icon theme, also the window icon. Each size is
// drawn for itself: the truck on the pixel grid at 16 and 24 px, the truck on its road at 32 and
// 48 px, and with hills, a meadow and the sun behind it from 64 px up.
#include "AssetWriter.h"
#include "Draw.h"
#include "Families.h"
#include "Vehicles.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using draw::outlined;
using draw::polygon;

// A rectangle of one colour with an outline one pixel wide, on whole pixels.
void pixelBox(QPainter& p, const QRect& r, const QColor& fill, const QColor& line = pal::ink)
{
    p.fillRect(r, line);
    p.fillRect(r.adjusted(1, 1, -1, -1), fill);
}

// A round wheel on whole pixels: the tyre with its corners cut and a hub in the middle.
void pixelWheel(QPainter& p, const QRect& r)
{
    p.fillRect(r.adjusted(1, 0, -1, 0), pal::tyre);
    p.fillRect(r.adjusted(0, 1, 0, -1), pal::tyre);
    p.fillRect(r.adjusted(1, 1, -1, -1), pal::steel);
}

// The pixel-grid drawing of the small sizes.
struct SmallLayout {
    int size;
    int corner;  // pixels cut from each corner of the frame
    int roadTop;
    QRect body, cab, window, chassis;
    QRect loadBase, loadTop;
    int wheelSize;
    int wheelTop;
    std::vector<int> wheelLeft;
};

QImage smallIcon(const SmallLayout& l)
{
    QImage img = draw::transparentCanvas(l.size, l.size);
    QPainter p(&img);
    const int s = l.size;
    // The frame: a square with its corners cut, dark edge, sky above the road.
    for (int y = 0; y < s; ++y) {
        const int fromEdge = std::min(y, s - 1 - y);
        const int cut = std::max(0, l.corner - fromEdge);
        p.fillRect(QRect(cut, y, s - 2 * cut, 1), pal::darkBlue);
        if (fromEdge == 0)
            continue;
        const int innerCut = std::max(0, l.corner - fromEdge + 1);
        const QColor fill = y >= l.roadTop ? pal::asphalt
                            : y < s / 3    ? pal::skyTop
                                           : pal::skyLow.darker(108);
        p.fillRect(QRect(1 + innerCut, y, s - 2 - 2 * innerCut, 1), fill);
    }
    p.fillRect(l.loadTop, pal::darkRock);
    p.fillRect(l.loadBase, pal::rock);
    pixelBox(p, l.body, pal::ochre, pal::darkOchre);
    p.fillRect(l.chassis, pal::darkSteel);
    pixelBox(p, l.cab, pal::red, pal::darkRed);
    p.fillRect(l.window, pal::glass);
    for (const int x : l.wheelLeft)
        pixelWheel(p, QRect(x, l.wheelTop, l.wheelSize, l.wheelSize));
    return img;
}

QImage icon16()
{
    return smallIcon({16,
                      1,
                      12,
                      QRect(2, 6, 8, 5),
                      QRect(10, 7, 4, 5),
                      QRect(11, 8, 2, 2),
                      QRect(2, 11, 12, 1),
                      QRect(3, 5, 6, 1),
                      QRect(4, 4, 4, 1),
                      3,
                      11,
                      {3, 10}});
}

QImage icon24()
{
    return smallIcon({24,
                      2,
                      18,
                      QRect(2, 9, 13, 7),
                      QRect(15, 10, 7, 8),
                      QRect(17, 11, 4, 3),
                      QRect(2, 16, 20, 2),
                      QRect(3, 7, 11, 2),
                      QRect(5, 6, 7, 1),
                      4,
                      16,
                      {3, 8, 16}});
}

// The rounded frame with the sky of the larger sizes, in a design box of 48 x 48.
void frame(QPainter& p, qreal line)
{
    p.setPen(QPen(pal::darkBlue, line));
    p.setBrush(draw::verticalGradient(QRectF(0, 0, 48, 48), pal::skyTop, pal::skyLow));
    p.drawRoundedRect(QRectF(line / 2 + 0.25, line / 2 + 0.25, 47.5 - line, 47.5 - line), 9, 9);
}

QImage mediumIcon(int size)
{
    QImage img = draw::transparentCanvas(size, size);
    draw::Painter p(&img);
    p.scale(size / 48.0, size / 48.0);
    // The frame line stays about one and a half pixels wide at every size.
    frame(p, 1.5 * 48.0 / size * (size >= 48 ? 1.0 : 0.75));
    outlined(p, pal::asphalt, 0);
    p.drawRect(QRectF(1.8, 36, 44.4, 7));
    vehicles::truck(p, QRectF(3, 9, 42, 28), vehicles::Body::Tipper, vehicles::Load::Full);
    return img;
}

QImage largeIcon(int size)
{
    QImage img = draw::transparentCanvas(size, size);
    draw::Painter p(&img);
    p.scale(size / 48.0, size / 48.0);
    const qreal px = 48.0 / size;  // one pixel in the design box
    // Everything of the landscape stays inside the frame.
    QPainterPath inside;
    inside.addRoundedRect(QRectF(1, 1, 46, 46), 8.5, 8.5);
    frame(p, std::max(1.0, 2.5 * px));
    p.save();
    p.setClipPath(inside);
    // the sun with its glow
    QRadialGradient glow(QPointF(37, 10), 8);
    glow.setColorAt(0, QColor(0xff, 0xf0, 0xb0, 200));
    glow.setColorAt(1, QColor(0xff, 0xf0, 0xb0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(37, 10), 8, 8);
    p.setBrush(pal::paleYellow);
    p.drawEllipse(QPointF(37, 10), 3.6, 3.6);
    // far hills and the near meadow
    QPolygonF hills;
    hills << QPointF(0, 48);
    for (qreal x = 0; x <= 48; x += 1)
        hills << QPointF(x, 27 - 3.2 * std::sin(x * 0.13 + 0.6) - 1.2 * std::sin(x * 0.41));
    hills << QPointF(48, 48);
    outlined(p, QColor(0x9c, 0xc3, 0xb4), 0);
    p.drawPolygon(hills);
    outlined(p, pal::grass, 0);
    p.drawRect(QRectF(0, 30, 48, 18));
    // the road with its edge and the dashed middle line
    outlined(p, pal::asphalt, 0);
    p.drawRect(QRectF(0, 35.5, 48, 9));
    p.setPen(QPen(pal::lightSteel, 0.6));
    p.drawLine(QPointF(0, 36.2), QPointF(48, 36.2));
    QPen dashes(pal::white, 0.8, Qt::SolidLine, Qt::FlatCap);
    dashes.setDashPattern({4, 4});
    p.setPen(dashes);
    p.drawLine(QPointF(0, 42.5), QPointF(48, 42.5));
    p.restore();
    vehicles::truck(p, QRectF(3, 10, 42, 28), vehicles::Body::Tipper, vehicles::Load::Full);
    // the frame's line again over the landscape's edge
    const qreal line = std::max(1.0, 2.5 * px);
    p.setPen(QPen(pal::darkBlue, line));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(line / 2 + 0.25, line / 2 + 0.25, 47.5 - line, 47.5 - line), 9, 9);
    return img;
}

}  // namespace

void makeDesktopIcons(AssetWriter& out)
{
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = size == 16   ? icon16()
                            : size == 24 ? icon24()
                            : size <= 48 ? mediumIcon(size)
                                         : largeIcon(size);
        out.savePng(QStringLiteral("Ikony/tarvik-%1.png").arg(size), icon);
    }
}
