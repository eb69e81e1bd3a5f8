#include "qt/FactoryPanel.h"

#include <array>
#include <string>
#include <vector>

#include <QBoxLayout>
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
#include "state/CommandState.h"
#include "state/FactoryState.h"
#include "state/MineState.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "vehicle/MapPlaces.h"
#include "vehicle/QuickPanel.h"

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
            {in, h * 0.35}, {head, h * 0.35}, {head, in},     {w - in, h / 2},
            {head, h - in}, {head, h * 0.65}, {in, h * 0.65},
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

// An inner panel of the factory's panel: a click anywhere on it, its texts included, clicks its
// element, which closes it.
class InnerPanel : public QFrame {
public:
    InnerPanel(Mirror& mirror, const state::Element& element, QWidget* parent)
        : QFrame(parent)
        , mirror_(mirror)
        , element_(element.name())
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setAutoFillBackground(true);
        bindVisible(mirror, element, this);
    }

protected:
    // The press is taken, so that the release comes here also on the map's view.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            event->accept();
        else
            QFrame::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            mirror_.click(element_);
    }

private:
    Mirror& mirror_;
    std::string element_;
};

// A text of an inner panel; the click goes through to the panel.
QLabel* panelText(const QString& text, QWidget* panel)
{
    auto* label = new TextLabel(text, panel);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The production-mode panel: the choice of what the factory makes, with its note.
void buildProductionModePanel(Mirror& mirror, QWidget* panel, const QRect& geometry)
{
    state::GameState& s = mirror.state();
    auto* inner = new InnerPanel(mirror, s.view.productionModePanel, panel);
    inner->setGeometry(geometry);
    QGroupBox* mode = radioGroup(mirror, s.factory.productionMode, inner);
    mode->setGeometry(2, 1, geometry.width() - 4, 60);
    // The longest choice fits the panel's width only in the smallest font, which also leaves the
    // note its two lines below.
    QFont items = inner->font();
    items.setPixelSize(8);
    for (QWidget* item : mode->findChildren<QRadioButton*>()) {
        item->setFont(items);
        item->setFixedHeight(13);
    }
    QLabel* note = panelText(
        QStringLiteral("Zaškrtnutá výroba se provádí. Při naplnění skladu je nutno výrobu změnit."),
        inner);
    note->setWordWrap(true);
    QFont small = inner->font();
    small.setPixelSize(9);
    note->setFont(small);
    note->setGeometry(4, 61, geometry.width() - 8, geometry.height() - 63);
}

// The output-selection panel: what the factory gives the truck, the current choice in bold.
void buildOutputSelectionPanel(Mirror& mirror, QWidget* panel, const QRect& geometry)
{
    state::GameState& s = mirror.state();
    auto* inner = new InnerPanel(mirror, s.view.outputSelectionPanel, panel);
    inner->setGeometry(geometry);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(6, 3, 6, 3);
    column->setSpacing(0);
    std::vector<QLabel*> lines;
    for (const char* selection : vehicle::kOutputSelections) {
        QLabel* line =
            panelText(multiLine(selection).replace(QLatin1Char('\n'), QLatin1Char(' ')), inner);
        column->addWidget(line);
        lines.push_back(line);
    }
    column->addStretch(1);
    const state::Element& chosen = s.factory.factoryOutputSelection;
    mirror.bind(chosen, [&chosen, lines] {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool current = chosen.is(vehicle::kOutputSelections[i]);
            QFont font = lines[i]->font();
            if (font.bold() != current) {
                font.setBold(current);
                lines[i]->setFont(font);
            }
        }
    });
}

