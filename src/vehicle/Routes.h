/*
 * Describes every haul connection as constant data. Each Route names a cargo and, through plain
 * function pointers into the game state, says whether it may be carried, where it comes from and
 * goes to, what it is priced at and which export gauge it uses. Three tables group the routes by
 * haul mode: mine ores, peat ores and the factory's final products, with the ore table in
 * evaluation order. The fields are captureless lambdas produced by two local macros, which are
 * undefined at the end so that includers cannot use them. Nothing here holds state; the functions
 * act on whichever GameState the caller passes.
 */
#pragma once

#include <array>
#include <string_view>

#include "state/CargoState.h"
#include "state/ExportState.h"
#include "state/FactoryState.h"
#include "state/GameState.h"
#include "state/MineState.h"
#include "state/PriceListState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "vehicle/MapPlaces.h"

namespace vehicle {

// One source-to-destination connection of the haul, with what it pays.
struct Route {
    // Readable cargo name such as "gold ore". It is a string_view into a literal, so the tables
    // can stay constexpr.
    std::string_view product;
    // The truck's answer for this cargo. Ore and peat of the same metal share one answer, and both
    // jewelleries read canCarryJewellery.
    state::Element& (*canCarry)(state::GameState&);
    // Gauge holding the stock waiting at the source: a mine stock or the well for modes 0 and 1,
    // and a factory stock for mode 2.
    state::Gauge& (*source)(state::GameState&);
    // Map place of the source. Every final-product route starts at kFactory.
    PlaceId sourcePlace;
    // The source is available while this caption is blue.
    state::Element& (*availability)(state::GameState&);
    // Gauge that receives the delivery: a factory stock for ores and peat, and cargo.noStore for
    // every final product.
    state::Gauge& (*destination)(state::GameState&);
    // Map place of the destination: kFactory for ores and peat, and the dump or a town place for
    // final products.
    PlaceId destinationPlace;
    // Price element of the metal or product. Peat routes reuse the ore's price and differ from the
    // ore routes in percent and stock.
    state::Element& (*price)(state::GameState&);
    // Percentage used with the price: peatPercent on the four peat routes and orePercent on all
    // the others, final products included.
    state::Element& (*percent)(state::GameState&);
    // Export-frequency gauge of the cargo. The ore and peat routes of one metal point at the same
    // gauge.
    state::Gauge& (*exportFrequency)(state::GameState&);
    // Number kept with each route: 50 on most routes, 55 for water and 35 on every peat route.
    int exportRange;
    // Factory output selection tied to the route. Each text equals an entry of kOutputSelections:
    // kSupplySelection on every ore and peat route, and the matching export entry on each final
    // product.
    std::string_view requiredSelection;
};

// The element a route field names, as a function of the state.
#define ROUTE_ELEMENT(group, member)                                                               \
    [](state::GameState& s) -> state::Element& { return s.group.member; }
// Same as ROUTE_ELEMENT but for gauges. Both macros yield captureless lambdas, which convert to
// the plain function pointers that Route holds.
#define ROUTE_GAUGE(group, member)                                                                 \
    [](state::GameState& s) -> state::Gauge& { return s.group.member; }

// Equals the first entry of kOutputSelections and is shared by all ten ore and peat routes.
inline constexpr std::string_view kSupplySelection = "Dodávka\rsurovin";

// The routes of haul mode 0 (ores), in the order they are evaluated.
inline constexpr std::array<Route, 6> kOreRoutes{{
    {"gold ore", ROUTE_ELEMENT(vehicle, canCarryGold), ROUTE_GAUGE(mines, goldMineStock), kGoldMine,
     ROUTE_ELEMENT(mines, goldMineOwned), ROUTE_GAUGE(factory, factoryGold), kFactory,
     ROUTE_ELEMENT(priceList, goldPrice), ROUTE_ELEMENT(priceList, orePercent),
     ROUTE_GAUGE(exports, goldExportFrequency), 50, kSupplySelection},
    {"silver ore", ROUTE_ELEMENT(vehicle, canCarrySilver), ROUTE_GAUGE(mines, silverMineStock),
     kSilverMine, ROUTE_ELEMENT(mines, silverMineOwned), ROUTE_GAUGE(factory, factorySilver),
     kFactory, ROUTE_ELEMENT(priceList, silverPrice), ROUTE_ELEMENT(priceList, orePercent),
     ROUTE_GAUGE(exports, silverExportFrequency), 50, kSupplySelection},
    {"bauxite", ROUTE_ELEMENT(vehicle, canCarryBauxite), ROUTE_GAUGE(mines, bauxiteMineStock),
     kBauxiteMine, ROUTE_ELEMENT(mines, bauxiteMineOwned), ROUTE_GAUGE(factory, factoryBauxite),
     kFactory, ROUTE_ELEMENT(priceList, bauxitePrice), ROUTE_ELEMENT(priceList, orePercent),
     ROUTE_GAUGE(exports, bauxiteExportFrequency), 50, kSupplySelection},
    {"iron ore", ROUTE_ELEMENT(vehicle, canCarryIron), ROUTE_GAUGE(mines, ironMineStock), kIronMine,
     ROUTE_ELEMENT(mines, ironMineOwned), ROUTE_GAUGE(factory, factoryIron), kFactory,
     ROUTE_ELEMENT(priceList, ironPrice), ROUTE_ELEMENT(priceList, orePercent),
     ROUTE_GAUGE(exports, ironExportFrequency), 50, kSupplySelection},
    {"coal", ROUTE_ELEMENT(vehicle, canCarryCoal), ROUTE_GAUGE(mines, coalMineStock), kCoalMine,
     ROUTE_ELEMENT(mines, coalMineLabelColour), ROUTE_GAUGE(factory, factoryCoal), kFactory,
     ROUTE_ELEMENT(priceList, coalPrice), ROUTE_ELEMENT(priceList, orePercent),
     ROUTE_GAUGE(exports, coalExportFrequency), 50, kSupplySelection},
    {"water", ROUTE_ELEMENT(vehicle, canCarryWater), ROUTE_GAUGE(mines, wellWater), kWell,
     ROUTE_ELEMENT(mines, wellLabelColour), ROUTE_GAUGE(factory, factoryWater), kFactory,
     ROUTE_ELEMENT(priceList, waterPrice), ROUTE_ELEMENT(priceList, orePercent),
     ROUTE_GAUGE(exports, waterExportFrequency), 55, kSupplySelection},
}};

// Haul mode 1: the peat ores, paid at the peat percentage.
inline constexpr std::array<Route, 4> kPeatRoutes{{
    {"peat gold", ROUTE_ELEMENT(vehicle, canCarryGold), ROUTE_GAUGE(mines, goldPeatMineStock),
     kGoldMine, ROUTE_ELEMENT(mines, goldMineOwned), ROUTE_GAUGE(factory, factoryGoldPeat),
     kFactory, ROUTE_ELEMENT(priceList, goldPrice), ROUTE_ELEMENT(priceList, peatPercent),
     ROUTE_GAUGE(exports, goldExportFrequency), 35, kSupplySelection},
    {"peat silver", ROUTE_ELEMENT(vehicle, canCarrySilver), ROUTE_GAUGE(mines, silverPeatMineStock),
     kSilverMine, ROUTE_ELEMENT(mines, silverMineOwned), ROUTE_GAUGE(factory, factorySilverPeat),
     kFactory, ROUTE_ELEMENT(priceList, silverPrice), ROUTE_ELEMENT(priceList, peatPercent),
     ROUTE_GAUGE(exports, silverExportFrequency), 35, kSupplySelection},
    {"lower-quality bauxite", ROUTE_ELEMENT(vehicle, canCarryBauxite),
     ROUTE_GAUGE(mines, bauxitePeatMineStock), kBauxiteMine, ROUTE_ELEMENT(mines, bauxiteMineOwned),
     ROUTE_GAUGE(factory, factoryBauxitePeat), kFactory, ROUTE_ELEMENT(priceList, bauxitePrice),
     ROUTE_ELEMENT(priceList, peatPercent), ROUTE_GAUGE(exports, bauxiteExportFrequency), 35,
     kSupplySelection},
    {"peat iron", ROUTE_ELEMENT(vehicle, canCarryIron), ROUTE_GAUGE(mines, ironPeatMineStock),
     kIronMine, ROUTE_ELEMENT(mines, ironMineOwned), ROUTE_GAUGE(factory, factoryIronPeat),
     kFactory, ROUTE_ELEMENT(priceList, ironPrice), ROUTE_ELEMENT(priceList, peatPercent),
     ROUTE_GAUGE(exports, ironExportFrequency), 35, kSupplySelection},
}};

// Haul mode 2: the factory's final products, sold where they are delivered.
inline constexpr std::array<Route, 5> kFinalRoutes{{
    {"slag and waste", ROUTE_ELEMENT(vehicle, canCarrySlag), ROUTE_GAUGE(factory, factorySlag),
     kFactory, ROUTE_ELEMENT(view, slagCaption), ROUTE_GAUGE(cargo, noStore), kDump,
     ROUTE_ELEMENT(priceList, slagPrice), ROUTE_ELEMENT(priceList, orePercent),
     ROUTE_GAUGE(exports, slagExportFrequency), 50, "Vývoz\rstrusky"},
    {"gold jewellery", ROUTE_ELEMENT(vehicle, canCarryJewellery),
     ROUTE_GAUGE(factory, factoryGoldJewellery), kFactory,
     ROUTE_ELEMENT(view, goldJewelleryCaption), ROUTE_GAUGE(cargo, noStore), kTownJewellery,
     ROUTE_ELEMENT(priceList, goldJewelleryPrice), ROUTE_ELEMENT(priceList, orePercent),
     ROUTE_GAUGE(exports, goldJewelleryExportFrequency), 50, "Vývoz\rzlatých\ršperků"},
    {"silver jewellery", ROUTE_ELEMENT(vehicle, canCarryJewellery),
     ROUTE_GAUGE(factory, factorySilverJewellery), kFactory,
     ROUTE_ELEMENT(view, silverJewelleryCaption), ROUTE_GAUGE(cargo, noStore), kTownJewellery,
     ROUTE_ELEMENT(priceList, silverJewelleryPrice), ROUTE_ELEMENT(priceList, orePercent),
     ROUTE_GAUGE(exports, silverJewelleryExportFrequency), 50, "Vývoz\rstříbrn.\ršperků"},
    {"pure aluminium", ROUTE_ELEMENT(vehicle, canCarryAluminium),
     ROUTE_GAUGE(factory, factoryAluminium), kFactory, ROUTE_ELEMENT(view, aluminiumCaption),
     ROUTE_GAUGE(cargo, noStore), kTownAluminium, ROUTE_ELEMENT(priceList, aluminiumPrice),
     ROUTE_ELEMENT(priceList, orePercent), ROUTE_GAUGE(exports, aluminiumExportFrequency), 50,
     "Vývoz\rhliníku"},
    {"metallurgical products", ROUTE_ELEMENT(vehicle, canCarryMetalProducts),
     ROUTE_GAUGE(factory, factoryMetalProducts), kFactory,
     ROUTE_ELEMENT(view, metalProductsCaption), ROUTE_GAUGE(cargo, noStore), kTownMetalProducts,
     ROUTE_ELEMENT(priceList, metalProductsPrice), ROUTE_ELEMENT(priceList, orePercent),
     ROUTE_GAUGE(exports, metalProductsExportFrequency), 50, "Vývoz\rhutnick.\rvýrobků"},
}};

#undef ROUTE_ELEMENT
#undef ROUTE_GAUGE

}  // namespace vehicle
