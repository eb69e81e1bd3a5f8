#include <gtest/gtest.h>

#include <algorithm>

#include "economy/Exports.h"
#include "economy/Letters.h"
#include "state/ExportState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/MineState.h"
#include "state/ServiceState.h"
#include "support/TestGame.h"

using namespace economy;

namespace {

std::vector<std::string> subjects(const state::GameState& s)
{
    std::vector<std::string> out;
    for (const std::string& line : s.messages.messageLog.lines())
        if (line.starts_with("Věc: "))
            out.push_back(line);
    return out;
}

// Three passes make one mine report; the ratings decide which mines count as exported.
void threePasses(testing_support::TestGame& t)
{
    exportRatings(t.game());
    for (int i = 0; i < 3; ++i)
        zpravydolytov1Click(t.game());
}

}  // namespace

// A letter is its template with lines replaced, dated, between "<>" and "</>"; a template too
// short for a replacement is padded.
TEST(Letters, PostingALetter)
{
    testing_support::TestGame t;
    t.write("Tarvik/Dopisy/krátký.txt", "první\r\ndruhý\r\n");
    postLetter(t.game(), "krátký.txt", {{0, "nahoře"}, {3, "čtvrtý"}});
    const std::vector<std::string> expected{"<>",    "1.1.2004", "",       "nahoře",
                                            "druhý", "",         "čtvrtý", "</>"};
    EXPECT_EQ(t.state().messages.messageLog.lines(), expected);
    EXPECT_TRUE(t.state().messages.messageReplayBuffer.lines().empty());
}

// Almost full is above (max / 100) x 92: 1841 of 2000 and 1381 of 1500. The gold mine is not
// owned, so neither its mine nor its factory letters go out, but coal, water and slag do.
TEST(Letters, StoreNoticesAndTheirThresholds)
{
    testing_support::TestGame t;
    state::GameState& s = t.state();
    s.mines.ironMineStock.setValue(1840);
    s.mines.goldMineStock.setValue(1500);
    s.factory.factoryMetalProducts.setValue(1381);
    s.factory.factoryIron.setValue(5);
    s.factory.factoryIronPeat.setValue(4);
    s.factory.factoryCoal.setValue(100);
    s.mines.wellWater.setValue(921);
    s.factory.factorySlag.setValue(4141);
    threePasses(t);
    // The factory letters come on every pass, the mine letters on the third.
    const auto got = subjects(s);
    const std::vector<std::string> perPass{"Věc: Prázdný sklad rašelinného železa",
                                           "Věc: Plný sklad hutnických výrobků",
                                           "Věc: Plný sklad strusky"};
    ASSERT_EQ(got.size(), 3u * 3u + 1u);
    EXPECT_EQ(std::vector(got.begin(), got.begin() + 3), perPass);
    EXPECT_EQ(got[6], "Věc: Plný sklad vody");
    EXPECT_EQ(std::count(got.begin(), got.end(), "Věc: Plný sklad železa"), 0);

    s.messages.messageLog.clear();
    s.mines.ironMineStock.setValue(1841);
    threePasses(t);
    const auto lines = s.messages.messageLog.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Železný důl a. s."), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    \tŽelezný důl a. s."), lines.end());
}

// Several letters in one pass play the sound once; the filters switch groups off; after
// bankruptcy nothing is written.
TEST(Letters, OneSoundAFiltersAndBankruptcy)
{
    testing_support::TestGame t;
    state::GameState& s = t.state();
    t.events();
    exportRatings(t.game());
    zpravydolytov1Click(t.game());  // the iron mine's empty factory stores write two letters
    const std::string events = t.events();
    const auto sounds = std::count(events.begin(), events.end(), '\n');
    EXPECT_EQ(sounds, 1) << events;
    EXPECT_EQ(s.messages.noticePostedFlag, 1);

    s.messages.messageLog.clear();
    s.services.reportsFromFactory.setChecked(false);
    zpravydolytov1Click(t.game());
    EXPECT_TRUE(subjects(s).empty());

    s.factory.factoryPanelWater.setValue(199);
    zpravydolytov1Click(t.game());
    // The third pass brings the mine report too, which tells of the factory's coal.
    EXPECT_EQ(subjects(s), (std::vector<std::string>{"Věc: Prázdný sklad uhlí",
                                                     "Věc: Docházející zásoby vody"}));

    s.messages.messageLog.clear();
    s.finance.bankruptFlag = 1;
    zpravydolytov1Click(t.game());
    EXPECT_TRUE(s.messages.messageLog.lines().empty());
}

// A mine-report counter that a damaged game brought in past the report brings it on the next
// pass and starts counting again.
TEST(Letters, ACounterPastTheReportBringsItAtOnce)
{
    for (const std::int32_t loaded : {2, 3, 7, 2147483647, -1}) {
        testing_support::TestGame t;
        state::GameState& s = t.state();
        s.mines.wellWater.setValue(921);
        exportRatings(t.game());
        s.mines.mineReportCounter = loaded;
        zpravydolytov1Click(t.game());
        const auto got = subjects(s);
        EXPECT_EQ(std::count(got.begin(), got.end(), "Věc: Plný sklad vody"), 1) << loaded;
        EXPECT_EQ(s.mines.mineReportCounter, 0) << loaded;
    }
}
