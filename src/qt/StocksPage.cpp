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
    auto* label = new TextLabel(group);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Button, group->palette().color(QPalette::Window));
    label->setPalette(palette);
    bindLabel(mirror, element, label);
    return label;
}

// One row of a stocks group: figure, unit and name in bold.
void addStockRow(Mirror& mirror, QGridLayout* grid, int line, int column,
                 const state::Element& figure, const state::Element& unit,
                 const state::Element& name)
{
    QWidget* group = grid->parentWidget();
    QLabel* value = stockLabel(mirror, figure, group);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reserveWidth(value, "000000");
    grid->addWidget(value, line, column);
    grid->addWidget(stockLabel(mirror, unit, group), line, column + 1);
    QLabel* title = stockLabel(mirror, name, group);
    emphasise(title, Emphasis::Bold);
    grid->addWidget(title, line, column + 2);
}

QGridLayout* stockGrid(QGroupBox* group)
{
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(3, 0, 3, 1);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(0);
    return grid;
}

}  // namespace

void buildStocksPage(Mirror& mirror, QWidget* page)
{
    state::GameState& s = mirror.state();
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 0, 2, 1);
    row->setSpacing(4);

    // The well's water and the factory's have a group of their own; the other materials follow
    // the stock view.
    auto* water = new QGroupBox(QStringLiteral("Zásoby vody"), page);
    QGridLayout* waterGrid = stockGrid(water);
    const state::StocksViewState& st = s.stocks;
    addStockRow(mirror, waterGrid, 0, 0, st.waterStockFigure, st.waterStockUnit, st.waterStockName);
    addStockRow(mirror, waterGrid, 1, 0, st.factoryWaterFigure, st.factoryWaterUnit,
                st.factoryWaterName);
    waterGrid->setRowStretch(2, 1);

    auto* group = new QGroupBox(page);
    bindGroup(mirror, s.view.stocksGroup, group);
    QGridLayout* grid = stockGrid(group);
    int i = 0;
    for (const economy::StockRow& stock : economy::kStockRows) {
        if (stock.figure == &state::StocksViewState::waterStockFigure)
            continue;
        addStockRow(mirror, grid, i % kPerColumn, i / kPerColumn * 3, st.*stock.figure,
                    st.*stock.unit, st.*stock.name);
        ++i;
    }
    row->addWidget(group);
    row->addWidget(water);

    auto* choice = new QVBoxLayout;
    choice->setSpacing(0);
    auto* all = new SettingCheckBox(page);
    all->setFocusPolicy(Qt::NoFocus);
    all->setFixedHeight(kRowHeight);
    QObject::connect(all, &QCheckBox::clicked, all,
                     [&mirror] { mirror.click(mirror.state().settings.stockViewAll); });
    bindCheckBox(mirror, s.settings.stockViewAll, all);
    choice->addWidget(all);
    choice->addWidget(radioGroup(mirror, s.settings.stockView, page));
    choice->addStretch(1);
    row->addLayout(choice);
    row->addStretch(1);
}

}  // namespace qtui
