#include "finance/Bankruptcy.h"

#include "app/Game.h"
#include "app/Speed.h"

namespace finance {

void bankrot1Click(app::Game& game)
{
    state::GameState& s = game.state();
    if (s.unpaidTaxMonths.num() <= 4)
        return;
    s.bannerText.setCaption("Bankrot");
    if (s.gameOver == 0) {
        game.loadPicture(s.bannerPicture, s.bannerText.caption() + ".jpg");
        s.gameOver = 1;
    }
    s.bankruptFlag = 1;
    s.timeSpeed.setCaption("0");
    app::Label240Click(game);
    game.clock().timer3.enabled = false;
    s.tickCountTim3 = 0;
    s.tickCountTim5 = 0;
    s.tickCountTim2 = 0;
    s.tickCountTim9 = 0;
    s.noticePostedFlag = 1;
    s.mineReportCounter = 0;
    s.bankruptcyCounter += 1;
    game.menu = app::Menu::None;
    s.bannerText.setVisible(false);
    s.reportsOnExtraction.setChecked(false);
    for (state::TabSheet* tab :
         {&s.vehicleTab, &s.stocksTab, &s.exportTab, &s.upgradesTab, &s.taxesTab, &s.statementTab,
          &s.informationTab, &s.servicesTab, &s.menuTab, &s.chanceTab})
        tab->setVisible(false);
    s.mapScrollX.setVisible(false);
    s.quickPanel.setVisible(false);
    if (s.bankruptcyCounter == 100 && s.unpaidTaxMonths.num() > 4) {
        if (game.clock().timer1.enabled && game.clock().timer3.enabled) {
            s.timeSpeed.setCaption("-1");
            app::Label240Click(game);
        }
        s.bannerText.setVisible(true);
        s.mapScrollX.setVisible(false);
        s.bottomPanelExpanded.setVisible(false);
    }
    s.pageControl.setActiveIndex(7);
    s.bannerText.setVisible(true);
}

}  // namespace finance
