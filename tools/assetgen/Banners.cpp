// Large JPEG pictures: the splash picture and the pause and bankruptcy banners.
#include "AssetWriter.h"
#include "Buildings.h"
#include "Draw.h"
#include "Families.h"
#include "Vehicles.h"

#include <QFontMetricsF>
#include <QRadialGradient>

#include <cmath>
#include <tuple>
#include <utility>

namespace {

using draw::outlined;
using draw::polygon;

// Rolling hills along a base line: a sum of two sines.
void hills(QPainter& p, qreal width, qreal bottom, qreal baseY, qreal amplitude, qreal phase,
           const QColor& colour)
{
    // The polygon opens at the bottom-left corner and closes at the bottom-right, so the fill
    // covers everything below the curve. The curve is sampled every 4 px and weights the two sines
    // 0.7 and 0.3, so it rises at most amplitude above baseY. For example, a width of 672 gives
    // samples at x = 0, 4, …, 672: 169 points plus the two corners.
    QPolygonF shape;
    shape << QPointF(0, bottom);
    for (int x = 0; x <= int(width); x += 4) {
        const qreal y = baseY - amplitude * (std::sin(x * 0.011 + phase) * 0.7 +
                                             std::sin(x * 0.027 + phase * 2) * 0.3);
        shape << QPointF(x, y);
    }
    shape << QPointF(width, bottom);
    outlined(p, colour, 0);
    p.drawPolygon(shape);
}

void tree(QPainter& p, const QPointF& foot, qreal size, const QColor& crown)
{
    outlined(p, pal::roof, 0);
    // The trunk is 0.14 × size wide and 0.45 × size tall, standing on foot. The three crown puffs
    // sit above it, the middle one highest at 0.7 × size, each given 0.32 × size.
    p.drawRect(QRectF(foot.x() - size * 0.07, foot.y() - size * 0.45, size * 0.14, size * 0.45));
    draw::puffs(p,
                {QPointF(foot.x(), foot.y() - size * 0.7),
                 QPointF(foot.x() - size * 0.22, foot.y() - size * 0.5),
                 QPointF(foot.x() + size * 0.22, foot.y() - size * 0.52)},
                size * 0.32, crown);
}

void sun(QPainter& p, const QPointF& c, qreal r, const QColor& colour)
{
    // The glow reaches 2.6 times the disc radius and fades from alpha 170 to fully transparent. It
    // is painted before the solid disc so the disc lies on top of it.
    QRadialGradient glow(c, r * 2.6);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 170));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.6, r * 2.6);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
}

void road(QPainter& p, qreal width, qreal top, qreal bottom)
{
    outlined(p, pal::asphalt, 0);
    p.drawRect(QRectF(0, top, width, bottom - top));
    p.setPen(QPen(pal::lightSteel, 3));
    p.drawLine(QPointF(0, top + 3), QPointF(width, top + 3));
    p.drawLine(QPointF(0, bottom - 3), QPointF(width, bottom - 3));
    // Qt measures dash patterns in units of the pen width, so {7, 6} at width 4 gives 28 px dashes
    // and 24 px gaps.
    p.setPen(QPen(pal::white, 4, Qt::CustomDashLine, Qt::FlatCap));
    QPen dash = p.pen();
    dash.setDashPattern({7, 6});
    p.setPen(dash);
    p.drawLine(QPointF(0, (top + bottom) / 2), QPointF(width, (top + bottom) / 2));
}

void title(QPainter& p, const QString& s, const QPointF& centreBaseline, int pixelSize,
           const QColor& line)
{
    // The string is measured with the same font it is drawn in, so subtracting half its advance
    // centres it on centreBaseline. The translucent copy offset by (3, 4) is a drop shadow and
    // must be drawn first. The outline is a tenth of the pixel size, e.g. 6.8 for the 68 px title.
    const QFont f = draw::font(pixelSize, true);
    const qreal w = QFontMetricsF(f).horizontalAdvance(s);
    const QPointF at(centreBaseline.x() - w / 2, centreBaseline.y());
    draw::outlinedText(p, at + QPointF(3, 4), s, f, QColor(0, 0, 0, 90), QColor(0, 0, 0, 90),
                       pixelSize * 0.1);
    draw::outlinedText(p, at, s, f, pal::white, line, pixelSize * 0.1);
}

