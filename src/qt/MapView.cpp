#include "qt/MapView.h"

#include <array>

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Colours.h"
#include "qt/FactoryPanel.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Widgets.h"
#include "state/CargoState.h"
#include "state/FactoryState.h"
#include "state/MineState.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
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
    p.fillRect(QRect(QPoint(0, 0), size), QColor(118, 168, 82));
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

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A picture of the map: fixed 32 x 32 and let through to the place beneath for its hint.
PictureBox* mapPicture(QWidget* parent, int x, int y, bool ownHint = false)
{
    auto* box = new PictureBox(parent);
    box->setGeometry(x, y, 32, 32);
    if (!ownHint)
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

QLabel* mapLabel(QWidget* parent, int x, int y, int pixelSize = 11)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    label->move(x, y);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A caption on the map that clicks its element.
QLabel* mapClickLabel(Mirror& mirror, const std::string& element, QWidget* parent, int x, int y,
                      int pixelSize = 11)
{
    auto* label = new ClickLabel(parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    label->move(x, y);
    label->setCursor(Qt::PointingHandCursor);
    QObject::connect(label, &ClickLabel::clicked, label,
                     [&mirror, element] { mirror.click(element); });
    return label;
}

GaugeBar* mapGauge(QWidget* parent, int x, int y, int width = 56, int height = 13)
{
    auto* bar = new GaugeBar(parent);
    bar->setGeometry(x, y, width, height);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bar;
}

// A square in a product's colour that marks what a town place accepts.
void productSquare(QWidget* parent, int x, int y, state::Colour colour)
{
    auto* square = new QFrame(parent);
    square->setGeometry(x, y, 16, 16);
    square->setFrameShape(QFrame::Box);
    square->setAutoFillBackground(true);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, toQColor(colour, palette));
    palette.setColor(QPalette::WindowText, QColor(60, 60, 60));
    square->setPalette(palette);
    square->setAttribute(Qt::WA_TransparentForMouseEvents);
}


}  // namespace

MapCanvas::MapCanvas(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(vehicle::kMapWidth, vehicle::kMapHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapCanvas::render()
{
    const qreal ratio = devicePixelRatioF();
    background_ = QPixmap(size() * ratio);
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
    // The landscape is drawn once per size; a repaint copies the exposed part.
    if (background_.deviceIndependentSize().toSize() != size() ||
        background_.devicePixelRatio() != devicePixelRatioF())
        render();
    QPainter p(this);
    for (const QRect& r : event->region())
        p.drawPixmap(r, background_,
                     QRectF(QPointF(r.topLeft()) * background_.devicePixelRatio(),
                            QSizeF(r.size()) * background_.devicePixelRatio()));
}

MapView::MapView(Mirror& mirror, QWidget* parent)
    : QScrollArea(parent)
    , mirror_(mirror)
    , canvas_(new MapCanvas)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(canvas_);
    build();
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolledByPlayer(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolledByPlayer(); });
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { tellRange(); });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { tellRange(); });
}

