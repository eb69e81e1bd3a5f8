/*
 * Provides the shared drawing layer for the asset generator. A file-scope scale, set for a while
 * by an AtScale guard and put back when the guard is destroyed, decides how many physical pixels
 * each canvas gets. The device pixel ratio stored on the image lets every shape keep working in
 * design pixels whatever the scale. Painter turns on antialiasing, and DesignSpace maps a design
 * box onto a target until it is destroyed. The shape helpers build polygons and paths from
 * fractions of a rectangle or from a centre and radius, set pen and brush through outlined, and
 * wrap their own changes in save and restore.
 */
#include "Draw.h"

#include <QFont>
#include <QLineF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace draw {

namespace {
// Read only when a canvas is created, so changing the scale later does not alter images that
// already exist.
int gScale = 1;
}

// Keeping the old value lets guards nest: an AtScale(2) inside an AtScale(1) puts the scale back
// to 1 when it ends, and that guard then puts back the default.
AtScale::AtScale(int scale) : previous_(gScale) { gScale = scale; }

AtScale::~AtScale() { gScale = previous_; }

QImage canvas(int width, int height)
{
    // The physical size is the design size times the scale, so 32 x 32 at scale 2 gives 64 x 64
    // pixels. The pixel ratio makes painter coordinates still run from 0 to 32. The pixels start
    // uninitialised.
    QImage image(width * gScale, height * gScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(gScale);
    return image;
}

QImage transparentCanvas(int width, int height)
{
    QImage image = canvas(width, height);
    image.fill(Qt::transparent);
    return image;
}

// The painter begins painting on the image here and ends when it is destroyed.
Painter::Painter(QImage* image) : QPainter(image)
{
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::TextAntialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
}

DesignSpace::DesignSpace(QPainter& painter, const QRectF& target, const QSizeF& design)
    : painter_(painter)
{
    // The smaller ratio makes the whole design fit. For a 64 x 32 target and a 16 x 16 design,
    // min(4, 2) = 2, which gives a centred 32 x 32 drawing with 16 pixels free on each side. The
    // transforms act on points in reverse order: first shift the design centre to the origin, then
    // scale, then move it to the target centre.
    const qreal scale =
        std::min(target.width() / design.width(), target.height() / design.height());
    // Paired with the restore in the destructor, so the painter must outlive this object and any
    // save made inside must be restored first.
    painter_.save();
    painter_.translate(target.center());
    painter_.scale(scale, scale);
    painter_.translate(-design.width() / 2, -design.height() / 2);
}

DesignSpace::~DesignSpace() { painter_.restore(); }

void outlined(QPainter& p, const QColor& fill, qreal width, const QColor& line)
{
    // A width of zero or less means fill only. Round caps and joins keep thick outlines from
    // showing spikes at sharp corners.
    if (width > 0)
        p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    // The pen and brush stay set after the call, so a caller that must keep its state saves and
    // restores around it.
    p.setBrush(fill);
}

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom)
{
    // The gradient runs from the top edge to the bottom edge, so the colour changes only with
    // height.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void tileBackground(QImage& image)
{
    // The image is filled before the painter starts on it. The frame is then stroked inside the
    // edges.
    image.fill(pal::tile);
    Painter p(&image);
    p.setPen(QPen(pal::tileEdge, 1));
    p.setBrush(Qt::NoBrush);
    const QSizeF size = image.deviceIndependentSize();
    // This is one physical pixel in design units. An inset of half of it puts a 1-pixel pen at
    // scale 1 on the centres of the outermost pixels, so the frame lands sharply on the edge.
    const qreal line = 1.0 / image.devicePixelRatio();
    p.drawRect(QRectF(line / 2, line / 2, size.width() - line, size.height() - line));
}

void triangleSign(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border)
{
    // The border is 10 % of the width, and the vertices are pulled in by fractions of it. For a
    // width of 30, w = 3: the apex sits 2.1 below the top and the base corners are inset by 1.8.
    const qreal w = r.width() * 0.10;
    p.save();
    outlined(p, fill, w, border);
    p.drawPolygon(polygon({{r.center().x(), r.top() + w * 0.7},
                           {r.right() - w * 0.6, r.bottom() - w * 0.6},
                           {r.left() + w * 0.6, r.bottom() - w * 0.6}}));
    // Restoring before the mark lets exclamation start from the caller's state, and it saves its
    // own.
    p.restore();
    // The mark box starts 32 % down and is 56 % tall, in the wider lower part. For r = (1, 2, 30,
    // 28) the box top is 10.96 and its height 15.68.
    exclamation(p, QRectF(r.left(), r.top() + r.height() * 0.32, r.width(), r.height() * 0.56),
                pal::ink);
}

void exclamation(QPainter& p, const QRectF& r, const QColor& colour)
{
    // The stroke is 20 % of the box height, never below 1.2. For a height of 15.68 that gives w =
    // 3.136. The stem starts w/2 below the top so its round cap touches the top, and it ends at 58
    // % of the height. The dot has radius 0.6w and its centre sits 0.55w above the bottom.
    const qreal w = std::max(1.2, r.height() * 0.2);
    const qreal x = r.center().x();
    p.save();
    p.setPen(QPen(colour, w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, r.top() + w / 2), QPointF(x, r.top() + r.height() * 0.58));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(x, r.bottom() - w * 0.55), w * 0.6, w * 0.6);
    p.restore();
}

