#pragma once

#include "Palette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <initializer_list>

// Shared drawing helpers. Shapes take the rectangle they fill; unless said
// otherwise they keep the painter's state as they found it.
namespace draw {

// The scale that new canvases are drawn at, in their own design coordinates: 1 for the pictures
// themselves, 2 for their sharp copies, which the game shows on an enlarged map and on screens of
// high pixel density.
class AtScale {
public:
    explicit AtScale(int scale);
    ~AtScale();
    AtScale(const AtScale&) = delete;
    AtScale& operator=(const AtScale&) = delete;

private:
    int previous_;
};

// An empty canvas of the size in design pixels, at the current scale.
QImage canvas(int width, int height);
QImage transparentCanvas(int width, int height);

// A painter with antialiasing switched on.
class Painter : public QPainter {
public:
    explicit Painter(QImage* image);
};

// Maps a design box (the coordinates a shape was drawn in) onto a target
// rectangle, keeping the aspect ratio and centring, until destroyed.
class DesignSpace {
public:
    DesignSpace(QPainter& painter, const QRectF& target, const QSizeF& design);
    ~DesignSpace();
    DesignSpace(const DesignSpace&) = delete;
    DesignSpace& operator=(const DesignSpace&) = delete;

private:
    QPainter& painter_;
};

// Pen of the outline colour (or another) and a solid brush.
void outlined(QPainter& p, const QColor& fill, qreal width = 1.0, const QColor& line = pal::ink);
QPolygonF polygon(std::initializer_list<QPointF> points);
QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom);

// Light framed background of the small opaque bitmaps.
void tileBackground(QImage& image);

// Signs and marks.
void triangleSign(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border);
void exclamation(QPainter& p, const QRectF& r, const QColor& colour);
void roundSign(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border,
               qreal borderWidth);
void tick(QPainter& p, const QRectF& r, const QColor& colour, qreal width);
void cross(QPainter& p, const QRectF& r, const QColor& colour, qreal width);

// Symbols.
void bolt(QPainter& p, const QRectF& r, const QColor& fill, qreal outline = 1.0);
void drop(QPainter& p, const QRectF& r, const QColor& fill, qreal outline = 1.0);
void leafShape(QPainter& p, const QPointF& base, qreal length, qreal angleDeg, const QColor& fill,
               qreal outline = 1.0);
void gear(QPainter& p, const QPointF& centre, qreal radius, int teeth, const QColor& fill,
          qreal outline = 1.0);
void spanner(QPainter& p, const QPointF& head, const QPointF& tail, qreal width, const QColor& fill,
             qreal outline = 1.0);
void recycleArrows(QPainter& p, const QPointF& centre, qreal radius, qreal width,
                   const QColor& fill);
void coin(QPainter& p, const QRectF& r, qreal outline = 1.0);

// Soft cloud or smoke made of overlapping circles.
void puffs(QPainter& p, std::initializer_list<QPointF> centres, qreal radius, const QColor& colour);

// Text in DejaVu Sans.
QFont font(int pixelSize, bool bold);
void text(QPainter& p, const QRectF& r, const QString& s, int pixelSize, bool bold,
          const QColor& colour, int flags = Qt::AlignCenter);
void outlinedText(QPainter& p, const QPointF& baseline, const QString& s, const QFont& f,
                  const QColor& fill, const QColor& line, qreal lineWidth);

}  // namespace draw
