/*
 * Manages the truck's trailers: which one is attached, which are bought and parked, what the
 * attached one may carry, and how the armoured car changes the truck's capacity. The trailer table
 * file gives ten answers per trailer type; applyTrailerTable copies them into the vehicle state
 * and showMarks turns them into icons on the map. trailerSwap runs as a periodic step. When the
 * empty truck stands on a parked trailer's place, it sets the load factor, units and capacity,
 * then calls Blokovac11Click and pridvuz1Click to refresh the upgrade band and the parked
 * pictures. trailerSwapLatch and conversionActive allow one conversion per stop and alternate the
 * direction of Prevod1Click; the latch clears only when the truck stands at none of the three
 * places.
 */
#include "vehicle/Trailers.h"

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "finance/Booking.h"
#include "state/CargoState.h"
#include "state/CheatState.h"
#include "state/FinanceState.h"
#include "state/Number.h"
#include "state/StatementState.h"
#include "state/UpgradePriceState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "ui/Tabs.h"
#include "vehicle/MapPlaces.h"
#include "vehicle/Movement.h"

namespace vehicle {
namespace {

// Path passed to game.readLines; the doubled backslashes are escaped separators.
constexpr const char* kTrailerTable = "Tarvik\\data\\Pripvozidla.ini";
constexpr const char* kTipper = "Korba";
constexpr const char* kTanker = "Cisterna";
constexpr const char* kArmouredCar = "Pancéřovaný vůz";

// Pairs a vehicle answer with its map icon as member pointers, so one table serves any GameState.
struct CanCarry {
    state::Element state::VehicleState::*value;
    state::Picture state::ViewState::*mark;
};

// The ten answers in the order of a trailer's block, each with its mark on the map.
constexpr std::array<CanCarry, 10> kCanCarry{{
    {&state::VehicleState::canCarryGold, &state::ViewState::goldMark},
    {&state::VehicleState::canCarrySilver, &state::ViewState::silverMark},
    {&state::VehicleState::canCarryBauxite, &state::ViewState::bauxiteMark},
    {&state::VehicleState::canCarryIron, &state::ViewState::ironMark},
    {&state::VehicleState::canCarryCoal, &state::ViewState::coalMark},
    {&state::VehicleState::canCarrySlag, &state::ViewState::slagMark},
    {&state::VehicleState::canCarryJewellery, &state::ViewState::jewelleryMark},
    {&state::VehicleState::canCarryAluminium, &state::ViewState::aluminiumMark},
    {&state::VehicleState::canCarryMetalProducts, &state::ViewState::metalProductsMark},
    {&state::VehicleState::canCarryWater, &state::ViewState::waterMark},
}};

// The parked trailers: the attached one is not at its place, the bought ones are.
void arrangeParkedTrailers(state::GameState& s)
{
    // A trailer is drawn at its place only while it is not the attached one. The tanker and
    // armoured car also need a "0" offer, which buyTrailer writes on purchase; the tipper needs no
    // purchase.
    const std::string& attached = s.vehicle.trailerType.caption();
    s.view.tipperPicture.setVisible(attached != kTipper);
    s.view.tankerPicture.setVisible(attached != kTanker && s.vehicle.tankerOnOffer.is("0"));
    s.view.armouredCarPicture.setVisible(attached != kArmouredCar &&
                                         s.vehicle.armouredCarOnOffer.is("0"));
}

// Icons are loaded for Ne, Postih and Ano in that order. If an icon file is missing, marks with
// that answer keep their current picture, and a mark whose answer is none of the three is never
// touched.
void showMarks(core::Game& game)
{
    state::GameState& s = game.state();
    for (const auto& [answer, file] :
         {std::pair{"Ne", "pozor.ico"}, std::pair{"Postih", "pozor2.ico"},
          std::pair{"Ano", "nic.ico"}}) {
        if (!game.pictureExists(file))
            continue;
        for (const CanCarry& c : kCanCarry)
            if ((s.vehicle.*c.value).is(answer))
                game.loadPicture(s.view.*c.mark, file);
    }
}

// A row of the conversion table: source unit, target unit, kind word, divisor, multiplier.
struct ConversionRow {
    // Set only when all five lines match and both numbers parse as positive; otherwise the row is
    // ignored.
    bool matches = false;
    std::int32_t divisor = 0;
    std::int32_t multiplier = 0;
};

ConversionRow conversionRow(const state::GameState& s, std::size_t i)
{
    const state::Lines lines = s.view.conversionTable.lines();
    ConversionRow row;
    // A row needs five lines from i, so i + 4 must be a valid index; with 5 lines, only i = 0
    // qualifies. The first three lines must equal, in order, the previous cargo unit, the current
    // cargo unit and the conversion trailer type.
    if (i + 4 >= lines.size() || lines[i] != s.cargo.previousCargoUnit ||
        lines[i + 1] != s.cargo.cargoUnit || lines[i + 2] != s.vehicle.conversionTrailerType)
        return row;
    // Only a row of two positive numbers is used: a broken row never takes capacity away.
    if (!state::tryParseNumber(lines[i + 3], row.divisor) ||
        !state::tryParseNumber(lines[i + 4], row.multiplier) || row.divisor <= 0 ||
        row.multiplier <= 0)
        return row;
    row.matches = true;
    return row;
}

// Runs over every line of the conversion table and applies each matching row; the scan
// position is left at the table's line count.
template <typename Apply>
void scanConversionTable(state::GameState& s, Apply apply)
{
    // Every index is tried, not only multiples of five, so a row may start on any line.
    const std::size_t count = s.view.conversionTable.lines().size();
    for (std::size_t i = 0; i < count; ++i) {
        const ConversionRow row = conversionRow(s, i);
        if (row.matches)
            apply(row);
    }
    s.vehicle.conversionScanIndex = state::wrap32(static_cast<std::int64_t>(count));
}

// Whether a converted capacity fits a gauge; a row whose result does not is skipped.
bool fitsGauge(std::int64_t capacity) { return capacity >= 0 && capacity <= INT32_MAX; }

// Shows the vehicle band of the upgrades tab and enables the command that opens it.
// Vylvozidlo1Click checks that command before it shows the band.
void showVehicleUpgrades(state::GameState& s, bool shown)
{
    s.view.vehicleUpgradesBand.setVisible(shown);
    s.view.vehicleUpgradesCommand.setEnabled(shown);
}

// Pays only when the offer is still "1" and money covers the price. The offer then becomes "0",
// which arrangeParkedTrailers reads as bought, and pridvuz1Click draws the new trailer at its
// place.
void buyTrailer(core::Game& game, state::Element& offer, state::Element& price)
{
    state::GameState& s = game.state();
    // A trailer already bought reads no price, not even a damaged one.
    if (!offer.is("1"))
        return;
    const std::int32_t cost = price.num();
    if (s.finance.money.num() < cost)
        return;
    finance::pay(s, finance::StatementLine::NecessaryExpenses, cost);
    offer.setCaption("0");
    ui::selectTab(game, ui::kVehicleTab);
    pridvuz1Click(game);
}

// The empty truck takes the trailer parked where it stands.
bool mayAttach(core::Game& game, PlaceId place, const state::Picture& parked)
{
    // Only an empty truck at the place attaches. The latch blocks a second attach during the same
    // stop, and the visible picture means the trailer is parked there and not attached.
    const state::GameState& s = game.state();
    return s.vehicle.trailerSwapLatch == 0 && s.cargo.truckLoad.value() == 0 &&
           truckAt(game, place) && parked.visible();
}

}  // namespace

void loadTrailerTable(core::Game& game)
{
    std::vector<std::string> table;
    // If the read fails, the hidden text keeps its previous lines.
    if (game.readLines(kTrailerTable, table))
        game.state().vehicle.trailerTable.setLines(std::move(table));
}

void pridvuz1Click(core::Game& game)
{
    arrangeParkedTrailers(game.state());
    loadTrailerTable(game);
    applyTrailerTable(game);
}

void applyTrailerTable(core::Game& game)
{
    state::GameState& s = game.state();
    const state::Lines lines = s.vehicle.trailerTable.lines();
    // A block is thirteen lines: "<>", "SEZNAM", the trailer type and ten answers, so i + 12 must
    // be a valid index. With exactly 13 lines, only i = 0 is tried.
    for (std::size_t i = 0; i + 12 < lines.size(); ++i) {
        if (lines[i] != "<>" || lines[i + 1] != "SEZNAM" ||
            lines[i + 2] != s.vehicle.trailerType.caption())
            continue;
        // Answers are copied in kCanCarry order, so a block's ten lines must follow that order.
        for (std::size_t k = 0; k < kCanCarry.size(); ++k)
            (s.vehicle.*kCanCarry[k].value).setCaption(lines[i + 3 + k]);
        arrangeParkedTrailers(s);
        showMarks(game);
        // Only the first matching block is applied.
        return;
    }
}

void trailerSwap(core::Game& game)
{
    state::GameState& s = game.state();
    // The tipper body's capacity was kept in StoredCapacity by the step just before.
    const int left = s.vehicle.truck.left();
    // Only the armoured-car path sets the latch, through Prevod1Click. Every path stops repeating
    // anyway, because pridvuz1Click hides the picture of the trailer just attached, and mayAttach
    // needs it visible.
    if (left != kPlaces[kTipperPlace].left && left != kPlaces[kArmouredCarPlace].left &&
        left != kPlaces[kTankerPlace].left)
        s.vehicle.trailerSwapLatch = 0;
    if (mayAttach(game, kTipperPlace, s.view.tipperPicture)) {
        // Load factors: "0" for the tipper, "4" for the armoured car and "1" for the tanker. Each
        // path first restores the maximum from storedCapacity.
        s.vehicle.trailerLoadFactor.setCaption("0");
        s.cargo.cargoUnit = "Tun";
        s.cargo.truckLoad.setMax(s.cargo.storedCapacity.num());
        s.vehicle.trailerType.setCaption(kTipper);
        Blokovac11Click(game);
        pridvuz1Click(game);
    }
    if (mayAttach(game, kArmouredCarPlace, s.view.armouredCarPicture)) {
        s.vehicle.trailerLoadFactor.setCaption("4");
        s.cargo.truckLoad.setMax(s.cargo.storedCapacity.num());
        // These three values are set before Prevod1Click because conversionRow matches rows on
        // exactly them: Tun to Kusů for the armoured car.
        s.vehicle.conversionTrailerType = kArmouredCar;
        s.cargo.previousCargoUnit = "Tun";
        s.cargo.cargoUnit = "Kusů";
        Prevod1Click(game);
        // The caption changes only after the conversion, so pridvuz1Click below reads the armoured
        // car's block of the trailer table.
        s.vehicle.trailerType.setCaption(kArmouredCar);
        Blokovac11Click(game);
        pridvuz1Click(game);
    }
    if (mayAttach(game, kTankerPlace, s.view.tankerPicture)) {
        s.vehicle.trailerLoadFactor.setCaption("1");
        s.cargo.truckLoad.setMax(s.cargo.storedCapacity.num());
        // Lower case, unlike kTanker, because it is compared with the conversion table's lines,
        // not with trailerType.
        s.vehicle.conversionTrailerType = "cisterna";
        s.cargo.cargoUnit = "Litrů";
        s.vehicle.trailerType.setCaption(kTanker);
        Blokovac11Click(game);
        pridvuz1Click(game);
    }
}

void Prevod1Click(core::Game& game)
{
    state::GameState& s = game.state();
    // Every other attach converts back.
    if (s.vehicle.trailerSwapLatch == 0 && s.vehicle.conversionActive == 1) {
        scanConversionTable(s, [&s](const ConversionRow& row) {
            // Converting back multiplies first and then divides: a maximum of 20 with divisor 2
            // and multiplier 3 gives 30. The unit swap makes the next conversion match the reverse
            // row, and setting the latch keeps the second block from running in the same call.
            const std::int64_t capacity =
                std::int64_t{row.multiplier} * s.cargo.truckLoad.max() / row.divisor;
            if (!fitsGauge(capacity))
                return;
            s.vehicle.trailerSwapLatch = 1;
            s.vehicle.conversionActive = 0;
            std::swap(s.cargo.previousCargoUnit, s.cargo.cargoUnit);
            s.cargo.truckLoad.setMax(capacity);
            showVehicleUpgrades(s, true);
            // The restored maximum is never left below the capacity saved before the forward
            // conversion.
            if (s.cargo.storedCapacity.num() > s.cargo.truckLoad.max())
                s.cargo.truckLoad.setMax(s.cargo.storedCapacity.num());
        });
    }
    if (s.vehicle.trailerSwapLatch == 0 && s.vehicle.conversionActive == 0) {
        scanConversionTable(s, [&s](const ConversionRow& row) {
            // Converting forward divides first: a maximum of 30 with divisor 3 and multiplier 2
            // gives 2 × 10 = 20. The old maximum is saved in storedCapacity, and the vehicle band
            // gives way to the factory band while converted.
            const std::int64_t capacity =
                std::int64_t{row.multiplier} * (s.cargo.truckLoad.max() / row.divisor);
            if (!fitsGauge(capacity))
                return;
            s.vehicle.trailerSwapLatch = 1;
            s.vehicle.conversionActive = 1;
            s.cargo.storedCapacity.setNum(s.cargo.truckLoad.max());
            showVehicleUpgrades(s, false);
            s.view.factoryUpgradesBand.setVisible(true);
            s.cargo.truckLoad.setMax(capacity);
        });
    }
}

void Blokovac11Click(core::Game& game)
{
    state::GameState& s = game.state();
    // Only the tipper and the armoured car allow the capacity cheat button and the vehicle
    // upgrades. Any other trailer caption, the tanker included, hides both.
    const bool allowed =
        s.vehicle.trailerType.is(kTipper) || s.vehicle.trailerType.is(kArmouredCar);
    s.cheats.capacityButton.setVisible(allowed);
    showVehicleUpgrades(s, allowed);
}

void Button24Click(core::Game& game)
{
    buyTrailer(game, game.state().vehicle.tankerOnOffer, game.state().upgradePrices.tankerPrice);
}

void Button31Click(core::Game& game)
{
    buyTrailer(game, game.state().vehicle.armouredCarOnOffer,
               game.state().upgradePrices.armouredCarPrice);
}

void Label233Click(core::Game& game)
{
    state::GameState& s = game.state();
    // The caption and image index 11 mark the tab as showing the trailer; Panel14Click puts back
    // "Vo&zidlo" and index 0.
    s.view.vehicleTab.setCaption("Přípojné vo&zidlo");
    s.view.vehicleTab.setImageIndex(11);
    s.view.vehicleGroup.setVisible(false);
    s.view.trailerGroup.setVisible(true);
}

void Panel14Click(core::Game& game)
{
    state::GameState& s = game.state();
    s.view.vehicleTab.setCaption("Vo&zidlo");
    s.view.vehicleTab.setImageIndex(0);
    s.view.trailerGroup.setVisible(false);
    s.view.vehicleGroup.setVisible(true);
}

void vozlpripvoz1Click(core::Game& game)
{
    // The visible group decides the direction, so a second Ctrl+0 undoes the first.
    if (!game.state().view.vehicleGroup.visible())
        Panel14Click(game);
    else
        Label233Click(game);
}

}  // namespace vehicle
