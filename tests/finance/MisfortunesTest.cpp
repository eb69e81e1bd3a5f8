/*
 * Tests for the road misfortunes (empty tank, broken truck), the court-ordered water and the
 * statement balance. Each test strands a truck on the road with a set amount of money, fires a
 * check directly or through the slow tick Tim21Click, and queues the answer for any yes/no box. It
 * then compares the host's recorded events, where the truck stands, the money and the statement
 * lines. A lost day is checked against a fresh game moved one calendar step. Money kept off the
 * statement must not change, which shows that each payment was booked.
 */
#include <gtest/gtest.h>

#include "app/Tasks.h"
#include "finance/Calendar.h"
#include "finance/Misfortunes.h"
#include "state/ClockState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "support/TestGame.h"

using testing_support::TestGame;

namespace {

// Every misfortune starts with this sound line; the events text has one line per sound or box, and
// the box texts keep "\\n" as a literal backslash-n.
constexpr const char* kSound = "sound Tarvik/Tobchody.WAV\n";
constexpr const char* kNoMoney = "box plain: TarvikII: Nemáte čím zaplatit,\\nmusíte se o to "
                                 "postarat sám,\\nztrácíte s tímto jeden den!\n";
// The offer's price is 495, so the tests use 495 and 494 as the two sides of the limit.
constexpr const char* kFuelOffer =
    "box yesno: Benzínka Chemopetrol: Neboť Vám došel benzín, dovolujeme si\\nVám nabídnout za "
    "velmi příznivou cenu\\n15 litrů benzínu. Naše příznivá cena je:\\n11Kč * 15 * 3 = 165 * 3 = "
    "495 Kč\\n\\n11Kč je normální cena benzínu u nás\\n15   je počet litrů\\n3    je taková malá "
    "přirážka za přivezení benzínu k Vám. Berete?\n";
constexpr const char* kFuelRefused = "box plain: TarvikII: Raději si auto k Vám dotlačím sám,\\n"
                                     "děkuji za laskavou nabídku.\\nS autem jste se lopotil celý "
                                     "den.\n";
constexpr const char* kTowingOffer =
    "box yesno: Opravna aut Kolomaz: Vzhledem k tomu, že Vám vyplivlo\\nauto,tak si vám "
    "dovolujeme nabídlout\\nnaši odtahovou službu. Jen za\\n700Kč Vás odvezeme k nám, kde "
    "si\\nmůžete nechat opravit svůj vůz. \\nBerete?\n";
constexpr const char* kTowingRefused = "box plain: TarvikII: Děkuji za nabídku, ale\\nraději se o "
                                       "to postarám sám.\\nZtrácíte s tímto jeden den!\n";

// The defaulted == lets EXPECT_EQ compare truck positions directly.
struct Spot {
    int left;
    int top;
    bool operator==(const Spot&) const = default;
};
// The road spot is neither station, so a move to a station shows up as a change of position.
constexpr Spot kRoad{400, 400};
constexpr Spot kServiceStation{23, 272};
constexpr Spot kPetrolStation{79, 272};

Spot truckOf(const state::GameState& s) { return {s.vehicle.truck.left(), s.vehicle.truck.top()}; }

// The date as a game shows it; the lost day is compared with one calendar step of a fresh game.
std::string dateOf(const state::GameState& s)
{
    // Both the numeric fields and the shown date caption go into the text, so they must agree for
    // two dates to compare equal.
    return std::to_string(s.clock.day) + "." + std::to_string(s.clock.month) + "." +
           std::to_string(s.clock.year) + " " + s.clock.dateText.caption();
}

// Takes the expected date from the game's own calendar step rather than from a written date, so
// month and year rules need no copy here.
std::string dateAfterOneDay()
{
    TestGame other(false);
    finance::Datum1Click(other.game());
    return dateOf(other.state());
}

// Money that is not on the statement: booking keeps it constant.
std::int64_t unbooked(TestGame& t)
{
    // The fast tick recomputes the statement balance (see the last test), so the difference uses a
    // fresh sum. Example: money 495 with balance 0 gives 495; after the offer money is 0 and
    // balance is -495, which still gives 495.
    app::Tim61Click(t.game());
    const auto& s = t.state();
    return std::int64_t{s.finance.money.num()} - s.statement.statementBalance.num();
}

// A game whose truck stands on the road with an empty tank or a broken engine.
void strand(TestGame& t, std::int32_t money)
{
    // Only money and position are set; each caller empties the tank or breaks the engine itself.
    auto& s = t.state();
    s.finance.money.setNum(money);
    s.vehicle.truck.setLeft(kRoad.left);
    s.vehicle.truck.setTop(kRoad.top);
}

}  // namespace

