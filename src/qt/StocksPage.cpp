// The tab "Zásoby surovin": the stocks of every material in the mines or in the factory, the
// choice between the two, and "Vše", which keeps the rows of materials that one side lacks.
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "core/Game.h"
#include "economy/StockView.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Pages.h"
#include "qt/Widgets.h"
#include "state/SettingsState.h"
#include "state/StocksViewState.h"
#include "state/ViewState.h"

namespace qtui {
namespace {


// Rows a column of the group.
constexpr int kPerColumn = 5;

// A label of a stock row. The colour of button faces stands for "not shown": such a row writes
// in the group's background colour.
QLabel* stockLabel(Mirror& mirror, const state::Element& element, QWidget* group)
{
    auto* label = new QLabel(group);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Button, group->palette().color(QPalette::Window));
    label->setPalette(palette);
    bindLabel(mirror, element, label);
    return label;
}

}  // namespace

void buildStocksPage(Mirror& mirror, QWidget* page)
{
    state::GameState& s = mirror.state();
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 0, 2, 1);
    row->setSpacing(4);

    auto* group = new QGroupBox(page);
    bindGroup(mirror, s.view.stocksGroup, group);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(3, 0, 3, 1);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(0);
    int i = 0;
    for (const economy::StockRow& stock : economy::kStockRows) {
        const int line = i % kPerColumn;
        const int column = i / kPerColumn * 3;
        QLabel* figure = stockLabel(mirror, s.stocks.*stock.figure, group);
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        reserveWidth(figure, "000000");
        grid->addWidget(figure, line, column);
        grid->addWidget(stockLabel(mirror, s.stocks.*stock.unit, group), line, column + 1);
        QLabel* name = stockLabel(mirror, s.stocks.*stock.name, group);
        emphasise(name, Emphasis::Bold);
        grid->addWidget(name, line, column + 2);
        ++i;
    }
    row->addWidget(group);

    auto* choice = new QVBoxLayout;
    choice->setSpacing(0);
    auto* all = new SettingCheckBox(page);
    all->setFocusPolicy(Qt::NoFocus);
    all->setFixedHeight(kRowHeight);
    QObject::connect(all, &QCheckBox::clicked, all, [&mirror] { mirror.click("CheckBox3"); });
    bindCheckBox(mirror, s.settings.stockViewAll, all);
    choice->addWidget(all);
    choice->addWidget(radioGroup(mirror, s.settings.stockView, "RadioGroup3Click", page));
    choice->addStretch(1);
    row->addLayout(choice);
    row->addStretch(1);
}

}  // namespace qtui
