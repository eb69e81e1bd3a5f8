#include <gtest/gtest.h>

#include <set>

#include "state/GameState.h"
#include "state/ValueAccess.h"

using namespace state;

TEST(GameState, NewGameShowsTheStartingCompany)
{
    GameState s;
    EXPECT_EQ(s.money.caption(), "0");
    EXPECT_EQ(s.dateText.caption(), "1.1.2004");
    EXPECT_EQ(s.truckX.left(), 23);
    EXPECT_EQ(s.truckY.top(), 272);
    EXPECT_EQ(s.trailerType.caption(), "Korba");
    EXPECT_EQ(s.cargoProductName.caption(), "Nic");
    EXPECT_EQ(s.cargoAmount.value(), 0);
    EXPECT_EQ(s.cargoCapacity.max(), 30);
    EXPECT_EQ(s.technicalState.value(), 5000);
    EXPECT_EQ(s.technicalState.max(), 5000);
    EXPECT_EQ(s.fuelTank.value(), 6000);
    EXPECT_EQ(s.fuelTank.max(), 6000);
    EXPECT_EQ(s.vehicleSpeed.position(), 1);
    EXPECT_EQ(s.maxVehicleSpeed.max(), 1);
    EXPECT_EQ(s.ironMineOwned.fontColour(), kBlue);
    for (const Element* mine : {&s.goldMineOwned, &s.silverMineOwned, &s.bauxiteMineOwned})
        EXPECT_EQ(mine->fontColour(), kBlack) << mine->name();
    EXPECT_EQ(s.factoryWater.value(), 1000);
    EXPECT_EQ(s.factoryWater.max(), 1000);
    for (const Gauge* g : {&s.goldExportFrequency, &s.silverExportFrequency,
                           &s.bauxiteExportFrequency, &s.ironExportFrequency,
                           &s.coalExportFrequency, &s.slagExportFrequency, &s.waterExportFrequency,
                           &s.goldJewelleryExportFrequency, &s.silverJewelleryExportFrequency,
                           &s.aluminiumExportFrequency, &s.metalProductsExportFrequency}) {
        EXPECT_EQ(g->value(), 50000) << g->name();
        EXPECT_EQ(g->max(), 100000) << g->name();
    }
    EXPECT_EQ(s.haulMode.index(), -1);
    EXPECT_EQ(s.statement2Year.caption(), "     ");
    EXPECT_EQ(s.goldMineStock.colour(), product_colour::kGold);
    EXPECT_EQ(s.reservedValue7 + s.reservedValue17 + s.reservedValue24 + s.reservedValue28, 0);
    EXPECT_FALSE(s.chanceTab.visible());
    EXPECT_FALSE(s.helpTextVisible.visible());
}

TEST(GameState, EveryValueAndElementHasOneUniqueName)
{
    GameState s;
    std::set<std::string> names;
    for (const NamedValue& v : s.values())
        EXPECT_TRUE(names.insert(v.name).second) << v.name;
    // 234 values, less the two that live only in the file and the two references.
    EXPECT_EQ(s.values().size(), 230u);

    std::set<std::string> elements;
    for (const Element* e : s.elements.all())
        EXPECT_TRUE(elements.insert(e->name()).second) << e->name();
    EXPECT_EQ(s.elements.indexOf("Gauge44"), s.elements.indexOf(s.noStore.name()));
    EXPECT_EQ(s.elements.find("Gauge2"), &s.cargoAmount);
    EXPECT_EQ(s.elements.indexOf("NoSuchElement"), -1);
}

TEST(GameState, ValuesReadAndWriteInTheirTextForms)
{
    GameState s;
    const NamedValue* capacity = s.findValue("CargoCapacity");
    ASSERT_NE(capacity, nullptr);
    writeValue(*capacity, "12");
    EXPECT_EQ(s.cargoAmount.max(), 12);
    EXPECT_THROW(writeValue(*capacity, "x"), std::invalid_argument);

    std::string out;
    ASSERT_TRUE(readAttribute(s.goldMineOwned, "fontColour", out));
    EXPECT_EQ(out, "0");
    ASSERT_TRUE(readAttribute(s.ironMineOwned, "fontColour", out));
    EXPECT_EQ(out, "16711680");
    EXPECT_FALSE(readAttribute(s.money, "max", out));

    writeValue(*s.findValue("MessageLog"), "<>\\nText\\n</>");
    EXPECT_EQ(s.messageLog.lines(), (std::vector<std::string>{"<>", "Text", "</>"}));
    EXPECT_EQ(readValue(*s.findValue("MessageLog")), "<>\\nText\\n</>");
    writeValue(*s.findValue("Day"), "17");
    EXPECT_EQ(s.day, 17);
}
