#include "finance/Statement.h"

#include "state/ClockState.h"
#include "state/GameState.h"
#include "state/Number.h"
#include "state/StatementState.h"

namespace finance {
namespace {

// One column of the statement: the year and its five lines.
struct Column {
    state::Element* cells[6];
};

}  // namespace

std::int64_t statementSum(const state::GameState& s)
{
    const state::StatementState& st = s.statement;
    return std::int64_t{st.statementFuel.num()} + st.statementRepairs.num() +
           st.statementNecessaryExpenses.num() + st.statementProfit.num();
}

void resumBalance(state::GameState& s)
{
    state::StatementState& st = s.statement;
    std::int64_t sum = 0;
    for (const state::Element* line : {&st.statementFuel, &st.statementRepairs,
                                       &st.statementNecessaryExpenses, &st.statementProfit}) {
        std::int32_t value = 0;
        if (!state::tryParseNumber(line->caption(), value))
            return;
        sum += value;
    }
    st.statementBalance.setNum(sum);
}

void rollStatement(state::GameState& s)
{
    state::StatementState& st = s.statement;
    // The closed year keeps a balance that matches its lines even when money was booked since
    // the last refresh of the balance. The columns carry their texts as they are.
    resumBalance(s);
    const Column columns[] = {
        {{&st.statementYear, &st.statementFuel, &st.statementRepairs,
          &st.statementNecessaryExpenses, &st.statementProfit, &st.statementBalance}},
        {{&st.statement2Year, &st.statement2Fuel, &st.statement2Repairs,
          &st.statement2NecessaryExpenses, &st.statement2Profit, &st.statement2Balance}},
        {{&st.statement3Year, &st.statement3Fuel, &st.statement3Repairs,
          &st.statement3NecessaryExpenses, &st.statement3Profit, &st.statement3Balance}},
        {{&st.statement4Year, &st.statement4Fuel, &st.statement4Repairs,
          &st.statement4NecessaryExpenses, &st.statement4Profit, &st.statement4Balance}},
    };
    for (int column = 3; column > 0; --column)
        for (int cell = 0; cell < 6; ++cell)
            columns[column].cells[cell]->setCaption(columns[column - 1].cells[cell]->caption());
    st.statementYear.setNum(s.clock.year);
    for (int cell = 1; cell < 6; ++cell)
        columns[0].cells[cell]->setCaption("0");
}

}  // namespace finance
