#include "finance/Misfortunes.h"

#include "core/Game.h"
#include "finance/Booking.h"
#include "finance/Calendar.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/VehicleState.h"
#include "vehicle/MapPlaces.h"

namespace finance {
namespace {

constexpr std::int32_t kFuelRescuePrice = 495;
constexpr std::int32_t kFuelRescueLitres = 15;
constexpr std::int32_t kTowingPrice = 700;
constexpr std::int32_t kWaterDelivery = 100;
constexpr std::int32_t kWaterCourtAward = 1750;

constexpr const char* kNoMoney =
    "Nemáte čím zaplatit,\rmusíte se o to postarat sám,\rztrácíte s tímto jeden den!";
constexpr const char* kFuelTitle = "Benzínka Chemopetrol";
constexpr const char* kFuelOffer =
    "Neboť Vám došel benzín, dovolujeme si\rVám nabídnout za velmi příznivou cenu\r15 litrů "
    "benzínu. Naše příznivá cena je:\r11Kč * 15 * 3 = 165 * 3 = 495 Kč\r\r11Kč je normální cena "
    "benzínu u nás\r15   je počet litrů\r3    je taková malá přirážka za přivezení benzínu k "
    "Vám. Berete?";
constexpr const char* kFuelRefused = "Raději si auto k Vám dotlačím sám,\rděkuji za laskavou "
                                     "nabídku.\rS autem jste se lopotil celý den.";
constexpr const char* kTowingTitle = "Opravna aut Kolomaz";
constexpr const char* kTowingOffer =
    "Vzhledem k tomu, že Vám vyplivlo\rauto,tak si vám dovolujeme nabídlout\rnaši odtahovou "
    "službu. Jen za\r700Kč Vás odvezeme k nám, kde si\rmůžete nechat opravit svůj vůz. \rBerete?";
constexpr const char* kTowingRefused =
    "Děkuji za nabídku, ale\rraději se o to postarám sám.\rZtrácíte s tímto jeden den!";
constexpr const char* kWaterVerdict =
    "\rV továrně došla voda, nedostatečně\rjste pečoval o její zásoby. Proto\rbylo nutno "
    "vypsat objednávku\rna 100 litrů vody pro továrnu a\rtovárna z Vás soudní pří "
    "vysoudila\rnásledující částku: 1750 Kč. Pokud\rnesjednáte nápravu, tato situace\rse asi "
    "bude zřejmě opakovat. Příštědejte pozor na zásoby vody.";

// Holds a misfortune's guard while it is handled. The guard is let go at the end unless the
// handling keeps it, and also when a failing value cuts the handling short, so that a broken
// caption never blocks the misfortune for good.
class Guard {
public:
    explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
    ~Guard()
    {
        if (!kept_)
            flag_ = false;
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    void keep() { kept_ = true; }

private:
    bool& flag_;
    bool kept_ = false;
};

// A day goes by while the driver sees to the truck himself.
void loseDay(core::Game& game) { Datum1Click(game); }

void moveTruckTo(state::GameState& s, vehicle::PlaceId place)
{
    const vehicle::Place& marker = vehicle::kPlaces[place];
    s.vehicle.truck.setLeft(marker.left);
    s.vehicle.truck.setTop(marker.top);
}

}  // namespace

void prazdnanadrz1Click(core::Game& game)
{
    state::GameState& s = game.state();
    // A tank with fuel in it again lets the misfortune come on the next empty tank.
    if (s.vehicle.fuelTank.value() != 0) {
        game.emptyTankGuard = false;
        return;
    }
    if (game.emptyTankGuard)
        return;
    Guard guard(game.emptyTankGuard);
    game.playSound("Tobchody.WAV");
    // Without the money for the offer the driver pushes the truck himself: one day, once for
    // this empty tank.
    if (s.finance.money.num() < kFuelRescuePrice) {
        loseDay(game);
        moveTruckTo(s, vehicle::kPetrolStation);
        game.message(kNoMoney);
        guard.keep();
        return;
    }
    if (game.box(core::BoxKind::YesNo, kFuelTitle, kFuelOffer) == core::Answer::Yes) {
        s.vehicle.fuelTank.add(kFuelRescueLitres);
        pay(s, StatementLine::Fuel, kFuelRescuePrice);
        return;
    }
    game.message(kFuelRefused);
    loseDay(game);
    moveTruckTo(s, vehicle::kPetrolStation);
}

void rozbitautomobil1Click(core::Game& game)
{
    state::GameState& s = game.state();
    if (s.vehicle.technicalState.value() != 0 || game.breakdownGuard)
        return;
    Guard guard(game.breakdownGuard);
    game.playSound("Tobchody.WAV");
    if (s.finance.money.num() < kTowingPrice) {
        loseDay(game);
        moveTruckTo(s, vehicle::kServiceStation);
        game.message(kNoMoney);
        // The company that could not pay is never offered the towing again.
        guard.keep();
        return;
    }
    if (game.box(core::BoxKind::YesNo, kTowingTitle, kTowingOffer) == core::Answer::Yes) {
        moveTruckTo(s, vehicle::kServiceStation);
        pay(s, StatementLine::Repairs, kTowingPrice);
        return;
    }
    game.message(kTowingRefused);
    loseDay(game);
    moveTruckTo(s, vehicle::kServiceStation);
}

void vodavtovrn1Click(core::Game& game)
{
    state::GameState& s = game.state();
    if (s.factory.factoryWater.value() != 0)
        return;
    // The water comes first, so the next check finds the factory supplied while the box is open.
    s.factory.factoryWater.setValue(kWaterDelivery);
    pay(s, StatementLine::NecessaryExpenses, kWaterCourtAward);
    game.message(kWaterVerdict);
}

void misfortuneTriggers(core::Game& game)
{
    state::GameState& s = game.state();
    if (s.vehicle.fuelTank.value() == 0)
        prazdnanadrz1Click(game);
    if (s.vehicle.technicalState.value() == 0)
        rozbitautomobil1Click(game);
    if (s.factory.factoryWater.value() == 0) {
        game.playSound("Varovani.WAV");
        vodavtovrn1Click(game);
    }
}

}  // namespace finance
