#include "qt/FactoryPanel.h"

#include <array>

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Colours.h"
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

// The black arrow of the factory's panel that leads from the ores to what is made of them.
class Arrow : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::black, 5);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::black);
        // The outline's pen reaches half its width beyond the shape, which stays in the widget.
        const qreal in = 2.5;
        const qreal w = width();
        const qreal h = height();
        const qreal head = w / 2;
        const QPointF shape[] = {
            {in, h * 0.35},       {head, h * 0.35}, {head, in},        {w - in, h / 2},
            {head, h - in},       {head, h * 0.65}, {in, h * 0.65},
        };
        p.drawPolygon(shape, 7);
    }
};

// The factory's lamp: a round light in the colour the game gives it.
class Lamp : public QWidget {
public:
    using QWidget::QWidget;

    void setColour(const QColor& colour)
    {
        if (colour == colour_)
            return;
        colour_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(colour_);
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    QColor colour_ = Qt::black;
};

// A group of the factory's panel: each store as a caption and a gauge, one under the other.
QGroupBox* storeGroup(const QString& title, QWidget* panel, const QRect& geometry)
{
    auto* group = new QGroupBox(title, panel);
    group->setGeometry(geometry);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 0, 4, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    return group;
}

GaugeBar* storeGauge(Mirror& mirror, const state::Gauge& gauge, QGroupBox* group, QLabel* caption)
{
    auto* grid = static_cast<QGridLayout*>(group->layout());
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    auto* bar = new GaugeBar(group);
    bar->setFixedSize(80, 12);
    bindGauge(mirror, gauge, bar);
    grid->addWidget(bar, row, 1);
    return bar;
}

}  // namespace

void buildFactoryPanel(Mirror& mirror, QWidget* canvas)
{
    state::GameState& s = mirror.state();
    QWidget* c = canvas;
    auto* lamp = new Lamp(c);
    lamp->setGeometry(522, 250, 12, 12);
    lamp->setAttribute(Qt::WA_TransparentForMouseEvents);
    lamp->setObjectName(QString::fromStdString(s.factory.factoryLamp.name()));
    const state::Element& lampState = s.factory.factoryLamp;
    mirror.bind(lampState, [lamp, &lampState] {
        lamp->setColour(toQColor(lampState.fontColour(), lamp->palette()));
        lamp->setVisible(lampState.visible());
    });

    auto* panel = new QFrame(c);
    panel->setObjectName(QString::fromStdString(s.view.factoryPanel.name()));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setGeometry(311, 56, 410, 209);
    QFont font = panel->font();
    font.setPixelSize(10);
    panel->setFont(font);
    bindVisible(mirror, s.view.factoryPanel, panel);

    const auto caption = [panel](const char* text) {
        return new QLabel(QString::fromUtf8(text), panel);
    };
    const state::FactoryState& f = s.factory;
    QGroupBox* inputs =
        storeGroup(QStringLiteral("Rašelinné rudy"), panel, QRect(4, 2, 172, 84));
    storeGauge(mirror, f.factoryGoldPeat, inputs, caption("Zlato:"));
    storeGauge(mirror, f.factorySilverPeat, inputs, caption("Stříbro:"));
    storeGauge(mirror, f.factoryBauxitePeat, inputs, caption("Bauxit:"));
    storeGauge(mirror, f.factoryIronPeat, inputs, caption("Železo:"));

    auto* arrow = new Arrow(panel);
    arrow->setObjectName(QStringLiteral("MdArrow1"));
    arrow->setGeometry(179, 43, 50, 25);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);

    QGroupBox* middle =
        storeGroup(QStringLiteral("Čisté rudy a uhlí"), panel, QRect(232, 2, 174, 118));
    storeGauge(mirror, f.factoryGold, middle, caption("Zlato:"));
    storeGauge(mirror, f.factorySilver, middle, caption("Stříbro:"));
    storeGauge(mirror, f.factoryBauxite, middle, caption("Bauxit:"));
    storeGauge(mirror, f.factoryIron, middle, caption("Železo:"));
    storeGauge(mirror, f.factoryCoal, middle, caption("Uhlí:"));
    auto* power = static_cast<QGridLayout*>(middle->layout());
    const int powerRow = power->rowCount();
    power->addWidget(caption("Elektřina:"), powerRow, 0);
    auto* electricity = new QLabel(middle);
    bindLabel(mirror, f.factoryElectricity, electricity);
    power->addWidget(electricity, powerRow, 1);

    QGroupBox* products = storeGroup(QStringLiteral("Výrobky"), panel, QRect(4, 88, 172, 118));
    const struct {
        const state::Element& caption;
        const state::Gauge& store;
    } finals[] = {
        {s.view.goldJewelleryCaption, f.factoryGoldJewellery},
        {s.view.silverJewelleryCaption, f.factorySilverJewellery},
        {s.view.aluminiumCaption, f.factoryAluminium},
        {s.view.metalProductsCaption, f.factoryMetalProducts},
        {s.view.slagCaption, f.factorySlag},
    };
    for (const auto& product : finals) {
        auto* name = new QLabel(products);
        bindLabel(mirror, product.caption, name);
        storeGauge(mirror, product.store, products, name);
    }

    // Hovering these pictures opens the panels that explain the production and the output.
    const struct {
        const state::Picture& picture;
        int x;
    } pictures[] = {{s.view.productionModePicture, 180}, {s.view.outputSelectionPicture, 204}};
    for (const auto& picture : pictures) {
        auto* box = new PictureBox(panel, PictureBox::Fit::Shrink);
        box->setGeometry(picture.x, 88, 22, 22);
        bindPicture(mirror, picture.picture, box);
    }

    QGroupBox* mode = radioGroup(mirror, s.factory.productionMode, "RadioGroup2Click", panel);
    mode->setGeometry(178, 120, 228, 60);
    // The longest choice fits the panel's width only in the smallest font.
    QFont items = font;
    items.setPixelSize(8);
    for (QWidget* item : mode->findChildren<QRadioButton*>())
        item->setFont(items);
    auto* note = new QLabel(
        QStringLiteral("Zaškrtnutá výroba se provádí. Při naplnění skladu je nutno výrobu změnit."),
        panel);
    note->setWordWrap(true);
    QFont small = font;
    small.setPixelSize(9);
    note->setFont(small);
    note->setGeometry(180, 181, 226, 26);
}

}  // namespace qtui