TEST(Misfortunes, EmptyTankOfferNeedsTheWholePrice)
{
    TestGame t;
    auto& s = t.state();
    // Exactly the price: for this offer the money only has to equal the price, not exceed it.
    strand(t, 495);
    s.vehicle.fuelTank.setValue(0);
    const std::int64_t before = unbooked(t);
    // The queued answer is used by the yes/no box that the check opens.
    t.host().queueAnswer(core::Answer::Yes);
    finance::prazdnanadrz1Click(t.game());
    EXPECT_EQ(t.events(), std::string(kSound) + kFuelOffer);
    EXPECT_EQ(s.vehicle.fuelTank.value(), 15);
    EXPECT_EQ(truckOf(s), kRoad) << "the fuel is brought to the truck";
    EXPECT_EQ(s.finance.money.caption(), "0");
    EXPECT_EQ(s.statement.statementFuel.caption(), "-495");
    EXPECT_EQ(unbooked(t), before);
    // A paid offer clears the guard straight away.
    EXPECT_FALSE(t.game().emptyTankGuard);

    // 494 Kč: no offer, a day pushing the truck to the petrol station, once.
    TestGame poor;
    auto& p = poor.state();
    // One crown short of the price, so the offer is skipped and the day is lost.
    strand(poor, 494);
    p.vehicle.fuelTank.setValue(0);
    finance::prazdnanadrz1Click(poor.game());
    EXPECT_EQ(poor.events(), std::string(kSound) + kNoMoney);
    EXPECT_EQ(truckOf(p), kPetrolStation);
    EXPECT_EQ(dateOf(p), dateAfterOneDay());
    EXPECT_EQ(p.finance.money.caption(), "494");
    EXPECT_EQ(p.vehicle.fuelTank.value(), 0);
    // The guard stays while the tank is empty, so the checks that follow bring no box and lose
    // no day; a tank with fuel lets it go, and the next empty tank brings the misfortune again.
    EXPECT_TRUE(poor.game().emptyTankGuard);
    // The slow tick runs the misfortune checks, so twenty passes would repeat the misfortune if
    // the guard let them.
    for (int pass = 0; pass < 20; ++pass)
        app::Tim21Click(poor.game());
    // events() returned the earlier box and now returns nothing, so it hands over only what came
    // after the last call.
    EXPECT_EQ(poor.events(), "");
    EXPECT_EQ(dateOf(p), dateAfterOneDay());
    // Putting fuel in and running the check clears the guard without opening any box.
    p.vehicle.fuelTank.setValue(3);
    finance::prazdnanadrz1Click(poor.game());
    EXPECT_FALSE(poor.game().emptyTankGuard);
    p.vehicle.fuelTank.setValue(0);
    // The slow tick on an empty tank starts the misfortune again.
    app::Tim21Click(poor.game());
    EXPECT_EQ(poor.events(), std::string(kSound) + kNoMoney);
}

TEST(Misfortunes, RefusedFuelCostsADayAtThePetrolStation)
{
    TestGame t;
    auto& s = t.state();
    // Enough money for the offer, so the offer box appears and only the refusal costs the day.
    strand(t, 1000);
    s.vehicle.fuelTank.setValue(0);
    t.host().queueAnswer(core::Answer::No);
    finance::prazdnanadrz1Click(t.game());
    EXPECT_EQ(t.events(), std::string(kSound) + kFuelOffer + kFuelRefused);
    EXPECT_EQ(truckOf(s), kPetrolStation);
    EXPECT_EQ(dateOf(s), dateAfterOneDay());
    EXPECT_EQ(s.finance.money.caption(), "1000");
    EXPECT_FALSE(t.game().emptyTankGuard);

    // While the misfortune is being handled it does not start again; with fuel it never starts.
    t.game().emptyTankGuard = true;
    finance::prazdnanadrz1Click(t.game());
    t.game().emptyTankGuard = false;
    s.vehicle.fuelTank.setValue(1);
    finance::prazdnanadrz1Click(t.game());
    // Both calls are silent: one was blocked by the guard, the other had fuel.
    EXPECT_EQ(t.events(), "");
}

