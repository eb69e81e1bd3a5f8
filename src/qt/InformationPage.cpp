// The tab "Informace": the date, the game speed, the positions on the map and the price list.
#include <QBoxLayout>
#include <QGridLayout>
#include <QPushButton>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Pages.h"
#include "qt/Widgets.h"
#include "state/ClockState.h"

namespace qtui {
namespace {

constexpr const char* kSpeedHint =
    "Udává rychlost času: normální, \r\ndvojnásobné, pětinásobné\r\nnebo desetinásobné "
    "zrychlení\r\nnebo zastavení.";

}  // namespace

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
    date->setFixedSize(90, kRowHeight + 4);
    bindButton(mirror, s.clock.dateText, date);
    QObject::connect(date, &QPushButton::clicked, date, [&mirror] { mirror.click("Button19"); });
    time->addWidget(captionLabel("Datum:", page), 0, 0);
    time->addWidget(date, 0, 1);

    // The speed steps on a click and again on a double click.
    ClickLabel* speed = clickLabel(mirror, "Label240", page);
    QObject::connect(speed, &ClickLabel::doubleClicked, speed,
                     [&mirror] { mirror.click("Label240"); });
    speed->setToolTip(multiLine(kSpeedHint));
    speed->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    speed->setAlignment(Qt::AlignCenter);
    speed->setFixedSize(90, kRowHeight + 2);
    emphasise(speed, Emphasis::Bold);
    bindLabel(mirror, s.clock.timeSpeed, speed);
    time->addWidget(captionLabel("Rychlost času:", page), 1, 0);
    time->addWidget(speed, 1, 1);
    time->setRowStretch(2, 1);
    row->addLayout(time);

    auto* commands = new QVBoxLayout;
    commands->setSpacing(2);
    const struct {
        const char* element;
        const char* caption;
    } buttons[] = {
        {"Button4", "Pozice"},
        {"Button11", "Pozice všech objektů na mapě"},
        {"Button5", "Ceník"},
    };
    for (const auto& button : buttons) {
        QPushButton* command = commandButton(mirror, button.element, button.caption, page);
        command->setFixedWidth(180);
        commands->addWidget(command);
    }
    commands->addStretch(1);
    row->addLayout(commands);
    row->addStretch(1);
}

}  // namespace qtui
