/*
 * Builds the map as a fixed-size canvas widget in a graphics scene, with place frames, pictures,
 * captions, gauges and buttons as its children at map pixel positions. Each child is bound through
 * the Mirror to a state element. The view scales the scene up when the whole map fits at scale 1
 * or more, and otherwise scrolls at scale 1. Scrolling flows both ways: a scroll by the player is
 * written to the state with Mirror::run, and the state's binding sets the scroll bars back, with
 * flushing() marking those echoes. Mouse moves anywhere on the canvas are filtered to find the
 * innermost element that answers a hover.
 */
#include "qt/MapView.h"

#include <algorithm>

#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Colours.h"
#include "qt/FactoryPanel.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/ScaledView.h"
#include "qt/Widgets.h"
#include "state/CargoState.h"
#include "state/CommandState.h"
#include "state/FactoryState.h"
#include "state/MineState.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "vehicle/MapPlaces.h"

namespace qtui {
namespace {

QString fromView(std::string_view text)
{
    // The explicit length is needed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A picture of the map: fixed 32 x 32 and let through to the place beneath for its hint.
PictureBox* mapPicture(QWidget* parent, int x, int y, bool ownHint = false)
{
    auto* box = new PictureBox(parent);
    box->setGeometry(x, y, 32, 32);
    // A picture without a hint of its own lets the mouse through to what lies beneath; the trailer
    // pictures pass true and keep it.
    if (!ownHint)
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

QLabel* mapLabel(QWidget* parent, int x, int y, int pixelSize = 11)
{
    auto* label = new TextLabel(parent);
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
    // The element name is copied into the lambda because the caller's string need not outlive the
    // label; the Mirror is held by reference and must outlive the label.
    QObject::connect(label, &ClickLabel::clicked, label,
                     [&mirror, element] { mirror.click(element); });
    return label;
}

GaugeBar* mapGauge(QWidget* parent, int x, int y, int width = 56, int height = 13)
{
    auto* bar = new GaugeBar(parent);
    bar->setGeometry(x, y, width, height);
    // Gauges take no mouse events, so a click or hint on them reaches the widget beneath.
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

MapView::MapView(Mirror& mirror, QWidget* parent)
    : QGraphicsView(parent)
    , mirror_(mirror)
    , canvas_(new MapCanvas)
{
    showWidgetsThrough(*this);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(MapCanvas::kGrass);
    // With no anchors, neither a new scale nor a resize moves the scroll bars by itself; the
    // scroll position changes only through the player or the state's binding.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    auto* scene = new QGraphicsScene(this);
    // The scene is exactly the map, so the scroll range depends only on the map's size, the scale
    // and the view's size.
    scene->setSceneRect(0, 0, vehicle::kMapWidth, vehicle::kMapHeight);
    setScene(scene);
    canvas_->setFixedSize(vehicle::kMapWidth, vehicle::kMapHeight);
    build();
    scene->addWidget(canvas_);
    // Scroll values also change when the state's binding sets them during a flush;
    // scrolledByPlayer tells these echoes apart.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolledByPlayer(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolledByPlayer(); });
    // The range changes with the scale and the view's size, and each change is reported to the
    // state.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { tellRange(); });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { tellRange(); });
}

void MapView::build()
{
    state::GameState& s = mirror_.state();
    QWidget* c = canvas_;

    // The place frames: invisible, with their hints.
    for (const vehicle::Place& place : vehicle::kPlaces) {
        // The object name is the element name that hoverAt reports to the game. The frames are
        // created first, so every picture and caption created later comes after them in the child
        // order that hoverAt searches from the end.
        auto* frame = new QWidget(c);
        frame->setObjectName(fromView(place.frame));
        frame->setGeometry(place.left, place.top, place.width, place.height);
        setHint(frame, fromView(place.hint));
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
    } trailers[] = {
        {s.view.tipperPicture, 144, 281},
        {s.view.tankerPicture, 200, 281},
        {s.view.armouredCarPicture, 256, 281},
    };
    for (const auto& trailer : trailers) {
        // Unlike the other pictures, a trailer keeps mouse events, so its own hint shows.
        PictureBox* box = mapPicture(c, trailer.x, trailer.y, true);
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
        // The coal mine has no "+" button, and neither the coal mine nor the well has a peat
        // gauge, so these pointers are null for them.
        const state::Element* plus;
        int x;
        int y;
        state::Gauge& stock;
        state::Gauge* peat;
    } mines[] = {
        {s.mines.goldMineOwned, &s.commands.goldMinePlusButton, 120, 80, s.mines.goldMineStock,
         &s.mines.goldPeatMineStock},
        {s.mines.silverMineOwned, &s.commands.silverMinePlusButton, 672, 80,
         s.mines.silverMineStock, &s.mines.silverPeatMineStock},
        {s.mines.bauxiteMineOwned, &s.commands.bauxiteMinePlusButton, 608, 256,
         s.mines.bauxiteMineStock, &s.mines.bauxitePeatMineStock},
        {s.mines.ironMineOwned, &s.commands.ironMinePlusButton, 368, 152, s.mines.ironMineStock,
         &s.mines.ironPeatMineStock},
        {s.mines.coalMineLabelColour, nullptr, 600, 572, s.mines.coalMineStock, nullptr},
        {s.mines.wellLabelColour, &s.commands.wellPlusButton, 520, 48, s.mines.wellWater, nullptr},
    };
    for (const auto& mine : mines) {
        // The well is not bought by its name.
        const bool well = &mine.name == &s.mines.wellLabelColour;
        // The positions are offsets from each mine's point. For the gold mine at (120, 80) the
        // caption goes to (120, 64), the "+" button to (102, 63), the stock gauge to (173, 88) and
        // the peat gauge to (173, 105).
        bindLabel(mirror_, mine.name,
                  well ? mapLabel(c, mine.x, mine.y - 16)
                       : mapClickLabel(mirror_, mine.name.name(), c, mine.x, mine.y - 16));
        if (mine.plus) {
            QPushButton* plus = commandButton(mirror_, *mine.plus, c);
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
    // This is built like mapClickLabel's caption, but the click passes the state element itself to
    // Mirror::click, which sends its name.
    connect(output, &ClickLabel::clicked, this,
            [this] { mirror_.click(mirror_.state().factory.factoryOutputSelection); });
    bindLabel(mirror_, s.factory.factoryOutputSelection, output);

    bindLabel(mirror_, s.factory.pipelineActive,
              mapClickLabel(mirror_, s.factory.pipelineActive.name(), c, 526, 326, 10));
    bindGauge(mirror_, s.factory.factoryWater, mapGauge(c, 558, 327, 40, 12));

    bindGauge(mirror_, s.cargo.dumpedPile, mapGauge(c, 0, 0, 48, 17), Placed::Yes);

    // The truck: a raised panel with the cargo gauge above its picture.
    auto* truck = new QFrame(c);
    // The truck is named after its element. hoverAt finds widgets by their visibility and
    // position, not by their mouse attributes, so the truck answers hovers even though clicks pass
    // through it.
    truck->setObjectName(QString::fromStdString(mirror_.state().vehicle.truck.name()));
    truck->setFrameStyle(QFrame::Panel | QFrame::Raised);
    truck->setAutoFillBackground(true);
    // The panel is 50 x 51: the 17-pixel gauge and the 32-pixel picture sit inside a 1-pixel
    // border.
    truck->resize(50, 51);
    truck->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* cargo = new GaugeBar(truck);
    cargo->setGeometry(1, 1, 48, 17);
    bindGauge(mirror_, s.cargo.truckLoad, cargo);
    auto* picture = new PictureBox(truck, PictureBox::Fit::Centre);
    picture->setGeometry(1, 18, 48, 32);
    bindPicture(mirror_, s.view.truckPicture, picture);
    const state::Element& truckElement = s.vehicle.truck;
    // The element's position and visibility are applied to the panel on every flush in which the
    // truck changed.
    mirror_.bind(truckElement, [&truckElement, truck] {
        truck->move(truckElement.left(), truckElement.top());
        truck->setVisible(truckElement.visible());
    });

    const state::ScrollBox& scroll = s.settings.mapScroll;
    // These setValue calls raise valueChanged during a flush, and scrolledByPlayer ignores them.
    // Showing the view raises showEvent, which reports the range.
    mirror_.bind(scroll, [this, &scroll] {
        horizontalScrollBar()->setValue(scroll.scrollX());
        verticalScrollBar()->setValue(scroll.scrollY());
        setVisible(scroll.visible());
    });
    setObjectName(QString::fromStdString(mirror_.state().settings.mapScroll.name()));
    // The factory panel is added before trackMouse runs, so its widgets are followed as well.
    buildFactoryPanel(mirror_, canvas_);
    // The canvas carries the name of the map background, which is the last element hoverAt tries.
    canvas_->setObjectName(QString::fromStdString(mirror_.state().commands.mapBackground.name()));
    // trackMouse reaches only the widgets that exist when it runs, so it comes after everything
    // else is built.
    trackMouse(canvas_);
}

MapView::~MapView()
{
    // The scene deletes the canvas while this view is still whole, as the canvas's widgets
    // report their last events to it; the scroll bars it resets on leaving are no player's.
    horizontalScrollBar()->disconnect(this);
    verticalScrollBar()->disconnect(this);
    // The scene is a child of this view, so QObject cleanup would otherwise delete it only after
    // the view's own destructor.
    delete scene();
}

void MapView::trackMouse(QWidget* widget)
{
    widget->setMouseTracking(true);
    // NoFocus stops a click on the map from taking keyboard focus.
    widget->setFocusPolicy(Qt::NoFocus);
    widget->installEventFilter(this);
    for (QObject* child : widget->children())
        if (child->isWidgetType())
            trackMouse(static_cast<QWidget*>(child));
}

bool MapView::eventFilter(QObject* watched, QEvent* event)
{
    // The canvas is shown through the view, so a point on it is found through the widgets that
    // lead to it, not through the screen.
    if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only the canvas and its descendants count. The position is converted into canvas
        // coordinates, and the event always goes on to the base filter.
        if (widget == canvas_ || canvas_->isAncestorOf(widget))
            hoverAt(widget->mapTo(canvas_, mouse->position().toPoint()));
    }
    return QGraphicsView::eventFilter(watched, event);
}

void MapView::hoverAt(QPoint point)
{
    // The topmost widget under the mouse, also one that lets clicks through to the map.
    QWidget* under = canvas_;
    // Searches downward, taking at each level the last visible child that contains the point,
    // since later siblings are drawn above earlier ones. The search stops when no child contains
    // the point.
    for (bool deeper = true; deeper;) {
        deeper = false;
        const QObjectList& children = under->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (!(*it)->isWidgetType())
                continue;
            auto* child = static_cast<QWidget*>(*it);
            // The point is kept in canvas coordinates and mapped into each child's own
            // coordinates.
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
    // An unchanged position, for example after a range change that left the values in place, runs
    // no game entry.
    if (x == scroll.scrollX() && y == scroll.scrollY())
        return;
    mirror_.run("MapScroll", [&scroll, x, y] { scroll.setScroll(x, y); });
}

void MapView::tellRange()
{
    // A hidden view has no meaningful range; the state keeps the last one until it shows.
    if (!isVisible())
        return;
    // A scroll bar's maximum is the furthest scroll position, and that is what the state stores as
    // the range.
    const int x = horizontalScrollBar()->maximum();
    const int y = verticalScrollBar()->maximum();
    state::ScrollBox& scroll = mirror_.state().settings.mapScroll;
    mirror_.run("MapRange", [&scroll, x, y] { scroll.setRange(x, y); });
}

void MapView::fitScale()
{
    // Measured on the whole view, without scroll bars: where the map fits there, it needs none.
    const double across = static_cast<double>(width()) / vehicle::kMapWidth;
    const double down = static_cast<double>(height()) / vehicle::kMapHeight;
    // The smaller ratio decides. A view twice the map's width and 1.5 times its height gives 1.5:
    // the map shows at 1.5 with no bars. A view half the map's width gives 0.5: the scale stays 1
    // and bars appear as needed.
    const double fits = std::min(across, down);
    const double scale = fits >= 1.0 ? fits : 1.0;
    const Qt::ScrollBarPolicy bars = fits >= 1.0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    // The transform is set only when the scale actually changes.
    if (scale != scale_) {
        scale_ = scale;
        setTransform(QTransform::fromScale(scale, scale));
    }
}

void MapView::resizeEvent(QResizeEvent* event)
{
    // The scale and bar policy are settled before the base class lays out the bars, so tellRange
    // afterwards reads the maximums for the new size.
    fitScale();
    QGraphicsView::resizeEvent(event);
    tellRange();
}

void MapView::showEvent(QShowEvent* event)
{
    fitScale();
    QGraphicsView::showEvent(event);
    // While the view was hidden, tellRange did nothing, so the range is reported once the view is
    // shown.
    tellRange();
}

}  // namespace qtui
