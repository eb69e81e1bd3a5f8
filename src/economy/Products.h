#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "state/Colour.h"

namespace core {
class Game;
}

namespace economy {

// Under which haul mode ("Odvážím:") the truck takes a product.
enum class ProductClass { Ores = 0, PeatOres = 1, FinalProducts = 2, None = -1 };

// One of the fifteen products, or "Nic". The colour is the key a load carries.
struct Product {
    int number;
    std::string_view name;
    state::Colour colour;
    ProductClass productClass;
    std::string_view unit;
};

inline constexpr int kNothing = 16;

inline constexpr std::array<Product, 16> kProducts{{
    {1, "Zlato", state::product_colour::kGold, ProductClass::Ores, "Tun"},
    {2, "Stříbro", state::product_colour::kSilver, ProductClass::Ores, "Tun"},
    {3, "Bauxit", state::product_colour::kBauxite, ProductClass::Ores, "Tun"},
    {4, "Železo", state::product_colour::kIron, ProductClass::Ores, "Tun"},
    {5, "Voda", state::product_colour::kWater, ProductClass::Ores, "Litrů"},
    {6, "Uhlí", state::product_colour::kCoal, ProductClass::Ores, "Tun"},
    {7, "Zlaté šperky", state::product_colour::kGoldJewellery, ProductClass::FinalProducts, "Kusů"},
    {8, "Stříbrné šperky", state::product_colour::kSilverJewellery, ProductClass::FinalProducts,
     "Kusů"},
    {9, "Čistý hliník", state::product_colour::kAluminium, ProductClass::FinalProducts, "Tun"},
    {10, "Hutnické výrobky", state::product_colour::kMetalProducts, ProductClass::FinalProducts,
     "Tun"},
    {11, "Struska a odpady", state::product_colour::kSlag, ProductClass::FinalProducts, "Tun"},
    {12, "Rašelinné zlato", state::product_colour::kGoldPeat, ProductClass::PeatOres, "Tun"},
    {13, "Rašelinné stříbro", state::product_colour::kSilverPeat, ProductClass::PeatOres, "Tun"},
    {14, "Méně kvalitní bauxit", state::product_colour::kBauxitePeat, ProductClass::PeatOres,
     "Tun"},
    {15, "Rašelinné železo", state::product_colour::kIronPeat, ProductClass::PeatOres, "Tun"},
    {kNothing, "Nic", state::kBlack, ProductClass::None, ""},
}};

// The row of a product number: 1 to 15, anything above 15 is "Nic"; 0 or less is none.
std::optional<Product> productByNumber(std::int32_t number);
// The row of a colour; a colour not in the table is none.
std::optional<Product> productByColour(state::Colour colour);

// Number to name and colour: CargoProductName from CargoProductNumber.
void cislonaprodukt1Click(core::Game& game);
// Colour to name: CargoProductName from the cargo gauge's colour.
void produktbarva1Click(core::Game& game);
// Colour to number: CurrentProductNumber from the cargo gauge's colour.
void produktzbarvynacislo1Click(core::Game& game);

}  // namespace economy
