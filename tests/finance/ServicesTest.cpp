/*
 * Tests the paid services reached by clicking named elements: the mail filter and the security
 * escort. Each test sets the money as a caption, clicks, and checks that the money and the
 * necessary-expenses line move together, along with any box the service opens.
 */
#include <gtest/gtest.h>

#include "app/EntryPoints.h"
#include "state/CargoState.h"
#include "state/FinanceState.h"
#include "state/ServiceState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

TEST(Services, EveryOpeningOfTheMailFilterCostsItsPrice)
{
    TestGame t;
    auto& s = t.state();
    EXPECT_FALSE(s.view.mailFilterGroup.visible());
    // Over the two clicks below, 1000 is taken in all and the same 1000 is booked as necessary
    // expenses.
    s.finance.money.setCaption("1000");
    app::clickElement(t.game(), "Button43");
    EXPECT_TRUE(s.view.mailFilterGroup.visible());
    app::clickElement(t.game(), "Button43");
    EXPECT_EQ(s.finance.money.caption(), "0");
    EXPECT_EQ(s.statement.statementNecessaryExpenses.caption(), "-1000");
    app::clickElement(t.game(), "Label282");
    EXPECT_FALSE(s.view.mailFilterGroup.visible());
    app::clickElement(t.game(), "Button43");
    // With 0 money the click leaves the filter hidden.
    EXPECT_FALSE(s.view.mailFilterGroup.visible()) << "no money, no filter";

    // The mouse over the quick-action strip, the services tab or the map closes it too.
    for (const char* element : {"Button33", "Panel15", "TabSheet8", "Label269", "ScrollBox1"}) {
        s.view.mailFilterGroup.setVisible(true);
        EXPECT_TRUE(app::hoverElement(t.game(), element)) << element;
        EXPECT_FALSE(s.view.mailFilterGroup.visible()) << element;
    }
}

TEST(Services, TheEscortGuardsOnlyTheArmouredCar)
{
    TestGame t;
    auto& s = t.state();
    s.finance.money.setCaption("10000");
    s.cargo.truckLoad.setMax(30);
    // A load of 10 units is the multiplier for the escort price.
    s.cargo.truckLoad.setValue(10);
    app::clickElement(t.game(), "Button44");
    EXPECT_EQ(s.finance.money.caption(), "10000");
    EXPECT_EQ(t.events(), "box plain: Bezpečnostní agentura: Tato služba je použitelná jen u "
                          "drahých surovin,\\nprotože jedině drahé dokáže zaujmout.\n");

    s.vehicle.trailerType.setCaption("Pancéřovaný vůz");
    s.services.securityEscortPrice.setCaption("150");
    s.vehicle.robberyMoveCounter = 5;
    // 150 per unit × 10 units = 1500, so 10000 leaves 8500.
    app::clickElement(t.game(), "Button44");
    EXPECT_EQ(s.finance.money.caption(), "8500");
    EXPECT_EQ(s.statement.statementNecessaryExpenses.caption(), "-1500");
    EXPECT_EQ(s.vehicle.robberyMoveCounter, 0);
    // The button caption drops to 0, and that blocks the next click from charging again.
    EXPECT_EQ(s.services.securityEscortButton.caption(), "0");
    EXPECT_EQ(t.events(), "box plain: TarvikII: Celková cena této služby je: 1500 Kč\n");
    app::clickElement(t.game(), "Button44");
    EXPECT_EQ(s.finance.money.caption(), "8500") << "bought once per load";
}
