#include "vehicle/Cargo.h"

#include "app/Game.h"
#include "economy/Products.h"
#include "state/Number.h"
#include "vehicle/Movement.h"

namespace vehicle {
namespace {

constexpr const char* kNoStoreName = "Gauge44";

// Whether the load on the truck came from this route's source.
bool loadFrom(const state::GameState& s, const state::Gauge& source)
{
    return s.cargoSourceStore == &source || s.cargoSourceName.caption() == source.name();
}

// The truck may take from this source: it is empty, or its load came from here. A load whose
// store is forgotten (picked up from a pile, or loaded from a saved game) still names its
// source, and that name keeps other products off it.
bool mayLoadFrom(const state::GameState& s, const state::Gauge& source)
{
    if (loadFrom(s, source))
        return true;
    return s.cargoSourceStore == &s.noStore && s.cargoSourceName.is(kNoStoreName);
}

void setEscortNeed(state::GameState& s)
{
    s.securityEscortButton.setCaption(s.trailerType.is("Pancéřovaný vůz") ? "1" : "0");
}

// The number and name of the load follow the cargo gauge's colour.
void nameTheLoad(app::Game& game)
{
    economy::produktzbarvynacislo1Click(game);
    game.state().cargoProductNumber.setNum(game.state().currentProductNumber);
    economy::cislonaprodukt1Click(game);
}

void load(app::Game& game, const Route& route)
{
    state::GameState& s = game.state();
    state::Gauge& source = s.*route.source;
    if (!(s.*route.canCarry).is("Ano") ||
        s.factoryOutputSelection.caption() != route.requiredSelection || !mayLoadFrom(s, source) ||
        !truckAt(game, route.sourcePlace) || source.value() < 1 ||
        s.cargoAmount.value() >= s.cargoCapacity.max() ||
        (s.*route.availability).fontColour() != state::kBlue)
        return;
    setEscortNeed(s);
    s.securityEscortPrice.setNum((s.*route.price).num() / 5);
    s.cargoSourceStore = &source;
    s.cargoSourceName.setCaption(source.name());
    s.cargoAmount.add(1);
    source.add(-1);
    s.cargoAmount.setColour(source.colour());
    nameTheLoad(game);
    economy::produktbarva1Click(game);
}

void unload(app::Game& game, const Route& route)
{
    state::GameState& s = game.state();
    state::Gauge& destination = s.*route.destination;
    if (!(s.*route.canCarry).is("Ano") || !loadFrom(s, s.*route.source) ||
        !truckAt(game, route.destinationPlace) || s.cargoAmount.value() <= 0 ||
        s.factoryWater.value() < 1 || destination.value() >= destination.max())
        return;
    s.cargoAmount.add(-1);
    destination.add(1);
    const std::int64_t price = (s.*route.price).num();
    const std::int64_t percent = (s.*route.percent).num();
    const std::int32_t gain = state::wrap32(price * (percent / 10) / 10);
    s.money.addNum(gain);
    s.monthlyProfitTax.addNum(static_cast<std::int64_t>(s.profitTaxRatePercent.num()) * gain / 10 /
                              10);
    s.statementProfit.addNum(gain);
    if (s.stkEcologicalButton.is("0"))
        s.ecoBonusHaler.addNum(percent == 100 ? price * 3 : price * percent / 10 * 3 / 10);
    (s.*route.exportFrequency).add(game.random()(route.exportRange));
    if (s.cargoAmount.value() == 0) {
        setEscortNeed(s);
        s.cargoSourceStore = &s.noStore;
        s.cargoAmount.setColour(state::kBlack);
        s.cargoSourceName.setCaption(kNoStoreName);
        nameTheLoad(game);
    }
}

template <std::size_t N>
void evaluateAll(app::Game& game, const std::array<Route, N>& routes)
{
    for (const Route& route : routes)
        evaluateRoute(game, route);
}

}  // namespace

void evaluateRoute(app::Game& game, const Route& route)
{
    game.state().loadTrailerType = game.state().trailerType.caption();
    load(game, route);
    unload(game, route);
}

void loadingStep(app::Game& game)
{
    state::GameState& s = game.state();
    switch (s.haulMode.index()) {
    case 0:
        // The coal mine and the well are always available while their routes run.
        evaluateRoute(game, kOreRoutes[0]);
        evaluateRoute(game, kOreRoutes[1]);
        evaluateRoute(game, kOreRoutes[2]);
        evaluateRoute(game, kOreRoutes[3]);
        s.coalMineLabelColour.setFontColour(state::kBlue);
        evaluateRoute(game, kOreRoutes[4]);
        s.coalMineLabelColour.setFontColour(state::kGrey);
        s.wellLabelColour.setFontColour(state::kBlue);
        evaluateRoute(game, kOreRoutes[5]);
        s.wellLabelColour.setFontColour(state::kGrey);
        break;
    case 1: evaluateAll(game, kPeatRoutes); break;
    case 2: {
        state::Element* captions[] = {&s.slagCaption, &s.goldJewelleryCaption,
                                      &s.silverJewelleryCaption, &s.aluminiumCaption,
                                      &s.metalProductsCaption};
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

void Vyloit1Click(app::Game& game)
{
    state::GameState& s = game.state();
    // A new game's pile names no store yet, just as one picked up again.
    const bool noPileSource = s.pileSourceName.is(kNoStoreName) || s.pileSourceName.is("Label291");
    if (s.dumpedPile.visible() || s.cargoAmount.value() < 1 || !noPileSource)
        return;
    state::Gauge& pile = s.dumpedPile;
    pile.setVisible(true);
    pile.setMax(s.cargoCapacity.max());
    pile.setValue(s.cargoAmount.value());
    pile.setColour(s.cargoAmount.colour());
    pile.setLeft(s.truckX.left());
    pile.setTop(s.truckY.top());
    s.pileSourceName.setCaption(s.cargoSourceName.caption());
    s.cargoSourceName.setCaption(kNoStoreName);
    s.cargoAmount.setValue(0);
    s.pileTrailerType = s.loadTrailerType;
    s.previousCargoProductNumber.setCaption(s.cargoProductNumber.caption());
    s.cargoSourceStore = &s.noStore;
    s.cargoAmount.setColour(state::kBlack);
    s.cargoProductNumber.setNum(economy::kNothing);
    economy::cislonaprodukt1Click(game);
}

void vzithromadu1Click(app::Game& game)
{
    state::GameState& s = game.state();
    state::Gauge& pile = s.dumpedPile;
    if (!pile.visible() || s.cargoAmount.value() != 0 || s.truckX.left() != pile.left() ||
        s.truckY.top() != pile.top() || !s.cargoSourceName.is(kNoStoreName) ||
        s.loadTrailerType != s.pileTrailerType)
        return;
    s.cargoAmount.setValue(pile.value());
    s.cargoAmount.setColour(pile.colour());
    pile.setValue(0);
    pile.setVisible(false);
    s.cargoSourceName.setCaption(s.pileSourceName.caption());
    s.pileSourceName.setCaption(kNoStoreName);
    economy::produktzbarvynacislo1Click(game);
    s.cargoProductNumber.setCaption(s.previousCargoProductNumber.caption());
    economy::cislonaprodukt1Click(game);
    s.previousCargoProductNumber.setNum(economy::kNothing);
}

void RudyI1Click(app::Game& game) { game.state().haulMode.setIndex(0); }
void RaelinyII1Click(app::Game& game) { game.state().haulMode.setIndex(1); }
void Konenprodukty1Click(app::Game& game) { game.state().haulMode.setIndex(2); }

}  // namespace vehicle
