/*
 * Builds the chance tab: two groups side by side at the top of a row, one counting the moves left
 * until the next fine and one until the next robbery. counterGroup lays out each group as a
 * caption, the counter and the limit as bold right-aligned figures bound to their elements, a
 * slash between them and the word "pohybů" after. Only the fine group also has its title,
 * visibility and enabled state bound, to fineCounterGroup.
 */
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Pages.h"
#include "qt/Widgets.h"
#include "state/ViewState.h"

namespace qtui {
namespace {

// A counter group: "<text> counter / limit pohybů".
QGroupBox* counterGroup(Mirror& mirror, const char* title, const char* text,
                        const state::Element& counter, const state::Element& limit, QWidget* parent)
{
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(4);
    row->addWidget(captionLabel(text, group));
    // Counter first, then limit; the pointer comparison below tells them apart to place the slash
    // between them.
    for (const state::Element* figure : {&counter, &limit}) {
        auto* label = new TextLabel(group);
        emphasise(label, Emphasis::Bold);
        reserveWidth(label, "00000");
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bindLabel(mirror, *figure, label);
        row->addWidget(label);
        if (figure == &counter)
            row->addWidget(captionLabel("/", group));
    }
    row->addWidget(captionLabel("pohybů", group));
    return group;
}

}  // namespace

void buildChancePage(Mirror& mirror, QWidget* page)
{
    state::ViewState& v = mirror.state().view;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(12);
    QGroupBox* fines = counterGroup(mirror, "Pohyby do další pokuty",
                                    "Do další pokuty:", v.fineCounterText, v.fineLimitText, page);
    // The road-fine counter shows once the cheat mode reveals it.
    bindGroup(mirror, v.fineCounterGroup, fines);
    row->addWidget(fines, 0, Qt::AlignTop);
    row->addWidget(counterGroup(mirror, "Pohyby do dalšího přepadení", "Do dalšího přepadení:",
                                v.robberyCounterText, v.robberyLimitText, page),
                   0, Qt::AlignTop);
    // The stretch takes the spare width, so both groups keep their size at the left.
    row->addStretch(1);
}

}  // namespace qtui
