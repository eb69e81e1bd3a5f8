/*
 * Checks the state model as a whole: a fresh GameState's new-game values, unique names for values
 * and elements, reading and writing text forms through ValueAccess, and name lookup across
 * windows. Elements are reached both as typed members grouped by area and through the shared
 * element list by name or index, and the tests tie these two routes to the same objects. Invalid
 * text is refused with std::invalid_argument. Writing a position or size attribute bumps the
 * element's revision only when the value actually changes.
 */
#include <gtest/gtest.h>

#include <set>

#include "state/BalloonState.h"
#include "state/CargoState.h"
#include "state/CheatState.h"
#include "state/ClockState.h"
#include "state/ExportState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/GameState.h"
#include "state/MessageState.h"
#include "state/MineState.h"
#include "state/PriceListState.h"
#include "state/SettingsState.h"
#include "state/StatementState.h"
#include "state/ValueAccess.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"

using namespace state;

// A default-constructed GameState is the new game, so every figure here is what is shown before
// any input.
TEST(GameState, NewGameShowsTheStartingCompany)
{
    GameState s;
    EXPECT_EQ(s.finance.money.caption(), "0");
    EXPECT_EQ(s.clock.dateText.caption(), "1.1.2004");
    EXPECT_EQ(s.vehicle.truck.left(), 23);
    EXPECT_EQ(s.vehicle.truck.top(), 272);
    EXPECT_EQ(s.vehicle.trailerType.caption(), "Korba");
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Nic");
    EXPECT_EQ(s.cargo.truckLoad.value(), 0);
    EXPECT_EQ(s.cargo.truckLoad.max(), 30);
    EXPECT_EQ(s.vehicle.technicalState.value(), 5000);
    EXPECT_EQ(s.vehicle.technicalState.max(), 5000);
    EXPECT_EQ(s.vehicle.fuelTank.value(), 6000);
    EXPECT_EQ(s.vehicle.fuelTank.max(), 6000);
    EXPECT_EQ(s.vehicle.speedSlider.position(), 1);
    EXPECT_EQ(s.vehicle.speedSlider.max(), 1);
    // Of the four mines, only the iron mine's label starts blue.
    EXPECT_EQ(s.mines.ironMineOwned.fontColour(), kBlue);
    for (const Element* mine :
         {&s.mines.goldMineOwned, &s.mines.silverMineOwned, &s.mines.bauxiteMineOwned})
        EXPECT_EQ(mine->fontColour(), kBlack) << mine->name();
    EXPECT_EQ(s.factory.factoryWater.value(), 1000);
    EXPECT_EQ(s.factory.factoryWater.max(), 1000);
    // All eleven export gauges start half way, at 50000 of 100000.
    for (const Gauge* g :
         {&s.exports.goldExportFrequency, &s.exports.silverExportFrequency,
          &s.exports.bauxiteExportFrequency, &s.exports.ironExportFrequency,
          &s.exports.coalExportFrequency, &s.exports.slagExportFrequency,
          &s.exports.waterExportFrequency, &s.exports.goldJewelleryExportFrequency,
          &s.exports.silverJewelleryExportFrequency, &s.exports.aluminiumExportFrequency,
          &s.exports.metalProductsExportFrequency}) {
        EXPECT_EQ(g->value(), 50000) << g->name();
        EXPECT_EQ(g->max(), 100000) << g->name();
    }
    // An index of -1 means that no haul mode is selected.
    EXPECT_EQ(s.vehicle.haulMode.index(), -1);
    // The year caption starts as five spaces, not as an empty string.
    EXPECT_EQ(s.statement.statement2Year.caption(), "     ");
    EXPECT_EQ(s.mines.goldMineStock.colour(), product_colour::kGold);
    EXPECT_EQ(s.clock.reservedValue7 + s.clock.reservedValue17 + s.clock.reservedValue24 +
                  s.clock.reservedValue28,
              0);
    EXPECT_FALSE(s.view.chanceTab.visible());
    EXPECT_FALSE(s.settings.helpMemo.visible());
}

TEST(GameState, EveryValueAndElementHasOneUniqueName)
{
    GameState s;
    std::set<std::string> names;
    // insert's second member is false for a name already seen, so every duplicate is reported by
    // name.
    for (const NamedValue& v : s.values())
        EXPECT_TRUE(names.insert(std::string(v.name)).second) << v.name;

    std::set<std::string> elements;
    for (const Element* e : s.elements.all())
        EXPECT_TRUE(elements.insert(e->name()).second) << e->name();
    // Looking up the text Gauge44 lands on the same index as noStore's own name, and Gauge2 finds
    // truckLoad itself.
    EXPECT_EQ(s.elements.indexOf("Gauge44"), s.elements.indexOf(s.cargo.noStore.name()));
    EXPECT_EQ(s.elements.find("Gauge2"), &s.cargo.truckLoad);
    // An unknown name gives index -1 rather than throwing.
    EXPECT_EQ(s.elements.indexOf("NoSuchElement"), -1);
}