void roundSign(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border,
               qreal borderWidth)
{
    p.save();
    outlined(p, fill, borderWidth, border);
    // Shrinking by half the border width puts the outer edge of the stroke on r. For r from 2 to
    // 30 and a width of 1.5, the ellipse runs from 2.75 to 29.25.
    const qreal in = borderWidth / 2;
    p.drawEllipse(r.adjusted(in, in, -in, -in));
    p.restore();
}

void tick(QPainter& p, const QRectF& r, const QColor& colour, qreal width)
{
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Points are given as fractions of r, so the tick scales and stretches with the box: left
    // middle, low point, top right.
    const auto at = [&](qreal fx, qreal fy) {
        return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height());
    };
    p.drawPolyline(polygon({at(0.12, 0.55), at(0.40, 0.82), at(0.88, 0.18)}));
    p.restore();
}

void cross(QPainter& p, const QRectF& r, const QColor& colour, qreal width)
{
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // The round caps reach half the pen width beyond the corners of r.
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    p.restore();
}

void bolt(QPainter& p, const QRectF& r, const QColor& fill, qreal outline)
{
    const auto at = [&](qreal fx, qreal fy) {
        return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height());
    };
    p.save();
    outlined(p, fill, outline);
    // Seven vertices as fractions of r make a flat top edge from 0.5 to 0.9, a zigzag, and a point
    // at the bottom left at (0.24, 1).
    p.drawPolygon(polygon({at(0.50, 0.00), at(0.90, 0.00), at(0.62, 0.38), at(0.86, 0.38),
                           at(0.24, 1.00), at(0.42, 0.54), at(0.14, 0.54)}));
    p.restore();
}

