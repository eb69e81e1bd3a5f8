/*
 * Refresh steps that copy the game state into view elements: captions, number texts, font colours,
 * visibility, tab images and pictures. Texts made of several parts go through setJoined, whose
 * reused buffer keeps repeated refreshes from allocating. Most steps only mirror values.
 * showTrailerCapacity, the millisecond copy of the power-station period and the factory panel's
 * water value write into state.
 */
#include "app/Refresh.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "finance/Statement.h"
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/Number.h"
#include "state/SettingsState.h"
#include "state/StatementState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "ui/MessageLog.h"

namespace app {

using state::formatNumber;

namespace {

// Sets a caption made of several parts, joined in a buffer that lives on: the refresh runs up to
// a thousand times a second and so allocates nothing once its texts have reached their length.
void setJoined(state::Element& element, std::initializer_list<std::string_view> parts)
{
    // There is one buffer per thread; clear keeps its capacity, so once the longest caption has
    // been built, no further allocation happens.
    thread_local std::string joined;
    joined.clear();
    for (const std::string_view part : parts)
        joined += part;
    element.setCaption(joined);
}

}  // namespace

void showTrailerCapacity(Game& game)
{
    state::GameState& s = game.state();
    // Only the "Korba" trailer type copies the truck load's maximum into the stored capacity;
    // other types leave it as it was.
    if (s.vehicle.trailerType.is("Korba"))
        s.cargo.storedCapacity.setNum(s.cargo.truckLoad.max());
}

void showCargoAndStatement(Game& game)
{
    state::GameState& s = game.state();
    s.view.statusBar.setCaption(s.factory.factoryOutputSelection.caption());
    // The parts are value, backslash, maximum and unit: a load of 40 of 100 with unit "Tun" reads
    // "40\100Tun".
    setJoined(s.view.cargoText, {formatNumber(s.cargo.truckLoad.value()), "\\",
                                 formatNumber(s.cargo.truckLoad.max()), s.cargo.cargoUnit});
    s.statement.statementBalance.setNum(finance::statementSum(s));
}

void showFactoryPictures(Game& game)
{
    state::GameState& s = game.state();
    // A caption of "1" and a caption of "0" each load their own water picture; any other caption
    // leaves the picture as it is.
    if (s.factory.waterConnectionButton.is("1"))
        game.loadPicture(s.view.factoryWaterPicture, "trv-voda-vůz.bmp");
    else if (s.factory.waterConnectionButton.is("0"))
        game.loadPicture(s.view.factoryWaterPicture, "trv-voda-potrubí.bmp");
    // The last rule that applies decides the picture.
    const char* electricity = nullptr;
    // With caption "1" and two power stations, the power-station file wins; with "0" the count
    // does not matter; with neither caption and no stations, the picture is left unchanged.
    if (s.factory.electricityConnectionButton.is("1"))
        electricity = "blesk2.bmp";
    if (s.factory.powerStationCount.num() > 0)
        electricity = "výrstanice.bmp";
    if (s.factory.electricityConnectionButton.is("0"))
        electricity = "blesk1.bmp";
    if (electricity)
        game.loadPicture(s.view.factoryElectricityPicture, electricity);
}

void showMoneyMirrors(Game& game)
{
    state::GameState& s = game.state();
    // All five labels show the same money caption.
    for (state::Element* mirror :
         {&s.view.vehicleMoney, &s.view.factoryMoney, &s.view.statementMoney,
          &s.view.statementMoney2, &s.view.servicesMoney})
        mirror->setCaption(s.finance.money.caption());
}

void showCounters(Game& game)
{
    state::GameState& s = game.state();
    // The period is widened before it is multiplied, so a large period does not overflow int; a
    // period of 5 gives 5000.
    s.factory.powerStationPeriodMs.setNum(
        static_cast<std::int64_t>(s.factory.powerStationPeriod.num()) * 1000);
    s.view.trailerTypePanel.setCaption(s.vehicle.trailerType.caption());
    s.view.robberyCounterText.setNum(s.vehicle.robberyMoveCounter);
    s.view.robberyLimitText.setNum(s.vehicle.robberyMoveLimit);
    s.view.loadTrailerText.setCaption(s.cargo.loadTrailerType);
    s.view.pileTrailerText.setCaption(s.cargo.pileTrailerType);
    const std::size_t notices = s.messages.messageLog.count(ui::kNoticeStart);
    // The count sits in parentheses on the tab caption: 3 notices give "Zprá&vy(3)".
    setJoined(s.view.messagesTab,
              {"Zprá&vy(", formatNumber(static_cast<std::int64_t>(notices)), ")"});
    s.view.fineLimitText.setNum(s.vehicle.fineMoveLimit);
    s.view.fineCounterText.setNum(s.vehicle.fineMoveCounter);
}

void showSpeedAndGauges(Game& game)
{
    state::GameState& s = game.state();
    setJoined(s.view.speedButton, {"Rych.:", s.clock.timeSpeed.caption()});
    s.factory.factoryPanelWater.setValue(s.factory.factoryWater.value());
    setJoined(s.view.speedText, {formatNumber(s.vehicle.speedSlider.position()), "\\ 1Kliknutí"});
    setJoined(s.view.technicalText, {formatNumber(s.vehicle.technicalState.value()), "\\",
                                     formatNumber(s.vehicle.technicalState.max()), "Jednotek"});
    setJoined(s.view.fuelText, {formatNumber(s.vehicle.fuelTank.value()), "\\",
                                formatNumber(s.vehicle.fuelTank.max()), "Litrů"});
    // Each healthy value (above 1500) counts -1, each low one +1; both healthy clears the sign.
    int balance = 0;
    // For each gauge, a value of exactly 1500 counts as low.
    for (auto [gauge, text] : {std::pair{&s.vehicle.technicalState, &s.view.technicalText},
                               std::pair{&s.vehicle.fuelTank, &s.view.fuelText}}) {
        const bool healthy = gauge->value() > 1500;
        text->setFontColour(healthy ? state::kBlack : state::kRed);
        balance += healthy ? -1 : 1;
    }
    // Both values healthy give -2, one low gives 0 and both low give 2. Technical 2000 with fuel
    // 1000 gives 0, so the sign shows and the vehicle tab is highlighted.
    const bool warn = balance != -2;
    s.view.warningSign.setVisible(warn);
    s.view.vehicleTab.setHighlighted(warn);
}

void showCaptions(Game& game)
{
    state::GameState& s = game.state();
    // The selected text of the stock view is appended to both captions.
    const std::string view = s.settings.stockView.selectedText();
    setJoined(s.view.stocksGroup, {"Zásoby surovin a zboží", view});
    setJoined(s.view.stocksTab, {"Zásoby &surovin", view});
    s.clock.quickPanelDate.setCaption(s.clock.dateText.caption());
    // The index is shown one-based: index 0 reads "V.t.: 1".
    setJoined(s.view.productionModeButton,
              {"V.t.: ", formatNumber(s.factory.productionMode.index() + 1)});
    // The eco group is hidden exactly when the ecological button's caption is "1".
    s.view.ecoBonusGroup.setVisible(!s.finance.stkEcologicalButton.is("1"));
    // An empty log shows image 10; any line in the log shows image 9.
    s.view.messagesTab.setImageIndex(s.messages.messageLog.lines().empty() ? 10 : 9);
}

void showTruckPicture(Game& game)
{
    state::GameState& s = game.state();
    const char* file = "Vozidloplnzc.ico";
    // The empty check comes first, so a truck with maximum 0 and load 0 shows as empty, not full.
    if (s.cargo.truckLoad.value() == 0)
        file = "Vozidlopr.ico";
    else if (s.cargo.truckLoad.value() == s.cargo.truckLoad.max())
        file = "Vozidlopln.ico";
    // When the file is missing, the previous picture stays.
    if (game.pictureExists(file))
        game.loadPicture(s.view.truckPicture, file);
}

}  // namespace app