void MapView::build()
{
    state::GameState& s = mirror_.state();
    QWidget* c = canvas_;

    // The place frames: invisible, with their hints.
    for (const vehicle::Place& place : vehicle::kPlaces) {
        auto* frame = new QWidget(c);
        frame->setObjectName(fromView(place.frame));
        frame->setGeometry(place.left, place.top, place.width, place.height);
        frame->setToolTip(fromView(place.hint));
    }

    productSquare(c, 287, 553, state::product_colour::kGoldJewellery);
    productSquare(c, 307, 553, state::product_colour::kSilverJewellery);
    productSquare(c, 177, 625, state::product_colour::kAluminium);
    productSquare(c, 433, 625, state::product_colour::kMetalProducts);

    bindPicture(mirror_, s.view.factoryPicture, mapPicture(c, 488, 248));
    bindPicture(mirror_, s.view.servicePicture, mapPicture(c, 32, 236));
    bindPicture(mirror_, s.view.petrolPicture, mapPicture(c, 88, 236));
    bindPicture(mirror_, s.view.townPicture, mapPicture(c, 289, 606));
    bindPicture(mirror_, s.view.dumpPicture, mapPicture(c, 801, 574));

    const struct {
        state::Picture& picture;
        int x;
        int y;
        const char* hint;
    } trailers[] = {
        {s.view.tipperPicture, 144, 281, "Místo pro korbu."},
        {s.view.tankerPicture, 200, 281, "Místo pro cisternu."},
        {s.view.armouredCarPicture, 256, 281, "Místo pro pancéřovaný vůz."},
    };
    for (const auto& trailer : trailers) {
        PictureBox* box = mapPicture(c, trailer.x, trailer.y, true);
        box->setToolTip(QString::fromUtf8(trailer.hint));
        bindPicture(mirror_, trailer.picture, box);
    }

    const struct {
        state::Picture& picture;
        int x;
        int y;
    } marks[] = {
        {s.view.goldMark, 129, 89},           {s.view.silverMark, 681, 89},
        {s.view.bauxiteMark, 618, 266},       {s.view.ironMark, 377, 161},
        {s.view.coalMark, 609, 581},          {s.view.slagMark, 801, 525},
        {s.view.jewelleryMark, 289, 501},     {s.view.aluminiumMark, 169, 573},
        {s.view.metalProductsMark, 425, 573}, {s.view.waterMark, 529, 57},
    };
    for (const auto& mark : marks)
        bindPicture(mirror_, mark.picture, mapPicture(c, mark.x, mark.y));

    // Each mine: its name above the place, which buys the mine when clicked, a "+" before it,
    // and its stocks beside the place (ore above peat).
    const struct {
        state::Element& name;
        const char* plus;
        int x;
        int y;
        state::Gauge& stock;
        state::Gauge* peat;
    } mines[] = {
        {s.mines.goldMineOwned, "Button14", 120, 80, s.mines.goldMineStock,
         &s.mines.goldPeatMineStock},
        {s.mines.silverMineOwned, "Button15", 672, 80, s.mines.silverMineStock,
         &s.mines.silverPeatMineStock},
        {s.mines.bauxiteMineOwned, "Button16", 608, 256, s.mines.bauxiteMineStock,
         &s.mines.bauxitePeatMineStock},
        {s.mines.ironMineOwned, "Button17", 368, 152, s.mines.ironMineStock,
         &s.mines.ironPeatMineStock},
        {s.mines.coalMineLabelColour, nullptr, 600, 572, s.mines.coalMineStock, nullptr},
        {s.mines.wellLabelColour, "Button18", 520, 48, s.mines.wellWater, nullptr},
    };
    for (const auto& mine : mines) {
        // The well is not bought by its name.
        const bool well = &mine.name == &s.mines.wellLabelColour;
        bindLabel(mirror_, mine.name,
                  well ? mapLabel(c, mine.x, mine.y - 16)
                       : mapClickLabel(mirror_, mine.name.name(), c, mine.x, mine.y - 16));
        if (mine.plus) {
            QPushButton* plus = commandButton(mirror_, mine.plus, "+", c);
            plus->setFixedSize(16, 16);
            plus->move(mine.x - 18, mine.y - 17);
        }
        bindGauge(mirror_, mine.stock, mapGauge(c, mine.x + 53, mine.y + 8));
        if (mine.peat)
            bindGauge(mirror_, *mine.peat, mapGauge(c, mine.x + 53, mine.y + 25));
    }

    auto* output = new ClickLabel(c);
    QFont outputFont = output->font();
    outputFont.setPixelSize(11);
    outputFont.setBold(true);
    output->setFont(outputFont);
    output->move(526, 289);
    output->setCursor(Qt::PointingHandCursor);
    connect(output, &ClickLabel::clicked, this, [this] { mirror_.click("Label224"); });
    bindLabel(mirror_, s.factory.factoryOutputSelection, output);

    bindLabel(mirror_, s.factory.pipelineActive,
              mapClickLabel(mirror_, s.factory.pipelineActive.name(), c, 526, 326, 10));
    bindGauge(mirror_, s.factory.factoryWater, mapGauge(c, 558, 327, 40, 12));

    bindGauge(mirror_, s.cargo.dumpedPile, mapGauge(c, 0, 0, 48, 17), Placed::Yes);

    // The truck: a raised panel with the cargo gauge above its picture.
    auto* truck = new QFrame(c);
    truck->setObjectName(QStringLiteral("Panel1"));
    truck->setFrameStyle(QFrame::Panel | QFrame::Raised);
    truck->setAutoFillBackground(true);
    truck->resize(50, 51);
    truck->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* cargo = new GaugeBar(truck);
    cargo->setGeometry(1, 1, 48, 17);
    bindGauge(mirror_, s.cargo.truckLoad, cargo);
    auto* picture = new PictureBox(truck, PictureBox::Fit::Centre);
    picture->setGeometry(1, 18, 48, 32);
    bindPicture(mirror_, s.view.truckPicture, picture);
    const state::Element& truckElement = s.vehicle.truck;
    mirror_.bind(truckElement, [&truckElement, truck] {
        truck->move(truckElement.left(), truckElement.top());
        truck->setVisible(truckElement.visible());
    });

    const state::ScrollBox& scroll = s.settings.mapScroll;
    mirror_.bind(scroll, [this, &scroll] {
        horizontalScrollBar()->setValue(scroll.scrollX());
        verticalScrollBar()->setValue(scroll.scrollY());
        setVisible(scroll.visible());
    });
    setObjectName(QStringLiteral("ScrollBox1"));
    buildFactoryPanel(mirror_, canvas_);
    canvas_->setObjectName(QStringLiteral("Image0"));
    trackMouse(canvas_);
}


