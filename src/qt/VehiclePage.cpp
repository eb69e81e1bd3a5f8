// The tab "Vozidlo": the truck's speed, state and load, or in the trailer view what the attached
// trailer may carry; beside them the haul mode.
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSlider>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Pages.h"
#include "qt/Widgets.h"
#include "state/CargoState.h"
#include "state/CommandState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"

namespace qtui {
namespace {

GaugeBar* smallGauge(QWidget* parent)
{
    auto* gauge = new GaugeBar(parent);
    gauge->setFixedSize(42, 13);
    return gauge;
}

// The slider TrackBar1 shows the driving speed and its range; a move by the player goes to the
// game, and the slider then shows what the game kept (never 0).
QSlider* speedSlider(Mirror& mirror, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setFocusPolicy(Qt::NoFocus);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    // Full length where there is room; on a narrow screen it gives way to the texts.
    slider->setFixedHeight(kRowHeight + 2);
    slider->setMinimumWidth(60);
    slider->setMaximumWidth(110);
    const state::TrackBar& speed = mirror.state().vehicle.speedSlider;
    nameAndHint(speed, slider);
    mirror.bind(speed, [&speed, slider] {
        slider->setRange(speed.min(), speed.max());
        slider->setValue(speed.position());
        slider->setVisible(speed.visible());
        slider->setEnabled(speed.enabled());
    });
    QObject::connect(slider, &QSlider::valueChanged, slider, [&mirror, &speed](int position) {
        if (mirror.flushing() || position == speed.position())
            return;
        mirror.invalidate(speed);
        mirror.change(speed, std::to_string(position));
    });
    return slider;
}

// Driving speed: the slider with its buttons, the speed and the saved speed.
QVBoxLayout* speedColumn(Mirror& mirror, QWidget* group)
{
    state::GameState& s = mirror.state();
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    QHBoxLayout* slider = addRow(column);
    slider->setSpacing(1);
    QPushButton* slower = commandButton(mirror, s.commands.slowerButton, group);
    QPushButton* faster = commandButton(mirror, s.commands.fasterButton, group);
    slower->setFixedWidth(kRowHeight + 2);
    faster->setFixedWidth(kRowHeight + 2);
    slider->addWidget(slower);
    slider->addWidget(speedSlider(mirror, group), 1);
    slider->addWidget(faster);
    slider->setAlignment(Qt::AlignLeft);

    QHBoxLayout* speed = addRow(column);
    speed->addWidget(captionLabel("Rychlost:", group));
    auto* speedText = new TextLabel(group);
    bindLabel(mirror, s.view.speedText, speedText);
    speed->addWidget(speedText, 1);

    // A click on any part of the saved speed stores the current speed. The number and its unit
    // read as one text, like the speed above.
    QHBoxLayout* saved = addRow(column);
    ClickLabel* title = clickLabel(mirror, s.commands.savedSpeedTitle, group);
    ClickLabel* value = clickLabel(mirror, s.vehicle.savedSpeed, group);
    reserveWidth(value, "50");
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bindLabel(mirror, s.vehicle.savedSpeed, value);
    ClickLabel* unit = clickLabel(mirror, s.commands.savedSpeedUnit, group);
    saved->setSpacing(0);
    for (ClickLabel* label : {title, value, unit})
        saved->addWidget(label);
    saved->insertSpacing(1, 3);
    saved->addStretch(1);
    return column;
}

// Technical state, fuel and the distance meter, each with its text.
QGridLayout* gaugeColumn(Mirror& mirror, QWidget* group)
{
    state::GameState& s = mirror.state();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    const struct {
        const char* caption;
        const state::Gauge& gauge;
        const state::Element* text;
    } rows[] = {
        {"Stav:", s.vehicle.technicalState, &s.view.technicalText},
        {"Palivo:", s.vehicle.fuelTank, &s.view.fuelText},
        {"4 km : +", s.vehicle.distanceMeter, nullptr},
    };
    int line = 0;
    for (const auto& row : rows) {
        grid->addWidget(captionLabel(row.caption, group), line, 0);
        GaugeBar* gauge = smallGauge(group);
        bindGauge(mirror, row.gauge, gauge);
        grid->addWidget(gauge, line, 1);
        if (row.text) {
            auto* text = new TextLabel(group);
            reserveWidth(text, "5000\\5000Jednotek");
            bindLabel(mirror, *row.text, text);
            grid->addWidget(text, line, 2);
        }
        grid->setRowMinimumHeight(line, kRowHeight - 2);
        ++line;
    }
    return grid;
}

// What the truck carries and which trailer it pulls; the trailer's name opens the trailer view.
QGridLayout* cargoColumn(Mirror& mirror, QWidget* group)
{
    state::GameState& s = mirror.state();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    auto* product = new TextLabel(group);
    reserveWidth(product, "Stříbrné šperky");
    bindLabel(mirror, s.cargo.cargoProductName, product);
    auto* load = new TextLabel(group);
    reserveWidth(load, "100\\100Litrů");
    bindLabel(mirror, s.view.cargoText, load);
    ClickLabel* trailer = clickLabel(mirror, s.vehicle.trailerType, group);
    emphasise(trailer, Emphasis::Underline);
    bindLabel(mirror, s.vehicle.trailerType, trailer);
    const struct {
        const char* caption;
        QLabel* value;
    } rows[] = {
        {"Převážený produkt:", product},
        {"Kapacita a obsazení:", load},
        {"Přípojné vozidlo:", trailer},
    };
    int line = 0;
    for (const auto& row : rows) {
        grid->addWidget(captionLabel(row.caption, group), line, 0);
        grid->addWidget(row.value, line, 1);
        grid->setRowMinimumHeight(line, kRowHeight - 2);
        ++line;
    }
    return grid;
}

QGroupBox* vehicleGroup(Mirror& mirror, QWidget* page)
{
    auto* group = new QGroupBox(page);
    bindGroup(mirror, mirror.state().view.vehicleGroup, group);
    auto* columns = new QHBoxLayout(group);
    columns->setContentsMargins(2, 0, 2, 1);
    columns->setSpacing(4);
    columns->addLayout(speedColumn(mirror, group));
    columns->addLayout(gaugeColumn(mirror, group));
    columns->addLayout(cargoColumn(mirror, group));
    return group;
}

// The trailer view: the ten "may carry" answers, the trailer type and the way back.
QGroupBox* trailerGroup(Mirror& mirror, QWidget* page)
{
    state::GameState& s = mirror.state();
    auto* group = new QGroupBox(page);
    bindGroup(mirror, s.view.trailerGroup, group);
    auto* columns = new QHBoxLayout(group);
    columns->setContentsMargins(3, 0, 3, 1);
    columns->setSpacing(6);

    // The question heads the grid of answers, in the first of its twelve cells.
    auto* carry = new QGridLayout;
    carry->setHorizontalSpacing(4);
    carry->setVerticalSpacing(0);
    carry->addWidget(captionLabel("Je schopno převážet?", group), 0, 0, 1, 2);
    const struct {
        const char* caption;
        const state::Element& value;
    } answers[] = {
        {"Zlato a R.:", s.vehicle.canCarryGold},
        {"Stříbro a R.:", s.vehicle.canCarrySilver},
        {"Bauxit a R.:", s.vehicle.canCarryBauxite},
        {"Železo a R.:", s.vehicle.canCarryIron},
        {"Uhlí:", s.vehicle.canCarryCoal},
        {"Struska:", s.vehicle.canCarrySlag},
        {"Zlat./stří. šp.:", s.vehicle.canCarryJewellery},
        {"Čistý hliník:", s.vehicle.canCarryAluminium},
        {"Hutnick. výr.:", s.vehicle.canCarryMetalProducts},
        {"Voda:", s.vehicle.canCarryWater},
    };
    constexpr int kRows = 3;
    int cell = 1;
    for (const auto& answer : answers) {
        const int row = cell % kRows;
        const int column = cell / kRows * 2;
        carry->addWidget(captionLabel(answer.caption, group), row, column);
        auto* value = new TextLabel(group);
        reserveWidth(value, "Postih");
        bindLabel(mirror, answer.value, value);
        carry->addWidget(value, row, column + 1);
        ++cell;
    }
    for (int row = 0; row < kRows; ++row)
        carry->setRowMinimumHeight(row, kRowHeight - 2);
    columns->addLayout(carry);

    // The trailer type under its caption, and below it the way back to the vehicle.
    auto* type = new QVBoxLayout;
    type->setSpacing(1);
    type->addWidget(captionLabel("Typ", group));
    auto* panel = new TextLabel(group);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    emphasise(panel, Emphasis::Bold);
    panel->setMinimumHeight(kRowHeight - 3);
    reserveWidth(panel, "Pancéřovaný vůz");
    bindLabel(mirror, s.view.trailerTypePanel, panel);
    type->addWidget(panel);
    auto* back = new QPushButton(group);
    back->setFocusPolicy(Qt::NoFocus);
    back->setFixedHeight(kRowHeight - 2);
    bindButton(mirror, s.view.trailerViewBack, back);
    QObject::connect(back, &QPushButton::clicked, back,
                     [&mirror] { mirror.click(mirror.state().view.trailerViewBack); });
    type->addWidget(back);
    type->addStretch(1);
    columns->addLayout(type);
    return group;
}

}  // namespace

void buildVehiclePage(Mirror& mirror, QWidget* page)
{
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(1, 0, 1, 0);
    row->setSpacing(3);
    row->addWidget(vehicleGroup(mirror, page));
    row->addWidget(trailerGroup(mirror, page));
    QGroupBox* haul = radioGroup(mirror, mirror.state().vehicle.haulMode, page);
    row->addWidget(haul);
    row->addStretch(1);
}

}  // namespace qtui
