/*
 * Moves goods between the map's stores and the truck. loadingStep runs the route table of the
 * current haul mode, and for each route evaluateRoute loads one unit at the source and then
 * unloads one at the destination, each only when all its conditions hold. A load's source is kept
 * twice: as a pointer, cargoSourceStore, and as a name caption. noStore and kNoStoreName together
 * stand for a load with no source. Dumping a pile moves the amount, colour, source name and
 * product number into the pile fields, and picking the pile up moves them back. The timer helpers
 * keep an empty truck's captions, its unit and the noStore gauge consistent.
 */
#include "vehicle/Cargo.h"

#include "core/Game.h"
#include "economy/Products.h"
#include "finance/Booking.h"
#include "state/CargoState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/MineState.h"
#include "state/Number.h"
#include "state/ServiceState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "vehicle/Movement.h"

namespace vehicle {
namespace {

// The name meaning "no source". It is written when the truck empties or dumps its load, and it is
// compared by mayLoadFrom, Vyloit1Click and vzithromadu1Click.
constexpr const char* kNoStoreName = "Gauge44";

// Whether the load on the truck came from this route's source.
bool loadFrom(const state::GameState& s, const state::Gauge& source)
{
    // The name test covers loads whose pointer no longer names the store, such as a picked-up
    // pile, whose caption still names its source.
    return s.cargo.cargoSourceStore == &source ||
           s.cargo.cargoSourceName.caption() == source.name();
}

// The truck may take from this source: it is empty, or its load came from here. A load whose
// store is forgotten (picked up from a pile, or loaded from a saved game) still names its
// source, and that name keeps other products off it.
bool mayLoadFrom(const state::GameState& s, const state::Gauge& source)
{
    if (loadFrom(s, source))
        return true;
    // Both parts must hold. A picked-up pile has the noStore pointer but a real name, so every
    // source other than its own refuses it.
    return s.cargo.cargoSourceStore == &s.cargo.noStore && s.cargo.cargoSourceName.is(kNoStoreName);
}

void setEscortNeed(state::GameState& s)
{
    // The escort counts as needed ("1") only for the armoured car. countTowardsRobbery reads this
    // caption and counts nothing while it is "0".
    s.services.securityEscortButton.setCaption(s.vehicle.trailerType.is("Pancéřovaný vůz") ? "1"
                                                                                           : "0");
}

// The number and name of the load follow the cargo gauge's colour.
void nameTheLoad(core::Game& game)
{
    // The colour-to-number click runs first, so the currentProductNumber copied next is read after
    // it. Only then is the number turned into a name.
    economy::produktzbarvynacislo1Click(game);
    game.state().cargo.cargoProductNumber.setNum(game.state().cargo.currentProductNumber);
    economy::cislonaprodukt1Click(game);
}

void load(core::Game& game, const Route& route)
{
    state::GameState& s = game.state();
    state::Gauge& source = route.source(s);
    // Loading needs all of the following: the carry flag "Ano", the output selection the route
    // requires, a source the truck may take from, the truck on the source place, at least one unit
    // there, room on the truck, and the availability label in blue.
    if (!route.canCarry(s).is("Ano") ||
        s.factory.factoryOutputSelection.caption() != route.requiredSelection ||
        !mayLoadFrom(s, source) || !truckAt(game, route.sourcePlace) || source.value() < 1 ||
        s.cargo.truckLoad.value() >= s.cargo.truckLoad.max() ||
        route.availability(s).fontColour() != state::kBlue)
        return;
    setEscortNeed(s);
    // The escort price is a fifth of the route price, by integer division. For example, a price of
    // 47 gives 9.
    s.services.securityEscortPrice.setNum(route.price(s).num() / 5);
    s.cargo.cargoSourceStore = &source;
    s.cargo.cargoSourceName.setCaption(source.name());
    s.cargo.truckLoad.add(1);
    source.add(-1);
    // The load takes the source gauge's colour, and nameTheLoad turns that colour into a product
    // number and name.
    s.cargo.truckLoad.setColour(source.colour());
    nameTheLoad(game);
    economy::produktbarva1Click(game);
}

void unload(core::Game& game, const Route& route)
{
    state::GameState& s = game.state();
    state::Gauge& destination = route.destination(s);
    // Unloading needs all of the following: the carry flag, a load from this route's source, the
    // truck on the destination place, at least one unit on board, factory water of at least 1, and
    // room at the destination.
    if (!route.canCarry(s).is("Ano") || !loadFrom(s, route.source(s)) ||
        !truckAt(game, route.destinationPlace) || s.cargo.truckLoad.value() <= 0 ||
        s.factory.factoryWater.value() < 1 || destination.value() >= destination.max())
        return;
    s.cargo.truckLoad.add(-1);
    destination.add(1);
    const std::int64_t price = route.price(s).num();
    const std::int64_t percent = route.percent(s).num();
    // Each unloaded unit is booked with the route's price and percent. The export frequency then
    // grows by a random draw made with the route's exportRange.
    finance::bookDelivery(s, price, percent);
    route.exportFrequency(s).add(game.random()(route.exportRange));
    // When the last unit leaves, the truck becomes empty again: noStore pointer, black colour and
    // the no-source name. From that state mayLoadFrom accepts any source.
    if (s.cargo.truckLoad.value() == 0) {
        setEscortNeed(s);
        s.cargo.cargoSourceStore = &s.cargo.noStore;
        s.cargo.truckLoad.setColour(state::kBlack);
        s.cargo.cargoSourceName.setCaption(kNoStoreName);
        nameTheLoad(game);
    }
}

template <std::size_t N>
void evaluateAll(core::Game& game, const std::array<Route, N>& routes)
{
    for (const Route& route : routes)
        evaluateRoute(game, route);
}

}  // namespace

void evaluateRoute(core::Game& game, const Route& route)
{
    // The trailer at the time of evaluation is recorded. The dump copies it to the pile, and a
    // pile taken with another trailer cannot be picked up.
    game.state().cargo.loadTrailerType = game.state().vehicle.trailerType.caption();
    load(game, route);
    // Each call moves at most one unit in and one unit out, loading first.
    unload(game, route);
}

void loadingStep(core::Game& game)
{
    state::GameState& s = game.state();
    // Index 0 runs the ore routes, 1 the peat routes and 2 the final-product routes. Any other
    // index moves nothing.
    switch (s.vehicle.haulMode.index()) {
    case 0:
        // The coal mine and the well are always available while their routes run.
        evaluateRoute(game, kOreRoutes[0]);
        evaluateRoute(game, kOreRoutes[1]);
        evaluateRoute(game, kOreRoutes[2]);
        evaluateRoute(game, kOreRoutes[3]);
        // Each label is blue only around its own route's call and grey otherwise, so no other
        // route sees it blue.
        s.mines.coalMineLabelColour.setFontColour(state::kBlue);
        evaluateRoute(game, kOreRoutes[4]);
        s.mines.coalMineLabelColour.setFontColour(state::kGrey);
        s.mines.wellLabelColour.setFontColour(state::kBlue);
        evaluateRoute(game, kOreRoutes[5]);
        s.mines.wellLabelColour.setFontColour(state::kGrey);
        break;
    case 1: evaluateAll(game, kPeatRoutes); break;
    case 2: {
        // All five final-product captions are blue for the whole table and turn black once it has
        // run.
        state::Element* captions[] = {&s.view.slagCaption, &s.view.goldJewelleryCaption,
                                      &s.view.silverJewelleryCaption, &s.view.aluminiumCaption,
                                      &s.view.metalProductsCaption};
        for (state::Element* caption : captions)
            caption->setFontColour(state::kBlue);
        evaluateAll(game, kFinalRoutes);
        for (state::Element* caption : captions)
            caption->setFontColour(state::kBlack);
        break;
    }
    default: break;
    }
}

void Vyloit1Click(core::Game& game)
{
    state::GameState& s = game.state();
    // A new game's pile names no store yet, just as one picked up again.
    const bool noPileSource =
        s.cargo.pileSourceName.is(kNoStoreName) || s.cargo.pileSourceName.is("Label291");
    // A dump needs no pile already on the map, at least one unit on the truck, and a pile source
    // name that is free.
    if (s.cargo.dumpedPile.visible() || s.cargo.truckLoad.value() < 1 || !noPileSource)
        return;
    state::Gauge& pile = s.cargo.dumpedPile;
    pile.setVisible(true);
    // The pile copies the truck's capacity, amount, colour and corner. vzithromadu1Click later
    // requires the truck to stand exactly on that corner.
    pile.setMax(s.cargo.truckLoad.max());
    pile.setValue(s.cargo.truckLoad.value());
    pile.setColour(s.cargo.truckLoad.colour());
    pile.setLeft(s.vehicle.truck.left());
    pile.setTop(s.vehicle.truck.top());
    s.cargo.pileSourceName.setCaption(s.cargo.cargoSourceName.caption());
    // The truck is left empty in every field that loading checks: the no-source name, zero load,
    // the noStore pointer, black, and the product number kNothing.
    s.cargo.cargoSourceName.setCaption(kNoStoreName);
    s.cargo.truckLoad.setValue(0);
    s.cargo.pileTrailerType = s.cargo.loadTrailerType;
    s.cargo.previousCargoProductNumber.setCaption(s.cargo.cargoProductNumber.caption());
    s.cargo.cargoSourceStore = &s.cargo.noStore;
    s.cargo.truckLoad.setColour(state::kBlack);
    s.cargo.cargoProductNumber.setNum(economy::kNothing);
    economy::cislonaprodukt1Click(game);
}

void vzithromadu1Click(core::Game& game)
{
    state::GameState& s = game.state();
    state::Gauge& pile = s.cargo.dumpedPile;
    // Pick-up needs a visible pile, an empty truck exactly on the pile's corner, the no-source
    // name, and the same trailer as when the pile was dumped.
    if (!pile.visible() || s.cargo.truckLoad.value() != 0 ||
        s.vehicle.truck.left() != pile.left() || s.vehicle.truck.top() != pile.top() ||
        !s.cargo.cargoSourceName.is(kNoStoreName) ||
        s.cargo.loadTrailerType != s.cargo.pileTrailerType)
        return;
    s.cargo.truckLoad.setValue(pile.value());
    s.cargo.truckLoad.setColour(pile.colour());
    pile.setValue(0);
    pile.setVisible(false);
    // The pile's source name returns to the truck, so loadFrom again accepts the original source
    // by name.
    s.cargo.cargoSourceName.setCaption(s.cargo.pileSourceName.caption());
    s.cargo.pileSourceName.setCaption(kNoStoreName);
    economy::produktzbarvynacislo1Click(game);
    // The saved number overwrites the caption after the colour click, so cislonaprodukt1Click
    // names the saved product, not the one the colour gives.
    s.cargo.cargoProductNumber.setCaption(s.cargo.previousCargoProductNumber.caption());
    economy::cislonaprodukt1Click(game);
    s.cargo.previousCargoProductNumber.setNum(economy::kNothing);
}

void resetEmptyCargo(core::Game& game)
{
    state::CargoState& c = game.state().cargo;
    // The checks are separate. An empty truck gets the no-source name, the second check then
    // matches it too, and the load is set to zero once more.
    if (c.truckLoad.value() == 0) {
        c.cargoProductName.setCaption("Nic");
        c.cargoProductName.setFontColour(state::kBlack);
        c.cargoSourceName.setCaption("Gauge44");
    }
    if (c.cargoSourceName.is("Gauge44")) {
        c.truckLoad.setValue(0);
        c.cargoProductName.setCaption("Nic");
        c.cargoProductName.setFontColour(state::kBlack);
    }
}

void nameCargoUnit(core::Game& game)
{
    state::GameState& s = game.state();
    // Any other trailer leaves the unit unchanged.
    if (s.vehicle.trailerType.is("Korba"))
        s.cargo.cargoUnit = "Tun";
    else if (s.vehicle.trailerType.is("Cisterna"))
        s.cargo.cargoUnit = "Litrů";
    else if (s.vehicle.trailerType.is("Pancéřovaný vůz"))
        s.cargo.cargoUnit = "Kusů";
}

void emptyNoStore(core::Game& game) { game.state().cargo.noStore.setValue(0); }

void clearEmptyCargo(core::Game& game)
{
    state::GameState& s = game.state();
    // Black is the colour set when the truck empties, when it dumps, and on a robbery, so a black
    // load is set to zero.
    if (s.cargo.truckLoad.colour() == state::kBlack)
        s.cargo.truckLoad.setValue(0);
}

void chooseHaulMode(core::Game& game, const std::string& index)
{
    game.state().vehicle.haulMode.setIndex(state::parseNumber(index));
}

void RudyI1Click(core::Game& game) { game.state().vehicle.haulMode.setIndex(0); }
void RaelinyII1Click(core::Game& game) { game.state().vehicle.haulMode.setIndex(1); }
void Konenprodukty1Click(core::Game& game) { game.state().vehicle.haulMode.setIndex(2); }

}  // namespace vehicle
