#pragma once

#include <array>
#include <string_view>

#include "state/GameState.h"
#include "vehicle/MapPlaces.h"

namespace vehicle {

// One source-to-destination connection of the haul, with what it pays.
struct Route {
    std::string_view product;
    state::Element state::GameState::*canCarry;
    state::Gauge state::GameState::*source;
    PlaceId sourcePlace;
    // The source is available while this caption is blue.
    state::Element state::GameState::*availability;
    state::Gauge state::GameState::*destination;
    PlaceId destinationPlace;
    state::Element state::GameState::*price;
    state::Element state::GameState::*percent;
    state::Gauge state::GameState::*exportFrequency;
    int exportRange;
    std::string_view requiredSelection;
};

using S = state::GameState;

inline constexpr std::string_view kSupplySelection = "Dodávka\rsurovin";

// The routes of haul mode 0 (ores), in the order they are evaluated.
inline constexpr std::array<Route, 6> kOreRoutes{{
    {"gold ore", &S::canCarryGold, &S::goldMineStock, kGoldMine, &S::goldMineOwned, &S::factoryGold,
     kFactory, &S::goldPrice, &S::orePercent, &S::goldExportFrequency, 50, kSupplySelection},
    {"silver ore", &S::canCarrySilver, &S::silverMineStock, kSilverMine, &S::silverMineOwned,
     &S::factorySilver, kFactory, &S::silverPrice, &S::orePercent, &S::silverExportFrequency, 50,
     kSupplySelection},
    {"bauxite", &S::canCarryBauxite, &S::bauxiteMineStock, kBauxiteMine, &S::bauxiteMineOwned,
     &S::factoryBauxite, kFactory, &S::bauxitePrice, &S::orePercent, &S::bauxiteExportFrequency, 50,
     kSupplySelection},
    {"iron ore", &S::canCarryIron, &S::ironMineStock, kIronMine, &S::ironMineOwned, &S::factoryIron,
     kFactory, &S::ironPrice, &S::orePercent, &S::ironExportFrequency, 50, kSupplySelection},
    {"coal", &S::canCarryCoal, &S::coalMineStock, kCoalMine, &S::coalMineLabelColour,
     &S::factoryCoal, kFactory, &S::coalPrice, &S::orePercent, &S::coalExportFrequency, 50,
     kSupplySelection},
    {"water", &S::canCarryWater, &S::wellWater, kWell, &S::wellLabelColour, &S::factoryWater,
     kFactory, &S::waterPrice, &S::orePercent, &S::waterExportFrequency, 55, kSupplySelection},
}};

// Haul mode 1: the peat ores, paid at the peat percentage.
inline constexpr std::array<Route, 4> kPeatRoutes{{
    {"peat gold", &S::canCarryGold, &S::goldPeatMineStock, kGoldMine, &S::goldMineOwned,
     &S::factoryGoldPeat, kFactory, &S::goldPrice, &S::peatPercent, &S::goldExportFrequency, 35,
     kSupplySelection},
    {"peat silver", &S::canCarrySilver, &S::silverPeatMineStock, kSilverMine, &S::silverMineOwned,
     &S::factorySilverPeat, kFactory, &S::silverPrice, &S::peatPercent, &S::silverExportFrequency,
     35, kSupplySelection},
    {"lower-quality bauxite", &S::canCarryBauxite, &S::bauxitePeatMineStock, kBauxiteMine,
     &S::bauxiteMineOwned, &S::factoryBauxitePeat, kFactory, &S::bauxitePrice, &S::peatPercent,
     &S::bauxiteExportFrequency, 35, kSupplySelection},
    {"peat iron", &S::canCarryIron, &S::ironPeatMineStock, kIronMine, &S::ironMineOwned,
     &S::factoryIronPeat, kFactory, &S::ironPrice, &S::peatPercent, &S::ironExportFrequency, 35,
     kSupplySelection},
}};

// Haul mode 2: the factory's final products, sold where they are delivered.
inline constexpr std::array<Route, 5> kFinalRoutes{{
    {"slag and waste", &S::canCarrySlag, &S::factorySlag, kFactory, &S::slagCaption, &S::noStore,
     kDump, &S::slagPrice, &S::orePercent, &S::slagExportFrequency, 50, "Vývoz\rstrusky"},
    {"gold jewellery", &S::canCarryJewellery, &S::factoryGoldJewellery, kFactory,
     &S::goldJewelleryCaption, &S::noStore, kTownJewellery, &S::goldJewelleryPrice, &S::orePercent,
     &S::goldJewelleryExportFrequency, 50, "Vývoz\rzlatých\ršperků"},
    {"silver jewellery", &S::canCarryJewellery, &S::factorySilverJewellery, kFactory,
     &S::silverJewelleryCaption, &S::noStore, kTownJewellery, &S::silverJewelleryPrice,
     &S::orePercent, &S::silverJewelleryExportFrequency, 50, "Vývoz\rstříbrn.\ršperků"},
    {"pure aluminium", &S::canCarryAluminium, &S::factoryAluminium, kFactory, &S::aluminiumCaption,
     &S::noStore, kTownAluminium, &S::aluminiumPrice, &S::orePercent, &S::aluminiumExportFrequency,
     50, "Vývoz\rhliníku"},
    {"metallurgical products", &S::canCarryMetalProducts, &S::factoryMetalProducts, kFactory,
     &S::metalProductsCaption, &S::noStore, kTownMetalProducts, &S::metalProductsPrice,
     &S::orePercent, &S::metalProductsExportFrequency, 50, "Vývoz\rhutnick.\rvýrobků"},
}};

}  // namespace vehicle
