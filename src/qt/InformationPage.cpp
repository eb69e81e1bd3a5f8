// The tab "Informace": the date, the game speed, the positions on the map, the price list and
// the mines' performance.
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Pages.h"
#include "qt/Widgets.h"
#include "state/ClockState.h"
#include "state/CommandState.h"
#include "state/MineState.h"
#include "state/ViewState.h"

namespace qtui {
namespace {

// A mine's box: its name over the power and, for the ore mines, the efficiency below it.
QFrame* mineBox(Mirror& mirror, const char* name, const state::Element& power,
                const state::Element* efficiency, QWidget* parent)
{
    // A sunken panel with tight margins and no spacing, so the caption and the figures below it
    // sit close together and are centred.
    auto* box = new QFrame(parent);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(3, 1, 3, 1);
    column->setSpacing(0);
    column->addWidget(captionLabel(name, box), 0, Qt::AlignHCenter);
    // The power always shows. The efficiency is skipped when null, as for the well and the coal
    // mine, so those boxes carry a single figure.
    for (const state::Element* figure : {&power, efficiency}) {
        if (!figure)
            continue;
        auto* label = new TextLabel(box);
        emphasise(label, Emphasis::Bold);
        bindAmount(mirror, *figure, label, QStringLiteral("%"));
        column->addWidget(label, 0, Qt::AlignHCenter);
    }
    // The stretch keeps the figures at the top when a neighbouring box makes the row taller than
    // this one needs.
    column->addStretch(1);
    return box;
}

QPushButton* pageButton(Mirror& mirror, const state::Element& element, QWidget* parent)
{
    QPushButton* button = commandButton(mirror, element, parent);
    // The page arrows get a fixed narrow width, so they do not widen the row of mine boxes.
    button->setFixedWidth(26);
    return button;
}

// The group of mine performance: the four ore mines, or on demand the second page with the well
// and the coal mine.
QGroupBox* minePerformance(Mirror& mirror, QWidget* parent)
{
    state::GameState& s = mirror.state();
    const state::MineState& m = s.mines;
    auto* group = new QGroupBox(QStringLiteral("Doly - výkon a účinnost"), parent);
    setHint(group, QStringLiteral("Doly - výkon a účinnost(těžba a následné oddělení suroviny "
                                  "od zeminy)"));
    auto* pages = new QHBoxLayout(group);
    pages->setContentsMargins(3, 0, 3, 2);

    // Both pages sit side by side in one layout. The binding below keeps just one of them visible,
    // so the shown page takes the group's room.
    auto* first = new QWidget(group);
    auto* firstRow = new QHBoxLayout(first);
    firstRow->setContentsMargins(0, 0, 0, 0);
    firstRow->setSpacing(2);
    firstRow->addWidget(mineBox(mirror, "Zlatý", m.goldMinePower, &m.goldMineEfficiency, first));
    firstRow->addWidget(
        mineBox(mirror, "Stříbrný", m.silverMinePower, &m.silverMineEfficiency, first));
    firstRow->addWidget(
        mineBox(mirror, "Bauxitový", m.bauxiteMinePower, &m.bauxiteMineEfficiency, first));
    firstRow->addWidget(mineBox(mirror, "Železný", m.ironMinePower, &m.ironMineEfficiency, first));
    firstRow->addWidget(pageButton(mirror, s.commands.performanceNextButton, first), 0,
                        Qt::AlignBottom);

    auto* second = new QWidget(group);
    auto* secondRow = new QHBoxLayout(second);
    secondRow->setContentsMargins(0, 0, 0, 0);
    secondRow->setSpacing(2);
    // The well's box shows its efficiency element in the power slot and has no second figure.
    secondRow->addWidget(mineBox(mirror, "Vodní vrt", m.wellEfficiency, nullptr, second));
    secondRow->addWidget(mineBox(mirror, "Uhelný důl", m.coalMinePower, nullptr, second));
    // The stretch pushes the back button to the row's right end, since this page has only two
    // boxes.
    secondRow->addStretch(1);
    secondRow->addWidget(pageButton(mirror, s.commands.performanceBackButton, second), 0,
                         Qt::AlignBottom);
    const state::Element& page2 = s.view.minePerformancePage2;
    // The second page takes the element's name as its object name, so it can be found by that
    // name.
    second->setObjectName(QString::fromStdString(page2.name()));
    // One page at a time: the second takes the place of the first while it is shown.
    mirror.bind(page2, [&page2, first, second] {
        first->setVisible(!page2.visible());
        second->setVisible(page2.visible());
    });

    pages->addWidget(first);
    pages->addWidget(second);
    return group;
}

}  // namespace

// Lays the page out from left to right: the date and speed grid, the column of command buttons,
// the mine performance group, and a final stretch that keeps them all to the left.
void buildInformationPage(Mirror& mirror, QWidget* page)
{
    state::GameState& s = mirror.state();
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(6, 3, 2, 2);
    row->setSpacing(16);

    auto* time = new QGridLayout;
    time->setHorizontalSpacing(6);
    time->setVerticalSpacing(2);
    auto* date = new QPushButton(page);
    date->setFocusPolicy(Qt::NoFocus);
    // Fixed sizes give the date button and the speed label the same 90-pixel width, each a little
    // taller than a row.
    date->setFixedSize(90, kRowHeight + 4);
    bindButton(mirror, s.clock.dateText, date);
    // A click is passed to the game as a click on the date element, the same element whose state
    // bindButton shows on the button.
    QObject::connect(date, &QPushButton::clicked, date,
                     [&mirror, &s] { mirror.click(s.clock.dateText); });
    time->addWidget(captionLabel("Datum:", page), 0, 0);
    time->addWidget(date, 0, 1);

    // The speed steps on a click and again on a double click.
    ClickLabel* speed = clickLabel(mirror, s.clock.timeSpeed, page);
    // The connection's context is the label, so it ends when the label is destroyed.
    QObject::connect(speed, &ClickLabel::doubleClicked, speed,
                     [&mirror, &s] { mirror.click(s.clock.timeSpeed); });
    speed->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    speed->setAlignment(Qt::AlignCenter);
    speed->setFixedSize(90, kRowHeight + 2);
    emphasise(speed, Emphasis::Bold);
    bindLabel(mirror, s.clock.timeSpeed, speed);
    time->addWidget(captionLabel("Rychlost času:", page), 1, 0);
    time->addWidget(speed, 1, 1);
    // The stretching third row keeps the date and speed rows at the top of the grid.
    time->setRowStretch(2, 1);
    row->addLayout(time);

    auto* commands = new QVBoxLayout;
    commands->setSpacing(2);
    for (const state::Element* button :
         {&s.commands.positionButton, &s.commands.allPositionsButton}) {
        QPushButton* command = commandButton(mirror, *button, page);
        // The two position buttons are 180 wide, which matches the row below: 88 + 4 spacing + 88.
        command->setFixedWidth(180);
        commands->addWidget(command);
    }
    // "Podvody" stands beside "Ceník" once the cheat mode is on.
    QHBoxLayout* prices = addRow(commands);
    prices->setSpacing(4);
    QPushButton* priceList = commandButton(mirror, s.commands.priceListButton, page);
    QPushButton* cheats = commandButton(mirror, s.view.cheatButton, page);
    priceList->setFixedWidth(88);
    cheats->setFixedWidth(88);
    prices->addWidget(priceList);
    prices->addWidget(cheats);
    prices->addStretch(1);
    // The cheat button shows only while its element is visible. The stretch after it keeps "Ceník"
    // in place either way.
    mirror.bind(s.view.cheatButton,
                [&shown = s.view.cheatButton, cheats] { cheats->setVisible(shown.visible()); });
    commands->addStretch(1);
    row->addLayout(commands);
    row->addWidget(minePerformance(mirror, page));
    row->addStretch(1);
}

}  // namespace qtui
