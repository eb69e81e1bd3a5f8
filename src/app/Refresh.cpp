#include "app/Refresh.h"

#include <algorithm>

#include "app/Game.h"
#include "state/Number.h"

namespace app {

using state::formatNumber;

void showTrailerCapacity(Game& game)
{
    state::GameState& s = game.state();
    if (s.trailerType.is("Korba"))
        s.storedCapacity.setNum(s.cargoCapacity.max());
}

void showCargoAndStatement(Game& game)
{
    state::GameState& s = game.state();
    s.statusBar.setCaption(s.factoryOutputSelection.caption());
    s.cargoText.setCaption(formatNumber(s.cargoAmount.value()) + "\\" +
                           formatNumber(s.cargoCapacity.max()) + s.cargoUnit);
    s.statementBalance.setNum(static_cast<std::int64_t>(s.statementFuel.num()) +
                              s.statementRepairs.num() + s.statementNecessaryExpenses.num() +
                              s.statementProfit.num());
}

void showFactoryPictures(Game& game)
{
    state::GameState& s = game.state();
    if (s.waterConnectionButton.is("1"))
        game.loadPicture(s.factoryWaterPicture, "trv-voda-vůz.bmp");
    else if (s.waterConnectionButton.is("0"))
        game.loadPicture(s.factoryWaterPicture, "trv-voda-potrubí.bmp");
    // The last rule that applies decides the picture.
    const char* electricity = nullptr;
    if (s.electricityConnectionButton.is("1"))
        electricity = "blesk2.bmp";
    if (s.powerStationCount.num() > 0)
        electricity = "výrstanice.bmp";
    if (s.electricityConnectionButton.is("0"))
        electricity = "blesk1.bmp";
    if (electricity)
        game.loadPicture(s.factoryElectricityPicture, electricity);
}

void showMoneyMirrors(Game& game)
{
    state::GameState& s = game.state();
    for (state::Element* mirror : {&s.vehicleMoney, &s.factoryMoney, &s.statementMoney,
                                   &s.statementMoney2, &s.servicesMoney})
        mirror->setCaption(s.money.caption());
}

void showCargoAndCounters(Game& game)
{
    state::GameState& s = game.state();
    s.powerStationPeriodMs.setNum(static_cast<std::int64_t>(s.powerStationPeriod.num()) * 1000);
    if (s.cargoAmount.value() == 0) {
        s.cargoProductName.setCaption("Nic");
        s.cargoProductName.setFontColour(state::kBlack);
        s.cargoSourceName.setCaption("Gauge44");
    }
    if (s.cargoSourceName.is("Gauge44")) {
        s.cargoAmount.setValue(0);
        s.cargoProductName.setCaption("Nic");
        s.cargoProductName.setFontColour(state::kBlack);
    }
    s.trailerTypePanel.setCaption(s.trailerType.caption());
    s.robberyCounterText.setNum(s.robberyMoveCounter);
    s.robberyLimitText.setNum(s.robberyMoveLimit);
    if (s.trailerType.is("Korba"))
        s.cargoUnit = "Tun";
    else if (s.trailerType.is("Cisterna"))
        s.cargoUnit = "Litrů";
    else if (s.trailerType.is("Pancéřovaný vůz"))
        s.cargoUnit = "Kusů";
    s.loadTrailerText.setCaption(s.loadTrailerType);
    s.pileTrailerText.setCaption(s.pileTrailerType);
    const auto& log = s.messageLog.lines();
    const auto notices = std::count(log.begin(), log.end(), "<>");
    s.messagesTab.setCaption("Zprá&vy(" + formatNumber(notices) + ")");
    s.fineLimitText.setNum(s.fineMoveLimit);
    s.fineCounterText.setNum(s.fineMoveCounter);
}

void carryEcoBonus(Game& game)
{
    state::GameState& s = game.state();
    if (s.ecoBonusHaler.num() >= 100) {
        s.ecoBonusHaler.addNum(-100);
        s.ecoBonusKc.addNum(1);
    }
}

void clearEmptyCargo(Game& game)
{
    state::GameState& s = game.state();
    if (s.cargoAmount.colour() == state::kBlack)
        s.cargoAmount.setValue(0);
}

void showSpeedAndGauges(Game& game)
{
    state::GameState& s = game.state();
    s.speedButton.setCaption("Rych.:" + s.timeSpeed.caption());
    if (s.waterConnectionButton.is("0"))
        s.pipelineActive.setFontColour(state::kWhite);
    s.speedText.setCaption(formatNumber(s.vehicleSpeed.position()) + "\\ 1Kliknutí");
    s.technicalText.setCaption(formatNumber(s.technicalState.value()) + "\\" +
                               formatNumber(s.technicalState.max()) + "Jednotek");
    s.fuelText.setCaption(formatNumber(s.fuelTank.value()) + "\\" + formatNumber(s.fuelTank.max()) +
                          "Litrů");
    // Each healthy value (above 1500) counts -1, each low one +1; both healthy clears the sign.
    int balance = 0;
    for (auto [gauge, text] :
         {std::pair{&s.technicalState, &s.technicalText}, std::pair{&s.fuelTank, &s.fuelText}}) {
        const bool healthy = gauge->value() > 1500;
        text->setFontColour(healthy ? state::kBlack : state::kRed);
        balance += healthy ? -1 : 1;
    }
    const bool warn = balance != -2;
    s.warningSign.setVisible(warn);
    s.vehicleTab.setHighlighted(warn);
}

void showCaptions(Game& game)
{
    state::GameState& s = game.state();
    const std::string view = s.stockView.selectedText();
    s.stocksGroup.setCaption("Zásoby surovin a zboží" + view);
    s.stocksTab.setCaption("Zásoby &surovin" + view);
    s.quickPanelDate.setCaption(s.dateText.caption());
    s.productionModeButton.setCaption("V.t.: " + formatNumber(s.productionMode.index() + 1));
    s.ecoBonusGroup.setVisible(!s.stkEcologicalButton.is("1"));
    s.messagesTab.setImageIndex(s.messageLog.lines().empty() ? 10 : 9);
}

void showTruckPicture(Game& game)
{
    state::GameState& s = game.state();
    const char* file = "Vozidloplnzc.ico";
    if (s.cargoAmount.value() == 0)
        file = "Vozidlopr.ico";
    else if (s.cargoAmount.value() == s.cargoCapacity.max())
        file = "Vozidlopln.ico";
    if (game.pictureExists(file))
        game.loadPicture(s.truckPicture, file);
}

}  // namespace app