QImage splash()
{
    // Painting runs back to front: sky, sun and clouds, far hills, the mine, near hills, the
    // factory, the meadow, trees, road, truck, and the titles last so nothing covers them.
    constexpr int W = 672, H = 377;
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    draw::Painter p(&img);
    p.fillRect(img.rect(), draw::verticalGradient(QRectF(0, 0, W, 250), pal::skyTop, pal::skyLow));
    sun(p, QPointF(592, 58), 24, pal::paleYellow);
    draw::puffs(p, {{120, 60}, {150, 52}, {180, 62}}, 22, QColor(255, 255, 255, 210));
    draw::puffs(p, {{470, 118}, {492, 110}, {512, 120}}, 15, QColor(255, 255, 255, 190));

    hills(p, W, H, 212, 20, 0.4, QColor(0x9c, 0xc3, 0xb4));
    // spoil heap and winding tower of the mine
    outlined(p, pal::darkRock, 0);
    // The dark heap is drawn first, then a lighter sliver over its left slope to give it a lit
    // side.
    p.drawPolygon(polygon({{0, 250}, {70, 168}, {100, 160}, {185, 250}}));
    p.setBrush(pal::rock);
    p.drawPolygon(polygon({{0, 250}, {70, 168}, {78, 170}, {40, 250}}));
    draw::headframe(p, QRectF(105, 100, 150, 150));
    hills(p, W, H, 244, 8, 2.0, pal::grass);
    draw::factory(p, QRectF(430, 90, 170, 170));
    // The meadow starts at y 252 and hides the lower edges of the hills and buildings drawn before
    // it.
    p.fillRect(QRectF(0, 252, W, H - 252),
               draw::verticalGradient(QRectF(0, 252, W, H - 252), pal::grass, pal::darkGrass));
    // Each tuple is foot x, foot y and size; the larger trees stand lower in the picture, nearer
    // the viewer.
    for (const auto& [x, y, s] : {std::tuple{30.0, 282.0, 60.0},
                                  {640.0, 280.0, 54.0},
                                  {250.0, 262.0, 34.0},
                                  {410.0, 260.0, 30.0},
                                  {612.0, 262.0, 30.0}})
        tree(p, QPointF(x, y), s, pal::darkGrass.darker(110));

    road(p, W, 290, 348);
    // The truck's box ends at y 336, inside the road band from 290 to 348, so the truck stands on
    // the road.
    vehicles::truck(p, QRectF(228, 192, 216, 144), vehicles::Body::Tipper, vehicles::Load::Full);

    // Both title lines are centred 40 px left of the picture's middle, at baselines 76 and 110.
    title(p, QStringLiteral("Tarvik III"), QPointF(W / 2.0 - 40, 76), 68, pal::darkBlue);
    title(p, QStringLiteral("Přeprava surovin a zboží"), QPointF(W / 2.0 - 40, 110), 22,
          pal::darkBlue);
    return img;
}

