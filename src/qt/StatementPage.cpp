// The tab "Bankovní výkaz": the accounts of this year and the three before, one column a year,
// and the money the company has now.
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Pages.h"
#include "qt/Widgets.h"
#include "state/StatementState.h"
#include "state/ViewState.h"

namespace qtui {

void buildStatementPage(Mirror& mirror, QWidget* page)
{
    state::GameState& s = mirror.state();
    const state::StatementState& st = s.statement;
    constexpr const char* kRows[] = {
        "Rok:", "Nákup benzínu:", "Opravy náklaďáku:", "Nutné výdaje:", "Zisk:", "Bilance:"};
    // The newest year first, each column from the year down to the balance.
    const state::Element* columns[][6] = {
        {&st.statementYear, &st.statementFuel, &st.statementRepairs, &st.statementNecessaryExpenses,
         &st.statementProfit, &st.statementBalance},
        {&st.statement2Year, &st.statement2Fuel, &st.statement2Repairs,
         &st.statement2NecessaryExpenses, &st.statement2Profit, &st.statement2Balance},
        {&st.statement3Year, &st.statement3Fuel, &st.statement3Repairs,
         &st.statement3NecessaryExpenses, &st.statement3Profit, &st.statement3Balance},
        {&st.statement4Year, &st.statement4Fuel, &st.statement4Repairs,
         &st.statement4NecessaryExpenses, &st.statement4Profit, &st.statement4Balance},
    };
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 1, 4, 1);
    row->setSpacing(12);

    auto* table = new QFrame(page);
    table->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(0);
    for (int line = 0; line < 6; ++line) {
        QLabel* caption = captionLabel(kRows[line], table);
        // The year heads its column and the balance closes it.
        if (line == 0 || line == 5)
            emphasise(caption, Emphasis::Bold);
        grid->addWidget(caption, line, 0);
    }
    int column = 1;
    for (const auto& year : columns) {
        for (int line = 0; line < 6; ++line) {
            auto* value = new TextLabel(table);
            reserveWidth(value, "-10000000");
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (line == 0 || line == 5)
                emphasise(value, Emphasis::Bold);
            bindLabel(mirror, *year[line], value);
            grid->addWidget(value, line, column);
        }
        ++column;
    }
    row->addWidget(table, 0, Qt::AlignTop);

    addMoneyColumn(mirror, s.view.statementMoney, page, row);
    row->addStretch(1);
}

}  // namespace qtui
