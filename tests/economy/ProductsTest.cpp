/*
 * Checks the product catalogue and the click handlers that turn a product number or a truck-load
 * colour into a shown product name, font colour and current number. The catalogue test needs no
 * game. The conversion test uses one and shows which fields each handler leaves unchanged for a
 * key it does not recognise.
 */
#include <gtest/gtest.h>

#include <set>

#include "economy/Products.h"
#include "state/CargoState.h"
#include "support/TestGame.h"

using namespace economy;

TEST(Products, TheCatalogueIsConsistent)
{
    std::set<state::Colour> colours;
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < kProducts.size(); ++i) {
        const Product& p = kProducts[i];
        // Numbers run from 1 with no gaps, matching each entry's position in the catalogue.
        EXPECT_EQ(p.number, static_cast<int>(i) + 1);
        EXPECT_TRUE(colours.insert(p.colour).second) << p.name;
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        // Both lookups must lead back to the same entry, so a duplicate colour or name fails here
        // as well as in the set inserts.
        EXPECT_EQ(productByColour(p.colour)->number, p.number);
        EXPECT_EQ(productByNumber(p.number)->name, p.name);
    }
    // The three greys stay three products.
    EXPECT_EQ(productByColour(0x9F9F9F)->number, 8);
    EXPECT_EQ(productByColour(0xC0C0C0)->number, 2);
    EXPECT_EQ(productByColour(0xE0E0E0)->number, 13);
    EXPECT_EQ(productByNumber(17)->name, "Nic");
    // Number 0, a negative number and an unknown colour each give an empty result rather than an
    // entry.
    EXPECT_FALSE(productByNumber(0));
    EXPECT_FALSE(productByNumber(-3));
    EXPECT_FALSE(productByColour(0x123456));
}

TEST(Products, ConversionsKeepTheirLastResultForUnknownKeys)
{
    testing_support::TestGame t(false);
    auto& s = t.state();
    s.cargo.cargoProductNumber.setCaption("12");
    cislonaprodukt1Click(t.game());
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Rašelinné zlato");
    EXPECT_EQ(s.cargo.cargoProductName.fontColour(), state::product_colour::kGoldPeat);
    // 0 leaves the shown name as it was but still stores 0 as the current number. 99, in contrast,
    // shows "Nic" in black.
    s.cargo.cargoProductNumber.setCaption("0");
    cislonaprodukt1Click(t.game());
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Rašelinné zlato");
    EXPECT_EQ(s.cargo.currentProductNumber, 0);
    s.cargo.cargoProductNumber.setCaption("99");
    cislonaprodukt1Click(t.game());
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Nic");
    EXPECT_EQ(s.cargo.cargoProductName.fontColour(), state::kBlack);

    s.cargo.truckLoad.setColour(state::product_colour::kSilverJewellery);
    produktbarva1Click(t.game());
    produktzbarvynacislo1Click(t.game());
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Stříbrné šperky");
    EXPECT_EQ(s.cargo.currentProductNumber, 8);
    // An unknown colour keeps the last name and number, but the font takes the raw colour.
    s.cargo.truckLoad.setColour(0x123456);
    produktbarva1Click(t.game());
    produktzbarvynacislo1Click(t.game());
    EXPECT_EQ(s.cargo.cargoProductName.caption(), "Stříbrné šperky");
    EXPECT_EQ(s.cargo.cargoProductName.fontColour(), 0x123456);
    EXPECT_EQ(s.cargo.currentProductNumber, 8);
    // Only the colour-to-number step runs here, and black yields kNothing.
    s.cargo.truckLoad.setColour(state::kBlack);
    produktzbarvynacislo1Click(t.game());
    EXPECT_EQ(s.cargo.currentProductNumber, kNothing);
}