void parkingSign(QPainter& p, const QPointF& foot)
{
    // The pole is 52 px tall. The 28 px board spans 78 to 50 px above foot, so the pole's top
    // reaches 2 px into the board.
    p.setPen(QPen(pal::darkSteel, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, foot - QPointF(0, 52));
    outlined(p, pal::blue, 2, pal::white);
    const QRectF board(foot.x() - 14, foot.y() - 78, 28, 28);
    p.drawRoundedRect(board, 3, 3);
    draw::text(p, board, QStringLiteral("P"), 22, true, pal::white);
}

// The lower half of both banners stays light and calm: the game writes the
// banner word over it in large dark letters.
QImage pauseBanner()
{
    constexpr int W = 778, H = 361;
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    draw::Painter p(&img);
    p.fillRect(img.rect(), draw::verticalGradient(QRectF(0, 0, W, 200), QColor(0xb9, 0xdc, 0xf2),
                                                  QColor(0xfd, 0xf1, 0xd8)));
    sun(p, QPointF(640, 150), 26, QColor(0xff, 0xe3, 0xa0));
    hills(p, W, H, 170, 16, 1.1, QColor(0xb8, 0xcf, 0xd6));
    hills(p, W, H, 190, 10, 3.0, QColor(0xa9, 0xcf, 0x9a));
    p.fillRect(QRectF(0, 196, W, H - 196),
               draw::verticalGradient(QRectF(0, 196, W, H - 196), QColor(0xcf, 0xe6, 0xb8),
                                      QColor(0xec, 0xf3, 0xdf)));
    for (const auto& [x, y, s] :
         {std::tuple{60.0, 200.0, 46.0}, {102.0, 196.0, 34.0}, {700.0, 206.0, 40.0}})
        tree(p, QPointF(x, y), s, QColor(0x7f, 0xb0, 0x6c));
    draw::puffs(p, {{150, 48}, {176, 40}, {202, 50}}, 18, QColor(255, 255, 255, 200));
    draw::puffs(p, {{560, 40}, {580, 34}, {598, 42}}, 13, QColor(255, 255, 255, 190));
    // The small truck and the parking sign share the right side, with the sign's foot at y 206 on
    // the ground band.
    vehicles::truck(p, QRectF(560, 160, 72, 48), vehicles::Body::Tipper);
    parkingSign(p, QPointF(648, 206));

    // Pause symbol: a white disc of radius 72 around (389, 96) and two bars, each 20 px wide and
    // 76 px tall, 20 px apart and centred on the disc. The disc ends at y 168, above the calm
    // lower part.
    const QPointF c(W / 2.0, 96);
    p.setPen(QPen(pal::darkBlue, 5));
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawEllipse(c, 72, 72);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::blue);
    p.drawRoundedRect(QRectF(c.x() - 30, c.y() - 38, 20, 76), 5, 5);
    p.drawRoundedRect(QRectF(c.x() + 10, c.y() - 38, 20, 76), 5, 5);
    return img;
}