TEST(GameState, ValuesReadAndWriteInTheirTextForms)
{
    GameState s;
    const NamedValue* capacity = s.findValue("CargoCapacity");
    ASSERT_NE(capacity, nullptr);
    // CargoCapacity writes the truck load gauge's maximum, so the text "12" becomes a maximum of
    // 12.
    writeValue(*capacity, "12");
    EXPECT_EQ(s.cargo.truckLoad.max(), 12);
    // Non-numeric text is refused with std::invalid_argument.
    EXPECT_THROW(writeValue(*capacity, "x"), std::invalid_argument);

    std::string out;
    ASSERT_TRUE(readAttribute(s.mines.goldMineOwned, "fontColour", out));
    EXPECT_EQ(out, "0");
    ASSERT_TRUE(readAttribute(s.mines.ironMineOwned, "fontColour", out));
    // Colours read as decimal numbers with red in the lowest byte, so blue is 0xFF0000, which is
    // 16711680.
    EXPECT_EQ(out, "16711680");
    // readAttribute returns false for an attribute the element does not have, such as max on
    // money.
    EXPECT_FALSE(readAttribute(s.finance.money, "max", out));

    // In the text form, lines are joined by the two characters backslash and n. Writing splits on
    // them and reading joins with them again, which gives back the same text.
    writeValue(*s.findValue("MessageLog"), "<>\\nText\\n</>");
    EXPECT_EQ(s.messages.messageLog.lines(), (std::vector<std::string>{"<>", "Text", "</>"}));
    EXPECT_EQ(readValue(*s.findValue("MessageLog")), "<>\\nText\\n</>");
    // Day is stored as a plain integer in the clock state.
    writeValue(*s.findValue("Day"), "17");
    EXPECT_EQ(s.clock.day, 17);
}

TEST(GameState, ElementsOfEveryWindowAreFoundByName)
{
    GameState s;
    // A bare name is searched in the main window first and then elsewhere, while a TFormN prefix
    // limits the search to that window. A window lacking the element, an unknown window or an
    // attribute suffix gives null.
    const struct {
        const char* name;
        const Element* element;
    } cases[] = {
        {"Gauge2", &s.cargo.truckLoad},
        {"TForm1.Gauge2", &s.cargo.truckLoad},
        {"Label6", s.elements.find("Label6")},  // the main window's, not the price list's
        {"TForm2.Label6", &s.priceList.peatPercent},
        {"Label17", &s.priceList.orePercent},  // only the price list has one
        {"Edit1", &s.priceList.goldPrice},
        {"TForm2.Edit1", &s.priceList.goldPrice},
        {"TForm2", &s.priceList.priceListWindow},
        {"TForm1", &s.priceList.mainWindow},
        {"TForm1.Edit1", nullptr},
        {"TForm3.Edit1", nullptr},
        {"TForm3", &s.cheats.cheatWindow},
        {"TForm3.Button18", &s.cheats.capacityButton},
        {"TForm4.Memo1", &s.balloon.balloonText},
        {"TForm5", nullptr},
        {"Gauge2.max", nullptr},
    };
    // Guards against the Label6 row passing only because both sides are null.
    ASSERT_NE(s.elements.find("Label6"), nullptr);
    for (const auto& c : cases)
        EXPECT_EQ(s.findElement(c.name), c.element) << c.name;
}

// Only "TForm" followed by digits and then a dot counts as a window prefix, and the split is made
// at that first dot; anything else leaves the whole name as the element.
TEST(GameState, WindowPrefixesAreSplitOffNames)
{
    const struct {
        std::string_view name, window, element;
    } cases[] = {
        {"TForm2.Edit1", "TForm2", "Edit1"},
        {"TForm12.Label6.x", "TForm12", "Label6.x"},
        {"TForm2", "", "TForm2"},
        {"TForm.Edit1", "", "TForm.Edit1"},
        {"TForm2x.Edit1", "", "TForm2x.Edit1"},
        {"Gauge2.max", "", "Gauge2.max"},
    };
    for (const auto& c : cases) {
        const WindowName split = splitWindowName(c.name);
        EXPECT_EQ(split.window, c.window) << c.name;
        EXPECT_EQ(split.element, c.element) << c.name;
    }
}

TEST(GameState, EveryElementHasAPositionAndASizeThatTheFrontEndSeesChange)
{
    GameState s;
    // A label, a panel and a whole window all take the same four position and size attributes.
    for (Element* element : std::initializer_list<Element*>{
             &s.finance.money, &s.settings.bottomPanel, &s.priceList.priceListWindow}) {
        for (const char* attr : {"left", "top", "width", "height"}) {
            const std::uint32_t before = element->revision();
            ASSERT_TRUE(writeAttribute(*element, attr, "41")) << element->name() << attr;
            // A real change bumps the revision by one, and writing the same value again leaves it
            // alone, so the front end redraws only on change.
            EXPECT_EQ(element->revision(), before + 1) << element->name() << attr;
            ASSERT_TRUE(writeAttribute(*element, attr, "41"));
            EXPECT_EQ(element->revision(), before + 1) << "unchanged: " << attr;
            std::string out;
            ASSERT_TRUE(readAttribute(*element, attr, out));
            EXPECT_EQ(out, "41") << element->name() << attr;
            // Text with an inner space is refused even though it holds only digits.
            EXPECT_THROW(writeAttribute(*element, attr, "4 1"), std::invalid_argument);
        }
    }
    // The expanded flag of the tab panel is the panel's height.
    EXPECT_EQ(readValue(*s.findValue("BottomPanelExpanded")), "41");
    std::string out;
    // An unknown attribute, or one the element cannot write such as colour on money, is reported
    // by false rather than by throwing.
    EXPECT_FALSE(readAttribute(s.settings.bottomPanel, "depth", out));
    EXPECT_FALSE(writeAttribute(s.finance.money, "colour", "1"));
}