// A small picture of the factory's panel, shrunk to its box.
PictureBox* panelPicture(Mirror& mirror, const state::Picture& picture, QWidget* panel,
                         const QRect& geometry)
{
    auto* box = new PictureBox(panel, PictureBox::Fit::Shrink);
    box->setGeometry(geometry);
    bindPicture(mirror, picture, box);
    return box;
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
        return new TextLabel(QString::fromUtf8(text), panel);
    };
    const state::FactoryState& f = s.factory;
    QGroupBox* inputs =
        storeGroup(QStringLiteral("Vstup - hrubé produkty"), panel, QRect(4, 2, 172, 84));
    storeGauge(mirror, f.factoryGoldPeat, inputs, caption("Zlato:"));
    storeGauge(mirror, f.factorySilverPeat, inputs, caption("Stříbro:"));
    storeGauge(mirror, f.factoryBauxitePeat, inputs, caption("Bauxit:"));
    storeGauge(mirror, f.factoryIronPeat, inputs, caption("Železo:"));

    auto* arrow = new Arrow(panel);
    arrow->setObjectName(QString::fromStdString(s.commands.factoryPanelArrow.name()));
    arrow->setGeometry(179, 43, 50, 25);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);

    QGroupBox* middle = storeGroup(QStringLiteral("Meziprodukty"), panel, QRect(232, 2, 174, 118));
    storeGauge(mirror, f.factoryGold, middle, caption("Zlato:"));
    storeGauge(mirror, f.factorySilver, middle, caption("Stříbro:"));
    storeGauge(mirror, f.factoryBauxite, middle, caption("Bauxit:"));
    storeGauge(mirror, f.factoryIron, middle, caption("Železo:"));
    storeGauge(mirror, f.factoryCoal, middle, caption("Uhlí:"));
    auto* power = static_cast<QGridLayout*>(middle->layout());
    const int powerRow = power->rowCount();
    power->addWidget(caption("Elektřina:"), powerRow, 0);
    auto* electricity = new TextLabel(middle);
    bindLabel(mirror, f.factoryElectricity, electricity);
    power->addWidget(electricity, powerRow, 1);

    QGroupBox* products =
        storeGroup(QStringLiteral("Konečné produkty"), panel, QRect(4, 88, 172, 118));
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
        auto* name = new TextLabel(products);
        bindLabel(mirror, product.caption, name);
        storeGauge(mirror, product.store, products, name);
    }

    // The arrow from the ores to the products, and under the ores the factory's water, its
    // electricity and power stations. Hovering the two small pictures opens the panels that
    // explain the production and the output.
    panelPicture(mirror, s.view.factoryArrowPicture, panel, QRect(179, 70, 50, 25));
    panelPicture(mirror, s.view.productionModePicture, panel, QRect(181, 97, 22, 22));
    panelPicture(mirror, s.view.outputSelectionPicture, panel, QRect(205, 97, 22, 22));
    panelPicture(mirror, s.view.factoryWaterPicture, panel, QRect(236, 122, 26, 26));
    auto* water = new GaugeBar(panel);
    water->setGeometry(266, 129, 64, 12);
    bindGauge(mirror, f.factoryPanelWater, water);
    panelPicture(mirror, s.view.factoryElectricityPicture, panel, QRect(338, 122, 26, 26));
    const struct {
        const char* caption;
        const state::Element& value;
        int y;
    } figures[] = {{"Elektrické stanice:", f.powerStationCount, 154},
                   {"Čas výroby:", f.powerStationPeriodMs, 170}};
    for (const auto& figure : figures) {
        QLabel* name = caption(figure.caption);
        name->setGeometry(236, figure.y, 96, 14);
        // The count also shows on the upgrades tab under its element's name; this is a copy.
        auto* value = new TextLabel(panel);
        value->setGeometry(334, figure.y, 70, 14);
        emphasise(value, Emphasis::Bold);
        const state::Element& element = figure.value;
        mirror.bind(element, [&element, value] { value->setText(multiLine(element.caption())); });
    }

    // Both inner panels take the same place right below the small pictures, so the mouse goes
    // from a picture onto its panel without crossing the background, which would close it.
    const QRect inner(178, 119, 228, 88);
    buildProductionModePanel(mirror, panel, inner);
    buildOutputSelectionPanel(mirror, panel, inner);
}

}  // namespace qtui