void piggyBank(QPainter& p, const QRectF& r)
{
    // Coordinates below are in a 100 × 70 box. The 210 × 147 rectangle the banner passes is
    // exactly 2.1 times that in both directions.
    draw::DesignSpace d(p, r, {100, 70});
    // legs, body, ear, snout, tail
    outlined(p, pal::darkPink, 1.6, pal::ink);
    for (qreal x : {24.0, 38.0, 62.0, 74.0})
        p.drawRoundedRect(QRectF(x, 52, 9, 14), 3, 3);
    // The body is drawn after the legs, so it covers their tops.
    p.setBrush(
        draw::verticalGradient(QRectF(10, 10, 80, 50), pal::pink.lighter(110), pal::darkPink));
    p.drawEllipse(QRectF(12, 12, 76, 48));
    // outlined is called again because the gradient brush above replaced the plain fill.
    outlined(p, pal::darkPink, 1.6, pal::ink);
    p.drawPolygon(polygon({{66, 17}, {76, 4}, {79, 20}}));
    outlined(p, pal::pink, 1.6, pal::ink);
    p.drawRoundedRect(QRectF(83, 28, 12, 16), 5, 5);
    p.setBrush(pal::darkPink);
    p.drawEllipse(QPointF(87, 36), 1.4, 2.2);
    p.drawEllipse(QPointF(91.5, 36), 1.4, 2.2);
    // No brush here, so the tail is stroked as an open curve and not filled.
    p.setBrush(Qt::NoBrush);
    QPainterPath tail;
    tail.moveTo(13, 30);
    tail.cubicTo(4, 28, 8, 20, 3, 18);
    p.drawPath(tail);
    // crossed-out eye and the coin slot
    draw::cross(p, QRectF(70, 24, 6, 6), pal::ink, 1.8);
    outlined(p, pal::ink, 0);
    p.drawRoundedRect(QRectF(40, 13.5, 16, 3), 1.5, 1.5);
    // the crack
    p.setPen(QPen(pal::ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(polygon({{50, 12}, {46, 22}, {53, 28}, {45, 38}, {52, 46}, {47, 59}}));
}

void fallingChart(QPainter& p, const QRectF& r)
{
    // Paper first, then the two axes inset 14 px from the left and bottom edges. at() maps
    // fractions of r's width and height to points.
    outlined(p, pal::white, 1.5, pal::paperEdge);
    p.drawRect(r);
    p.setPen(QPen(pal::darkSteel, 2));
    p.drawLine(r.topLeft() + QPointF(14, 12), r.bottomLeft() + QPointF(14, -14));
    p.drawLine(r.bottomLeft() + QPointF(14, -14), r.bottomRight() + QPointF(-10, -14));
    const auto at = [&](qreal fx, qreal fy) {
        return QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy);
    };
    p.setPen(QPen(pal::red, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The red line sinks in steps from 22 % to 72 % of the height. The triangle after it forms the
    // arrowhead, pointing down and to the right.
    p.drawPolyline(polygon({at(0.14, 0.22), at(0.32, 0.30), at(0.44, 0.26), at(0.58, 0.52),
                            at(0.70, 0.46), at(0.84, 0.72)}));
    outlined(p, pal::red, 0);
    p.drawPolygon(polygon({at(0.92, 0.84), at(0.77, 0.76), at(0.88, 0.62)}));
    // pin
    outlined(p, pal::red, 1.0);
    p.drawEllipse(QPointF(r.center().x(), r.top() + 6), 4, 4);
}

void stamp(QPainter& p, const QPointF& centre, qreal angle, const QString& word)
{
    const QColor ink(0xc8, 0x1e, 0x1e, 220);
    // Translating to centre and rotating by angle degrees lets the stamp be drawn around the
    // origin. save and restore keep that transform from reaching later drawing.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QFont f = draw::font(34, true);
    // The frame is the word's advance plus 30, i.e. 15 px of margin each side. The thin inner
    // frame sits 6 px inside the thick one.
    const qreal w = QFontMetricsF(f).horizontalAdvance(word) + 30;
    p.setPen(QPen(ink, 5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-w / 2, -30, w, 60), 8, 8);
    p.setPen(QPen(ink, 1.5));
    p.drawRoundedRect(QRectF(-w / 2 + 6, -24, w - 12, 48), 5, 5);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(-w / 2, -30, w, 60), Qt::AlignCenter, word);
    p.restore();
}

QImage bankruptcyBanner()
{
    constexpr int W = 778, H = 361;
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    draw::Painter p(&img);
    // The upper 196 px form the wall and the rest the table, with the brown line at y 197 as the
    // table's edge.
    p.fillRect(QRectF(0, 0, W, 196),
               draw::verticalGradient(QRectF(0, 0, W, 196), QColor(0x9c, 0x8f, 0x86),
                                      QColor(0xcf, 0xc4, 0xb8)));
    p.fillRect(QRectF(0, 196, W, H - 196),
               draw::verticalGradient(QRectF(0, 196, W, H - 196), QColor(0xe2, 0xcf, 0xae),
                                      QColor(0xf6, 0xec, 0xd9)));
    p.setPen(QPen(QColor(0x8a, 0x6f, 0x4c), 3));
    p.drawLine(QPointF(0, 197), QPointF(W, 197));

    fallingChart(p, QRectF(56, 26, 170, 130));
    stamp(p, QPointF(632, 86), -12, QStringLiteral("KONKURS"));
    // The shadow is drawn before the pig so the pig covers it. The pig's legs end near y 201,
    // inside the shadow's band from 196 to 212.
    outlined(p, QColor(0x6b, 0x55, 0x3a, 60), 0);
    p.drawEllipse(QRectF(318, 196, 150, 16));  // shadow on the table
    piggyBank(p, QRectF(284, 62, 210, 147));
    for (const auto& [x, y] :
         {std::pair{246.0, 204.0}, {272.0, 211.0}, {514.0, 206.0}, {540.0, 200.0}, {552.0, 214.0}})
        draw::coin(p, QRectF(x, y, 22, 9), 1.5);
    return img;
}

}  // namespace

void makeBanners(AssetWriter& out)
{
    // Each picture is drawn in full and then passed straight to saveJpeg under its file name.
    out.saveJpeg(QStringLiteral("uvod.jpg"), splash());
    out.saveJpeg(QStringLiteral("Pauza.jpg"), pauseBanner());
    out.saveJpeg(QStringLiteral("Bankrot.jpg"), bankruptcyBanner());
}