void MapView::trackMouse(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    for (QObject* child : widget->children())
        if (child->isWidgetType())
            trackMouse(static_cast<QWidget*>(child));
}

bool MapView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        hoverAt(canvas_->mapFromGlobal(mouse->globalPosition().toPoint()));
    }
    return QScrollArea::eventFilter(watched, event);
}

void MapView::hoverAt(QPoint point)
{
    // The topmost widget under the mouse, also one that lets clicks through to the map.
    QWidget* under = canvas_;
    for (bool deeper = true; deeper;) {
        deeper = false;
        const QObjectList& children = under->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (!(*it)->isWidgetType())
                continue;
            auto* child = static_cast<QWidget*>(*it);
            const QPoint inside = child->mapFrom(canvas_, point);
            if (child->isVisible() && child->rect().contains(inside)) {
                under = child;
                deeper = true;
                break;
            }
        }
    }
    // The innermost element that answers the mouse passing over it; the map's background last.
    for (QWidget* w = under; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && mirror_.hover(name.toStdString()))
            return;
        if (w == canvas_)
            return;
    }
}

void MapView::scrolledByPlayer()
{
    if (mirror_.flushing())
        return;
    const int x = horizontalScrollBar()->value();
    const int y = verticalScrollBar()->value();
    state::ScrollBox& scroll = mirror_.state().settings.mapScroll;
    if (x == scroll.scrollX() && y == scroll.scrollY())
        return;
    mirror_.run("MapScroll", [&scroll, x, y] { scroll.setScroll(x, y); });
}

void MapView::tellRange()
{
    // A hidden view has no meaningful range; the state keeps the last one until it shows.
    if (!isVisible())
        return;
    const int x = horizontalScrollBar()->maximum();
    const int y = verticalScrollBar()->maximum();
    state::ScrollBox& scroll = mirror_.state().settings.mapScroll;
    mirror_.run("MapRange", [&scroll, x, y] { scroll.setRange(x, y); });
}

void MapView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    tellRange();
}

void MapView::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    tellRange();
}

}  // namespace qtui
