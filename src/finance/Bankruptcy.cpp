/*
 * Ends the game once more than four months of tax are unpaid: the time speed is set to 0, timer3
 * stops, the tick counters reset, the tabs and panels hide and the "Bankrot" banner shows. It runs
 * again on each pass while the debt stays, so gameOver limits the banner picture to one load and
 * bankruptcyCounter counts the passes.
 */
#include "finance/Bankruptcy.h"

#include "core/Game.h"
#include "core/GameSpeed.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/MineState.h"
#include "state/Number.h"
#include "state/ServiceState.h"
#include "state/SettingsState.h"
#include "state/ViewState.h"

namespace finance {

void bankrot1Click(core::Game& game)
{
    state::GameState& s = game.state();
    // Four unpaid months or fewer leave the game running.
    if (s.finance.unpaidTaxMonths.num() <= 4)
        return;
    s.clock.bannerText.setCaption("Bankrot");
    if (s.clock.gameOver == 0) {
        game.loadPicture(s.view.bannerPicture, s.clock.bannerText.caption() + ".jpg");
        s.clock.gameOver = 1;
    }
    s.finance.bankruptFlag = 1;
    s.clock.timeSpeed.setCaption("0");
    // The speed caption is set to "0" before Label240Click runs, so the call sees it.
    core::Label240Click(game);
    game.clock().timer3.enabled = false;
    s.clock.tickCountTim3 = 0;
    s.clock.tickCountTim5 = 0;
    s.clock.tickCountTim2 = 0;
    s.clock.tickCountTim9 = 0;
    s.messages.noticePostedFlag = 1;
    s.mines.mineReportCounter = 0;
    state::wrapAdd(s.finance.bankruptcyCounter, 1);
    game.menu = core::Menu::None;
    s.clock.bannerText.setVisible(false);
    s.services.reportsOnExtraction.setChecked(false);
    for (state::TabSheet* tab :
         {&s.view.vehicleTab, &s.view.stocksTab, &s.view.exportTab, &s.view.upgradesTab,
          &s.view.taxesTab, &s.view.statementTab, &s.view.informationTab, &s.view.servicesTab,
          &s.view.menuTab, &s.view.chanceTab})
        tab->setVisible(false);
    s.settings.mapScroll.setVisible(false);
    s.view.quickPanel.setVisible(false);
    // The counter is compared for equality, so this block can run only on the pass that brings it
    // to exactly 100.
    if (s.finance.bankruptcyCounter == 100 && s.finance.unpaidTaxMonths.num() > 4) {
        if (game.clock().timer1.enabled && game.clock().timer3.enabled) {
            s.clock.timeSpeed.setCaption("-1");
            core::Label240Click(game);
        }
        s.clock.bannerText.setVisible(true);
        s.settings.mapScroll.setVisible(false);
        s.settings.bottomPanel.setVisible(false);
    }
    s.view.pageControl.setActiveIndex(7);
    s.clock.bannerText.setVisible(true);
}

}  // namespace finance