void drop(QPainter& p, const QRectF& r, const QColor& fill, qreal outline)
{
    const qreal w = r.width();
    const qreal cx = r.center().x();
    // cy is the centre of a circle as wide as r that touches its bottom, so r should be taller
    // than wide for the tip to rise above the circle. For (10.5, 15.5, 5, 7), cy = 20 and the tip
    // is at (13, 15.5).
    const qreal cy = r.bottom() - w / 2;
    QPainterPath path;
    path.moveTo(cx, r.top());
    path.cubicTo(cx + w * 0.12, r.top() + (cy - r.top()) * 0.35, r.right(), cy - w * 0.3, r.right(),
                 cy);
    // A negative sweep runs clockwise, from the right side under the bottom to the left side,
    // before the mirrored curve returns to the tip.
    path.arcTo(QRectF(r.left(), cy - w / 2, w, w), 0, -180);
    path.cubicTo(r.left(), cy - w * 0.3, cx - w * 0.12, r.top() + (cy - r.top()) * 0.35, cx,
                 r.top());
    p.save();
    outlined(p, fill, outline);
    p.drawPath(path);
    // highlight
    p.setPen(QPen(QColor(255, 255, 255, 170), std::max(0.8, w * 0.1), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc starts at the left and turns 60°
    // counter-clockwise on screen, which gives a highlight on the lower left of an inner circle 60
    // % as wide as r.
    p.drawArc(QRectF(r.left() + w * 0.2, cy - w * 0.3, w * 0.6, w * 0.6), 180 * 16, 60 * 16);
    p.restore();
}

void leafShape(QPainter& p, const QPointF& base, qreal length, qreal angleDeg, const QColor& fill,
               qreal outline)
{
    p.save();
    // The leaf is drawn along +x from the base. After the translate, a positive angle rotates it
    // clockwise on screen.
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath path;
    path.moveTo(0, 0);
    path.quadTo(length * 0.45, -length * 0.42, length, 0);
    // Control points at ±0.42 of the length make a symmetric lens. The midrib starts slightly
    // behind the base, like a stalk, and ends at 80 % of the length.
    path.quadTo(length * 0.45, length * 0.42, 0, 0);
    outlined(p, fill, outline, pal::darkGreen);
    p.drawPath(path);
    p.setPen(QPen(pal::darkGreen, outline * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-length * 0.12, 0), QPointF(length * 0.8, 0));
    p.restore();
}

void gear(QPainter& p, const QPointF& centre, qreal radius, int teeth, const QColor& fill,
          qreal outline)
{
    // Each tooth spans ±0.18 of a step at the tip and ±0.30 at the root, so its flanks slope.
    // Neighbouring teeth join by straight chords at the inner radius. With 9 teeth the step is
    // 40°, so the tips are 14.4° wide and the roots 24°.
    const qreal inner = radius * 0.74;
    const qreal step = 2 * std::numbers::pi / teeth;
    QPolygonF rim;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        const auto pt = [&](qreal angle, qreal rad) {
            return centre + QPointF(std::cos(angle) * rad, std::sin(angle) * rad);
        };
        rim << pt(a - step * 0.30, inner) << pt(a - step * 0.18, radius)
            << pt(a + step * 0.18, radius) << pt(a + step * 0.30, inner);
    }
    QPainterPath path;
    path.addPolygon(rim);
    path.closeSubpath();
    // The hub circle sits in the same path, and odd-even filling turns it into a hole that the
    // outline also strokes.
    path.addEllipse(centre, radius * 0.32, radius * 0.32);
    path.setFillRule(Qt::OddEvenFill);
    p.save();
    outlined(p, fill, outline);
    p.drawPath(path);
    p.restore();
}

void spanner(QPainter& p, const QPointF& head, const QPointF& tail, qreal width, const QColor& fill,
             qreal outline)
{
    const QLineF axis(tail, head);
    // QLineF measures angles counter-clockwise, while rotate turns clockwise on screen, so the
    // value is negated. The shape is built along +x from the tail at 0 to the head at len.
    const qreal angle = -axis.angle();  // painter degrees, clockwise
    const qreal len = axis.length();
    QPainterPath handle;
    handle.addRoundedRect(QRectF(0, -width / 2, len, width), width / 2, width / 2);
    QPainterPath ends;
    ends.addEllipse(QPointF(len, 0), width * 1.25, width * 1.25);  // open end
    ends.addEllipse(QPointF(0, 0), width * 0.95, width * 0.95);    // ring end
    QPainterPath jaw;
    // The jaw starts 0.2w before the head centre and reaches 1.4w beyond it, which opens a slot in
    // the head circle. Uniting before subtracting stops the ends from filling the slot and the
    // ring hole again.
    jaw.addRect(QRectF(len - width * 0.2, -width * 0.45, width * 1.6, width * 0.9));
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), width * 0.42, width * 0.42);
    const QPainterPath shape = handle.united(ends).subtracted(jaw).subtracted(hole);

    p.save();
    p.translate(tail);
    p.rotate(angle);
    outlined(p, fill, outline);
    p.drawPath(shape);
    p.restore();
}

