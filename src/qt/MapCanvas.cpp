#include "qt/MapCanvas.h"

#include <array>

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "vehicle/MapPlaces.h"

namespace qtui {
namespace {

constexpr int kRoadWidth = 12;

// The roads of the landscape as polylines through the middles of the places.
const std::array<std::array<QPoint, 2>, 12> kRoads{{
    {QPoint(10, 297), QPoint(697, 297)},   // the main road past the stations and the factory
    {QPoint(145, 105), QPoint(145, 297)},  // gold mine
    {QPoint(393, 177), QPoint(393, 297)},  // iron mine
    {QPoint(545, 73), QPoint(545, 297)},   // water well
    {QPoint(697, 105), QPoint(697, 297)},  // silver mine
    {QPoint(633, 281), QPoint(633, 297)},  // bauxite mine
    {QPoint(497, 297), QPoint(497, 313)},  // factory yard
    {QPoint(580, 297), QPoint(580, 633)},  // south to the town
    {QPoint(185, 633), QPoint(625, 633)},  // through the town
    {QPoint(305, 561), QPoint(305, 633)},  // jewellery acceptance
    {QPoint(625, 597), QPoint(625, 633)},  // coal mine
    {QPoint(625, 597), QPoint(817, 597)},  // the dump
}};

const std::array<QPoint, 12> kTrees{{
    {60, 150},
    {250, 175},
    {300, 70},
    {440, 95},
    {770, 210},
    {830, 420},
    {110, 470},
    {430, 470},
    {760, 480},
    {60, 610},
    {850, 160},
    {350, 400},
}};

// Grass seen from above: a base colour with a fixed scatter of lighter and darker tufts.
void paintGrass(QPainter& p, const QSize& size)
{
    p.fillRect(QRect(QPoint(0, 0), size), MapCanvas::kGrass);
    quint32 seed = 12345;
    const auto next = [&seed](int n) {
        seed = seed * 134775813u + 1u;
        return static_cast<int>((static_cast<quint64>(seed) * static_cast<quint64>(n)) >> 32);
    };
    const int tufts = size.width() * size.height() / 90;
    for (int i = 0; i < tufts; ++i) {
        const int shade = next(3);
        p.setPen(shade == 0   ? QColor(98, 148, 66)
                 : shade == 1 ? QColor(134, 184, 96)
                              : QColor(108, 158, 72));
        const int x = next(size.width());
        const int y = next(size.height());
        p.drawLine(x, y, x + next(3) - 1, y - 2);
    }
}

void paintFields(QPainter& p)
{
    const std::array<QRect, 3> fields{
        {{190, 370, 130, 80}, {640, 370, 120, 70}, {40, 520, 90, 60}}};
    for (const QRect& field : fields) {
        p.setPen(QPen(QColor(150, 130, 70), 1));
        p.setBrush(QColor(214, 196, 112));
        p.drawRect(field);
        p.setPen(QPen(QColor(190, 170, 90), 1));
        for (int y = field.top() + 5; y < field.bottom(); y += 6)
            p.drawLine(field.left() + 2, y, field.right() - 2, y);
    }
    p.setPen(QPen(QColor(70, 110, 150), 2));
    p.setBrush(QColor(96, 150, 200));
    p.drawEllipse(QRect(572, 130, 70, 46));
}

void paintRoads(QPainter& p)
{
    QPainterPath roads;
    for (const auto& road : kRoads) {
        roads.moveTo(road[0]);
        roads.lineTo(road[1]);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(92, 92, 84), kRoadWidth + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(roads);
    p.setPen(QPen(QColor(138, 136, 126), kRoadWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(roads);
    p.setPen(QPen(QColor(236, 232, 210), 1, Qt::DashLine));
    p.drawPath(roads);
}

// Every place stands on a paved yard, so the player sees where the truck must stop.
void paintYards(QPainter& p)
{
    p.setPen(QPen(QColor(120, 112, 96), 1));
    p.setBrush(QColor(204, 196, 172));
    for (const vehicle::Place& place : vehicle::kPlaces)
        p.drawRoundedRect(QRectF(place.left - 0.5, place.top - 0.5, place.width, place.height), 4,
                          4);
}

void paintTrees(QPainter& p)
{
    for (const QPoint& tree : kTrees) {
        for (const QPoint offset : {QPoint(0, 0), QPoint(14, 4), QPoint(6, 13), QPoint(-9, 9)}) {
            const QPoint c = tree + offset;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(52, 96, 44));
            p.drawEllipse(c + QPoint(2, 2), 9, 9);
            p.setBrush(QColor(66, 124, 52));
            p.drawEllipse(c, 9, 9);
            p.setBrush(QColor(92, 150, 70));
            p.drawEllipse(c + QPoint(-3, -3), 4, 4);
        }
    }
}

void paintNames(QPainter& p)
{
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 52, 32));
    p.drawText(QRect(257, 646, 96, 16), Qt::AlignCenter, QStringLiteral("Město"));
    p.drawText(QRect(769, 616, 96, 16), Qt::AlignCenter, QStringLiteral("Skládka"));
    p.drawText(QRect(449, 340, 96, 16), Qt::AlignCenter, QStringLiteral("Továrna"));
}

}  // namespace

MapCanvas::MapCanvas(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void MapCanvas::render(qreal ratio)
{
    background_ = QPixmap((QSizeF(size()) * ratio).toSize());
    background_.setDevicePixelRatio(ratio);
    QPainter p(&background_);
    p.setRenderHint(QPainter::Antialiasing);
    paintGrass(p, size());
    paintFields(p);
    paintRoads(p);
    paintYards(p);
    paintTrees(p);
    paintNames(p);
}

void MapCanvas::paintEvent(QPaintEvent* event)
{
    // The landscape is drawn once for each scale it is shown at, in the screen's own pixels so
    // that it stays sharp; a repaint copies the exposed part.
    QPainter p(this);
    const qreal ratio = p.deviceTransform().m11();
    if (background_.isNull() || background_.devicePixelRatio() != ratio)
        render(ratio);
    for (const QRect& r : event->region())
        p.drawPixmap(r, background_,
                     QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
}

}  // namespace qtui
