#include "qt/QuickPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/Widgets.h"
#include "state/ClockState.h"
#include "state/ViewState.h"

namespace qtui {
namespace {

constexpr const char* kFactoryHint = "Zde můžete zvolit, co má pro vás \r\ntovárna udělat";
constexpr const char* kSpeedHint =
    "Udává rychlost času: normální, \r\ndvojnásobné, pětinásobné\r\nnebo desetinásobné "
    "zrychlení\r\nnebo zastavení.";

struct Action {
    const char* name;
    const char* caption;
    const char* hint;
};

constexpr Action kActions[] = {
    {"Button33", "Dov. z dolů(ruda)", "Odvážíte prvotřídní rudu."},
    {"Button36", "Dov. z dolů(rašelina)", "Odvážíte rašelinu."},
    {"Button40", "Dov. z dolů(voda)", "Odvážíte vodu."},
    {"Button37", "Výv. z továrny(ne šperky)", kFactoryHint},
    {"Button38", "Výv. z továrny(šperky)", kFactoryHint},
    {"Button39", "Výv. z továrny(struska)", kFactoryHint},
};

}  // namespace

QuickPanel::QuickPanel(Mirror& mirror, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFixedHeight(kHeight);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    setFont(small);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    const auto addButton = [&](const char* name, const char* caption, const char* hint) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(multiLine(hint));
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(kHeight - 6);
        // On a narrow screen the captions are cut rather than the strip pushing the window wider.
        button->setMinimumWidth(24);
        const std::string element = name;
        connect(button, &QPushButton::clicked, this, [&mirror, element] { mirror.click(element); });
        row->addWidget(button);
        return button;
    };
    for (const Action& action : kActions)
        addButton(action.name, action.caption, action.hint);
    state::GameState& s = mirror.state();
    bindButton(mirror, s.view.speedButton, addButton("Button41", "", kSpeedHint));
    bindButton(mirror, s.view.productionModeButton,
               addButton("Button42", "", "Zde zvolíte typ výroby továrny"));

    auto* warning = new PictureBox(this, PictureBox::Fit::Stretch);
    warning->setFixedSize(16, 16);
    row->addWidget(warning);
    bindPicture(mirror, s.view.warningSign, warning);

    auto* date = new QLabel(this);
    QFont bold = date->font();
    bold.setBold(true);
    date->setFont(bold);
    row->addWidget(date);
    bindLabel(mirror, s.clock.quickPanelDate, date);
    row->addStretch(1);

    bindVisible(mirror, s.view.quickPanel, this);
}

}  // namespace qtui