TEST(Misfortunes, BrokenTruckIsTowedOrPushedToTheServiceStation)
{
    TestGame t;
    auto& s = t.state();
    // Exactly the towing price of 700.
    strand(t, 700);
    s.vehicle.technicalState.setValue(0);
    const std::int64_t before = unbooked(t);
    t.host().queueAnswer(core::Answer::Yes);
    finance::rozbitautomobil1Click(t.game());
    EXPECT_EQ(t.events(), std::string(kSound) + kTowingOffer);
    EXPECT_EQ(truckOf(s), kServiceStation);
    EXPECT_EQ(s.finance.money.caption(), "0");
    EXPECT_EQ(s.statement.statementRepairs.caption(), "-700");
    EXPECT_EQ(unbooked(t), before);
    EXPECT_EQ(s.vehicle.technicalState.value(), 0) << "towing repairs nothing";
    // Still the start date in both forms, so accepted towing costs no day.
    EXPECT_EQ(dateOf(s), "1.1.2004 1.1.2004");
    EXPECT_FALSE(t.game().breakdownGuard);

    TestGame refused;
    auto& r = refused.state();
    // Plenty of money, so the day is lost only because of the refusal.
    strand(refused, 5000);
    r.vehicle.technicalState.setValue(0);
    refused.host().queueAnswer(core::Answer::No);
    finance::rozbitautomobil1Click(refused.game());
    EXPECT_EQ(refused.events(), std::string(kSound) + kTowingOffer + kTowingRefused);
    EXPECT_EQ(truckOf(r), kServiceStation);
    EXPECT_EQ(dateOf(r), dateAfterOneDay());
    EXPECT_EQ(r.finance.money.caption(), "5000");
    EXPECT_EQ(r.vehicle.technicalState.value(), 0);
    EXPECT_FALSE(refused.game().breakdownGuard);
}

TEST(Misfortunes, ACompanyThatCannotPayTheTowingIsNeverOfferedItAgain)
{
    TestGame t;
    auto& s = t.state();
    // One crown short of the towing, so the no-money box replaces the offer.
    strand(t, 699);
    s.vehicle.technicalState.setValue(0);
    app::Tim21Click(t.game());
    EXPECT_EQ(t.events(), std::string(kSound) + kNoMoney);
    EXPECT_EQ(truckOf(s), kServiceStation);
    EXPECT_EQ(dateOf(s), dateAfterOneDay());
    EXPECT_TRUE(t.game().breakdownGuard);

    // The guard is still set, so the truck put back on the road with enough money gets no offer
    // and is not moved.
    strand(t, 5000);
    app::Tim21Click(t.game());
    EXPECT_EQ(t.events(), "");
    EXPECT_EQ(truckOf(s), kRoad);
}

TEST(Misfortunes, TheCourtSuppliesWaterAtTheCompanysCost)
{
    TestGame t;
    auto& s = t.state();
    s.finance.money.setNum(1000);
    s.factory.factoryWater.setValue(0);
    const std::int64_t before = unbooked(t);
    app::Tim21Click(t.game());
    EXPECT_EQ(t.events(),
              "sound Tarvik/Varovani.WAV\n"
              "box plain: TarvikII: \\nV továrně došla voda, nedostatečně\\njste pečoval o její "
              "zásoby. Proto\\nbylo nutno vypsat objednávku\\nna 100 litrů vody pro továrnu "
              "a\\ntovárna z Vás soudní pří vysoudila\\nnásledující částku: 1750 Kč. Pokud\\n"
              "nesjednáte nápravu, tato situace\\nse asi bude zřejmě opakovat. Příštědejte pozor "
              "na zásoby vody.\n");
    // The 1750 judgement is taken even though it exceeds the money: 1000 - 1750 = -750.
    EXPECT_EQ(s.finance.money.caption(), "-750");
    EXPECT_EQ(s.factory.factoryWater.value(), 100);
    EXPECT_EQ(s.statement.statementNecessaryExpenses.caption(), "-1750");
    EXPECT_EQ(unbooked(t), before);
}

// Line sums: -110 - 90 - 5000 + 12000 = 6800.
TEST(Statement, BalanceIsTheSumOfTheLinesOnEveryFastTick)
{
    TestGame t(false);
    auto& st = t.state().statement;
    st.statementFuel.setNum(-110);
    st.statementRepairs.setNum(-90);
    st.statementNecessaryExpenses.setNum(-5000);
    st.statementProfit.setNum(12000);
    app::Tim61Click(t.game());
    EXPECT_EQ(st.statementBalance.caption(), "6800");
}
