/*
 * Each routine edits the game state directly through game.state() and keeps nothing of its own.
 * Podvody1Click reveals the cheat tab, the cheat button and the fine counter. Button13Click opens
 * the cheat window only once that button is visible. The routines in cheats then change money,
 * vehicle limits, mine stocks, prices, connection fees, taxes and the calendar, and Button21Click
 * ends by running Button19Click.
 */
#include "ui/Cheats.h"

#include "core/Game.h"
#include "state/CargoState.h"
#include "state/CheatState.h"
#include "state/ClockState.h"
#include "state/ExportState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/MineState.h"
#include "state/PriceListState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
#include "ui/Tabs.h"

namespace ui {

// Three view elements are shown first, and only then does selectTab switch to kInformationTab.
void Podvody1Click(core::Game& game)
{
    state::ViewState& v = game.state().view;
    v.chanceTab.setVisible(true);
    v.cheatButton.setVisible(true);
    v.fineCounterGroup.setVisible(true);
    selectTab(game, kInformationTab);
}

// A click does nothing while cheatButton is hidden, which stays so until Podvody1Click shows it.
void Button13Click(core::Game& game)
{
    state::GameState& s = game.state();
    if (s.view.cheatButton.visible())
        s.cheats.cheatWindow.setVisible(true);
}

namespace cheats {

// addNum adds to the number that money already holds, so repeated clicks add 1000 each time.
void Button2Click(core::Game& game) { game.state().finance.money.addNum(1000); }

// Only the slider's maximum changes; its current value stays where it was.
void Button3Click(core::Game& game) { game.state().vehicle.speedSlider.setMax(50); }

void Button4Click(core::Game& game) { game.state().vehicle.technicalState.add(1000); }

void Button5Click(core::Game& game) { game.state().vehicle.fuelTank.add(1000); }

// Ownership is marked only by turning the font of the four owned elements kBlue; the coal mine is
// not in the list.
void Button6Click(core::Game& game)
{
    state::MineState& m = game.state().mines;
    for (state::Element* mine :
         {&m.goldMineOwned, &m.silverMineOwned, &m.bauxiteMineOwned, &m.ironMineOwned})
        mine->setFontColour(state::kBlue);
}

// All eleven price fields are enabled, which setPrice requires before it accepts a typed number.
void Button7Click(core::Game& game)
{
    state::PriceListState& p = game.state().priceList;
    for (state::Element* price : {&p.goldPrice, &p.silverPrice, &p.bauxitePrice, &p.ironPrice,
                                  &p.goldJewelleryPrice, &p.silverJewelleryPrice, &p.aluminiumPrice,
                                  &p.metalProductsPrice, &p.slagPrice, &p.coalPrice, &p.waterPrice})
        price->setEnabled(true);
}

// Only the maxima rise; the current technical state and fuel are left as they were.
void Button8Click(core::Game& game)
{
    state::VehicleState& v = game.state().vehicle;
    v.technicalState.setMax(15000);
    v.fuelTank.setMax(20000);
}

void Button9Click(core::Game& game) { game.state().mines.goldMineStock.add(100); }

void Button10Click(core::Game& game) { game.state().mines.silverMineStock.add(100); }

void Button11Click(core::Game& game) { game.state().mines.bauxiteMineStock.add(100); }

void Button12Click(core::Game& game) { game.state().mines.ironMineStock.add(100); }

void Button20Click(core::Game& game) { game.state().mines.coalMineStock.add(100); }

// Sets the pipeline's font to kWhite and the water connection button's caption to "0".
void Button13Click(core::Game& game)
{
    state::FactoryState& f = game.state().factory;
    f.pipelineActive.setFontColour(state::kWhite);
    f.waterConnectionButton.setCaption("0");
}

void Button14Click(core::Game& game) { game.state().mines.wellWater.add(50); }

void Button16Click(core::Game& game)
{
    game.state().factory.electricityConnectionButton.setCaption("0");
}

// The same caption change as the water button, without touching the pipeline.
void Button17Click(core::Game& game)
{
    state::GameState& s = game.state();
    state::ExportState& e = s.exports;
    // The twelve gauges include spareExportGauge from the view, and each is set to its own max, so
    // the loop holds whatever each maximum is.
    for (state::Gauge* record :
         {&e.goldExportFrequency, &e.silverExportFrequency, &e.bauxiteExportFrequency,
          &e.ironExportFrequency, &e.slagExportFrequency, &e.coalExportFrequency,
          &e.goldJewelleryExportFrequency, &e.silverJewelleryExportFrequency,
          &e.metalProductsExportFrequency, &e.aluminiumExportFrequency, &e.waterExportFrequency,
          &s.view.spareExportGauge})
        record->setValue(record->max());
}

// Does nothing while capacityButton is hidden, even though kButtons binds this routine to that
// button.
void Button18Click(core::Game& game)
{
    state::GameState& s = game.state();
    if (s.cheats.capacityButton.visible())
        s.cargo.truckLoad.setMax(100);
}

// The three fee captions are zeroed first, and then Button19Click also zeroes the taxes.
void Button21Click(core::Game& game)
{
    state::FinanceState& f = game.state().finance;
    f.stkTechnicalButton.setCaption("0");
    f.stkEcologicalButton.setCaption("0");
    f.highwayStickerButton.setCaption("0");
    Button19Click(game);
}

void Button19Click(core::Game& game)
{
    state::FinanceState& f = game.state().finance;
    f.monthlyProfitTax.setNum(0);
    f.taxPenalty.setNum(0);
}

// Writes the clock fields directly to day 29, month 12; nothing here recomputes anything from
// them.
void Button22Click(core::Game& game)
{
    state::ClockState& c = game.state().clock;
    c.day = 29;
    c.month = 12;
}

// Only the day changes, so the month stays as it was.
void Button23Click(core::Game& game) { game.state().clock.day = 29; }

// Shows the main window before hiding the cheat window.
void Button1Click(core::Game& game)
{
    state::GameState& s = game.state();
    s.priceList.mainWindow.setVisible(true);
    s.cheats.cheatWindow.setVisible(false);
}

}  // namespace cheats
}  // namespace ui
