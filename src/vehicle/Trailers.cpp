#include "vehicle/Trailers.h"

#include <array>

#include "app/Game.h"
#include "state/Number.h"
#include "ui/Settings.h"
#include "vehicle/MapPlaces.h"
#include "vehicle/Movement.h"

namespace vehicle {
namespace {

constexpr const char* kTrailerTable = "Tarvik\\data\\Pripvozidla.ini";
constexpr const char* kTipper = "Korba";
constexpr const char* kTanker = "Cisterna";
constexpr const char* kArmouredCar = "Pancéřovaný vůz";

struct CanCarry {
    state::Element state::GameState::*value;
    state::Picture state::GameState::*mark;
};

// The ten answers in the order of a trailer's block, each with its mark on the map.
constexpr std::array<CanCarry, 10> kCanCarry{{
    {&state::GameState::canCarryGold, &state::GameState::goldMark},
    {&state::GameState::canCarrySilver, &state::GameState::silverMark},
    {&state::GameState::canCarryBauxite, &state::GameState::bauxiteMark},
    {&state::GameState::canCarryIron, &state::GameState::ironMark},
    {&state::GameState::canCarryCoal, &state::GameState::coalMark},
    {&state::GameState::canCarrySlag, &state::GameState::slagMark},
    {&state::GameState::canCarryJewellery, &state::GameState::jewelleryMark},
    {&state::GameState::canCarryAluminium, &state::GameState::aluminiumMark},
    {&state::GameState::canCarryMetalProducts, &state::GameState::metalProductsMark},
    {&state::GameState::canCarryWater, &state::GameState::waterMark},
}};

// The parked trailers: the attached one is not at its place, the bought ones are.
void arrangeParkedTrailers(state::GameState& s)
{
    const std::string& attached = s.trailerType.caption();
    s.tipperPicture.setVisible(attached != kTipper);
    s.tankerPicture.setVisible(attached != kTanker && s.tankerOnOffer.is("0"));
    s.armouredCarPicture.setVisible(attached != kArmouredCar && s.armouredCarOnOffer.is("0"));
}

void showMarks(app::Game& game)
{
    state::GameState& s = game.state();
    for (const auto& [answer, file] :
         {std::pair{"Ne", "pozor.ico"}, std::pair{"Postih", "pozor2.ico"},
          std::pair{"Ano", "nic.ico"}}) {
        if (!game.pictureExists(file))
            continue;
        for (const CanCarry& c : kCanCarry)
            if ((s.*c.value).is(answer))
                game.loadPicture(s.*c.mark, file);
    }
}

// A row of the conversion table: source unit, target unit, kind word, divisor, multiplier.
struct ConversionRow {
    bool matches = false;
    std::int32_t divisor = 0;
    std::int32_t multiplier = 0;
};

ConversionRow conversionRow(const state::GameState& s, std::size_t i)
{
    const auto& lines = s.conversionTable.lines();
    ConversionRow row;
    if (lines[i] != s.previousCargoUnit || lines[i + 1] != s.cargoUnit ||
        lines[i + 2] != s.conversionTrailerType)
        return row;
    // A row with a divisor that is not a positive number is never used.
    if (!state::tryParseNumber(lines[i + 3], row.divisor) ||
        !state::tryParseNumber(lines[i + 4], row.multiplier) || row.divisor <= 0)
        return row;
    row.matches = true;
    return row;
}

void showVehicleUpgrades(state::GameState& s, bool shown)
{
    s.vehicleUpgradesBand.setVisible(shown);
    s.vehicleUpgradesCommand.setEnabled(shown);
}

void buyTrailer(app::Game& game, state::Element& offer, state::Element& price)
{
    state::GameState& s = game.state();
    const std::int32_t cost = price.num();
    if (s.money.num() < cost || !offer.is("1"))
        return;
    s.money.addNum(-static_cast<std::int64_t>(cost));
    s.statementNecessaryExpenses.addNum(-static_cast<std::int64_t>(cost));
    offer.setCaption("0");
    ui::selectTab(game, ui::kVehicleTab);
    pridvuz1Click(game);
}

// The empty truck takes the trailer parked where it stands.
bool mayAttach(app::Game& game, PlaceId place, const state::Picture& parked)
{
    const state::GameState& s = game.state();
    return s.trailerSwapLatch == 0 && s.cargoAmount.value() == 0 && truckAt(game, place) &&
           parked.visible();
}

}  // namespace

void loadTrailerTable(app::Game& game)
{
    std::vector<std::string> table;
    if (game.readLines(kTrailerTable, table))
        game.state().trailerTable.setLines(std::move(table));
}

void pridvuz1Click(app::Game& game)
{
    state::GameState& s = game.state();
    arrangeParkedTrailers(s);
    loadTrailerTable(game);
    const std::vector<std::string>& lines = s.trailerTable.lines();
    for (std::size_t i = 0; i + 12 < lines.size(); ++i) {
        if (lines[i] != "<>" || lines[i + 1] != "SEZNAM" || lines[i + 2] != s.trailerType.caption())
            continue;
        for (std::size_t k = 0; k < kCanCarry.size(); ++k)
            (s.*kCanCarry[k].value).setCaption(lines[i + 3 + k]);
        arrangeParkedTrailers(s);
        showMarks(game);
        return;
    }
}

void trailerSwap(app::Game& game)
{
    state::GameState& s = game.state();
    // The tipper body's capacity was kept in StoredCapacity by the step just before.
    const int left = s.truckX.left();
    if (left != kPlaces[kTipperPlace].left && left != kPlaces[kArmouredCarPlace].left &&
        left != kPlaces[kTankerPlace].left)
        s.trailerSwapLatch = 0;
    if (mayAttach(game, kTipperPlace, s.tipperPicture)) {
        s.trailerLoadFactor.setCaption("0");
        s.cargoUnit = "Tun";
        s.cargoCapacity.setMax(s.storedCapacity.num());
        s.trailerType.setCaption(kTipper);
        Blokovac11Click(game);
        pridvuz1Click(game);
    }
    if (mayAttach(game, kArmouredCarPlace, s.armouredCarPicture)) {
        s.trailerLoadFactor.setCaption("4");
        s.cargoCapacity.setMax(s.storedCapacity.num());
        s.conversionTrailerType = kArmouredCar;
        s.previousCargoUnit = "Tun";
        s.cargoUnit = "Kusů";
        Prevod1Click(game);
        s.trailerType.setCaption(kArmouredCar);
        Blokovac11Click(game);
        pridvuz1Click(game);
    }
    if (mayAttach(game, kTankerPlace, s.tankerPicture)) {
        s.trailerLoadFactor.setCaption("1");
        s.cargoCapacity.setMax(s.storedCapacity.num());
        s.conversionTrailerType = "cisterna";
        s.cargoUnit = "Litrů";
        s.trailerType.setCaption(kTanker);
        Blokovac11Click(game);
        pridvuz1Click(game);
    }
}

void Prevod1Click(app::Game& game)
{
    state::GameState& s = game.state();
    const std::size_t rows = s.conversionTable.lines().size();
    // Every other attach converts back; the scan runs over the whole table.
    if (s.trailerSwapLatch == 0 && s.conversionActive == 1) {
        for (std::size_t i = 0; i + 4 < rows; ++i) {
            const ConversionRow row = conversionRow(s, i);
            if (!row.matches)
                continue;
            s.trailerSwapLatch = 1;
            s.conversionActive = 0;
            std::swap(s.previousCargoUnit, s.cargoUnit);
            s.cargoCapacity.setMax(static_cast<std::int64_t>(row.multiplier) *
                                   s.cargoCapacity.max());
            s.cargoCapacity.setMax(s.cargoCapacity.max() / row.divisor);
            showVehicleUpgrades(s, true);
            if (s.storedCapacity.num() > s.cargoCapacity.max())
                s.cargoCapacity.setMax(s.storedCapacity.num());
        }
    }
    if (s.trailerSwapLatch == 0 && s.conversionActive == 0) {
        for (std::size_t i = 0; i + 4 < rows; ++i) {
            const ConversionRow row = conversionRow(s, i);
            if (!row.matches)
                continue;
            s.trailerSwapLatch = 1;
            s.conversionActive = 1;
            s.storedCapacity.setNum(s.cargoCapacity.max());
            showVehicleUpgrades(s, false);
            s.factoryUpgradesBand.setVisible(true);
            s.cargoCapacity.setMax(s.cargoCapacity.max() / row.divisor);
            s.cargoCapacity.setMax(static_cast<std::int64_t>(row.multiplier) *
                                   s.cargoCapacity.max());
        }
    }
}

void Blokovac11Click(app::Game& game)
{
    state::GameState& s = game.state();
    const bool allowed = s.trailerType.is(kTipper) || s.trailerType.is(kArmouredCar);
    s.cheatUpgradesButton.setVisible(allowed);
    showVehicleUpgrades(s, allowed);
}

void Button24Click(app::Game& game)
{
    buyTrailer(game, game.state().tankerOnOffer, game.state().tankerPrice);
}

void Button31Click(app::Game& game)
{
    buyTrailer(game, game.state().armouredCarOnOffer, game.state().armouredCarPrice);
}

void Label233Click(app::Game& game)
{
    state::GameState& s = game.state();
    s.vehicleTab.setCaption("Přípojné vo&zidlo");
    s.vehicleTab.setImageIndex(11);
    s.vehicleGroup.setVisible(false);
    s.trailerGroup.setVisible(true);
}

void Panel14Click(app::Game& game)
{
    state::GameState& s = game.state();
    s.vehicleTab.setCaption("Vo&zidlo");
    s.vehicleTab.setImageIndex(0);
    s.trailerGroup.setVisible(false);
    s.vehicleGroup.setVisible(true);
}

void vozlpripvoz1Click(app::Game& game)
{
    if (!game.state().vehicleGroup.visible())
        Panel14Click(game);
    else
        Label233Click(game);
}

}  // namespace vehicle