void recycleArrows(QPainter& p, const QPointF& centre, qreal radius, qreal width,
                   const QColor& fill)
{
    const auto vertex = [&](int k) {
        // Taking k modulo 3 lets k + 1 and k + 2 wrap around. Vertex 0 is at the top, and the
        // others follow at 120° steps clockwise on screen.
        const qreal a = (-90.0 + 120.0 * (k % 3)) * std::numbers::pi / 180.0;
        return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
    };
    p.save();
    // Each arrow runs from the middle of one side round the next corner
    // and points along the following side.
    for (int k = 0; k < 3; ++k) {
        const QPointF a = vertex(k);
        const QPointF b = vertex(k + 1);
        const QPointF c = vertex(k + 2);
        // dir is the unit vector along side b to c, and normal is perpendicular to it, which sets
        // the width of the head.
        const QPointF dir = (c - b) / QLineF(b, c).length();
        const QPointF normal(-dir.y(), dir.x());
        const auto onBC = [&](qreal f) { return b + (c - b) * f; };
        // The pen is set again on each pass because drawing the head switches it off.
        p.setPen(QPen(fill, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The shaft ends at 24 % along b to c, just past the head's base at 22 %, so the flat cap
        // hides under the head and leaves no gap. The tip is at 50 %.
        p.drawPolyline(polygon({a + (b - a) * 0.58, b, onBC(0.24)}));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPolygon(polygon(
            {onBC(0.50), onBC(0.22) + normal * width * 1.15, onBC(0.22) - normal * width * 1.15}));
    }
    p.restore();
}

void coin(QPainter& p, const QRectF& r, qreal outline)
{
    p.save();
    outlined(p, pal::gold, outline, pal::darkGold);
    p.drawEllipse(r);
    p.setPen(QPen(pal::darkGold, outline * 0.7));
    p.setBrush(Qt::NoBrush);
    // The inset is 20 % of the width across and the same share of the height vertically, so the
    // ring keeps the coin's proportions. For a 9 x 4.5 coin the inset is 1.8 across and 0.9 down.
    const qreal in = r.width() * 0.2;
    p.drawEllipse(r.adjusted(in, in * r.height() / r.width(), -in, -in * r.height() / r.width()));
    p.restore();
}

void puffs(QPainter& p, std::initializer_list<QPointF> centres, qreal radius, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Each later circle is 85 % of the one before, so the first centre gets the largest circle:
    // 2.6, then 2.21, then 1.88.
    qreal rad = radius;
    for (const QPointF& c : centres) {
        p.drawEllipse(c, rad, rad);
        rad *= 0.85;
    }
    p.restore();
}

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A pixel size keeps text in design pixels whatever the screen resolution. If the family is
    // missing, Qt substitutes another font.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void text(QPainter& p, const QRectF& r, const QString& s, int pixelSize, bool bold,
          const QColor& colour, int flags)
{
    p.save();
    p.setFont(font(pixelSize, bold));
    // drawText colours glyphs with the pen.
    p.setPen(colour);
    p.drawText(r, flags, s);
    p.restore();
}

void outlinedText(QPainter& p, const QPointF& baseline, const QString& s, const QFont& f,
                  const QColor& fill, const QColor& line, qreal lineWidth)
{
    QPainterPath path;
    // The baseline point is the left end of the text's baseline.
    path.addText(baseline, f, s);
    p.save();
    p.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The stroke is drawn first and the fill over it, so only the outer half of the line stays
    // visible.
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

}  // namespace draw
