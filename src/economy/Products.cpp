/*
 * Looks up rows of kProducts by number or by colour, and uses them in three handlers that convert
 * among a cargo's number, name and colour. The last names found are kept in the Game, so a failed
 * lookup shows the previous one.
 */
#include "economy/Products.h"

#include "core/Game.h"
#include "state/CargoState.h"

namespace economy {

// The table holds exactly kNothing rows, so "Nic" is both the last row and number 16.
static_assert(kProducts.size() == kNothing);

std::optional<Product> productByNumber(std::int32_t number)
{
    // Any number above 15, such as 99, maps to the final "Nic" row; zero and negative numbers
    // match no row.
    if (number > 15)
        return kProducts.back();
    for (const Product& product : kProducts)
        if (product.number == number)
            return product;
    return std::nullopt;
}

std::optional<Product> productByColour(state::Colour colour)
{
    // The first row with the colour wins; kBlack finds "Nic".
    for (const Product& product : kProducts)
        if (product.colour == colour)
            return product;
    return std::nullopt;
}

void cislonaprodukt1Click(core::Game& game)
{
    state::GameState& s = game.state();
    s.cargo.currentProductNumber = s.cargo.cargoProductNumber.num();
    // A number that matches no row shows again the name of the last successful lookup.
    if (const auto product = productByNumber(s.cargo.currentProductNumber)) {
        game.lastProductNameByNumber = std::string(product->name);
        // The name's colour changes only on a match, but the caption is set either way.
        s.cargo.cargoProductName.setFontColour(product->colour);
    }
    s.cargo.cargoProductName.setCaption(game.lastProductNameByNumber);
}

void produktbarva1Click(core::Game& game)
{
    state::GameState& s = game.state();
    const state::Colour colour = s.cargo.truckLoad.colour();
    // A colour that matches no row shows again this conversion's last name, in that colour.
    if (const auto product = productByColour(colour))
        game.lastProductNameByColour = std::string(product->name);
    s.cargo.cargoProductName.setCaption(game.lastProductNameByColour);
    s.cargo.cargoProductName.setFontColour(colour);
}

void produktzbarvynacislo1Click(core::Game& game)
{
    state::GameState& s = game.state();
    // Without a match, currentProductNumber keeps its previous value.
    if (const auto product = productByColour(s.cargo.truckLoad.colour()))
        s.cargo.currentProductNumber = product->number;
}

}  // namespace economy
