/*
 * Builds letters from text templates and posts them as dated notices, and checks the mine and
 * factory stores on each pass. zpravydolytov1Click clears noticePostedFlag, then runs the mine
 * table every third pass and the factory table on every pass, each only when its service box is
 * checked, and always checks the factory panel water last. checkRows skips rows whose product is
 * rated "<Nevyvážen>" and hands each store to checkStore, which posts through postLetter. Any
 * posted letter sets noticePostedFlag, so the notice sound plays once at the end however many
 * letters went out.
 */
#include "economy/Letters.h"

#include <array>

#include "core/Game.h"
#include "state/ClockState.h"
#include "state/ExportState.h"
#include "state/FactoryState.h"
#include "state/FinanceState.h"
#include "state/MessageState.h"
#include "state/MineState.h"
#include "state/Number.h"
#include "state/ServiceState.h"
#include "ui/MessageLog.h"

namespace economy {
namespace {

using ES = state::ExportState;

// The store a check looks at.
#define STORE(group, member)                                                                       \
    [](state::GameState& s) -> const state::Gauge& { return s.group.member; }

// One row of the store checks: which rating word says whether the mine is exported (none:
// always checked), the store, what to look for and the words of the letter.
struct StoreRow {
    // Member pointer into ExportState; nullptr means the row is checked whatever the ratings say.
    state::Element ES::*exported;
    // Returns the store from the whole game state, so one table can reach gauges in both the mine
    // and factory groups.
    const state::Gauge& (*store)(state::GameState&);
    StoreCheck check;
    // Only MineFull rows place the adjective in the letter; the other checks ignore it, so their
    // rows leave it empty.
    const char* adjective;
    const char* material;
};

// Mine-side rows, checked only on every third pass; the factory coal row sits here, so an almost
// empty coal store is reported together with the mine letters.
constexpr std::array<StoreRow, 11> kMineRows{{
    {&ES::goldExportRating, STORE(mines, goldMineStock), StoreCheck::MineFull, "Zlatý", "zlata"},
    {&ES::goldExportRating, STORE(mines, goldPeatMineStock), StoreCheck::MineFull, "Zlatý",
     "rašelinného zlata"},
    {&ES::silverExportRating, STORE(mines, silverMineStock), StoreCheck::MineFull, "Stříbrný",
     "stříbra"},
    {&ES::silverExportRating, STORE(mines, silverPeatMineStock), StoreCheck::MineFull, "Stříbrný",
     "rašelinného stříbra"},
    {&ES::bauxiteExportRating, STORE(mines, bauxiteMineStock), StoreCheck::MineFull, "Bauxitový",
     "bauxitu"},
    {&ES::bauxiteExportRating, STORE(mines, bauxitePeatMineStock), StoreCheck::MineFull,
     "Bauxitový", "méně kvalitního bauxitu"},
    {&ES::ironExportRating, STORE(mines, ironMineStock), StoreCheck::MineFull, "Železný", "železa"},
    {&ES::ironExportRating, STORE(mines, ironPeatMineStock), StoreCheck::MineFull, "Železný",
     "rašelinného železa"},
    {nullptr, STORE(mines, coalMineStock), StoreCheck::MineFull, "Uhelný", "Uhlí"},
    {nullptr, STORE(factory, factoryCoal), StoreCheck::FactoryEmpty, "", "uhlí"},
    {nullptr, STORE(mines, wellWater), StoreCheck::MineFull, "Vodní", "vody"},
}};

// Factory rows: raw and peat ores are reported when almost empty, finished goods and slag when
// almost full.
constexpr std::array<StoreRow, 13> kFactoryRows{{
    {&ES::goldExportRating, STORE(factory, factoryGoldPeat), StoreCheck::FactoryEmpty, "",
     "rašelinného zlata"},
    {&ES::goldExportRating, STORE(factory, factoryGold), StoreCheck::FactoryEmpty, "", "zlata"},
    {&ES::goldExportRating, STORE(factory, factoryGoldJewellery), StoreCheck::FactoryFull, "",
     "zlatých šperků"},
    {&ES::silverExportRating, STORE(factory, factorySilverPeat), StoreCheck::FactoryEmpty, "",
     "rašelinného stříbra"},
    {&ES::silverExportRating, STORE(factory, factorySilver), StoreCheck::FactoryEmpty, "",
     "stříbra"},
    {&ES::silverExportRating, STORE(factory, factorySilverJewellery), StoreCheck::FactoryFull, "",
     "stříbrných šperků"},
    {&ES::bauxiteExportRating, STORE(factory, factoryBauxitePeat), StoreCheck::FactoryEmpty, "",
     "rašelinného bauxitu"},
    {&ES::bauxiteExportRating, STORE(factory, factoryBauxite), StoreCheck::FactoryEmpty, "",
     "bauxitu"},
    {&ES::bauxiteExportRating, STORE(factory, factoryAluminium), StoreCheck::FactoryFull, "",
     "čistého hliníku"},
    {&ES::ironExportRating, STORE(factory, factoryIronPeat), StoreCheck::FactoryEmpty, "",
     "rašelinného železa"},
    {&ES::ironExportRating, STORE(factory, factoryIron), StoreCheck::FactoryEmpty, "", "železa"},
    {&ES::ironExportRating, STORE(factory, factoryMetalProducts), StoreCheck::FactoryFull, "",
     "hutnických výrobků"},
    {nullptr, STORE(factory, factorySlag), StoreCheck::FactoryFull, "", "strusky"},
}};

#undef STORE

// Divides before multiplying, so the threshold rounds down to whole hundredths of max. With max
// 1000 it is 10 x 92 = 920, and a value of 921 counts. With max 150 it is 92, and any max under
// 100 gives 0, so every positive value counts.
bool almostFull(const state::Gauge& store) { return store.max() / 100 * 92 < store.value(); }

// Posts the letter of one store check when its condition holds; true when it posted.
bool checkStore(core::Game& game, const state::Gauge& store, StoreCheck check,
                const std::string& adjective, const std::string& material)
{
    switch (check) {
    case StoreCheck::MineFull:
        if (!almostFull(store))
            return false;
        postLetter(game, "dul.txt",
                   {{2, adjective + " důl a. s."},
                    {13, "Věc: Plný sklad " + material},
                    {22, "    \t" + adjective + " důl a. s."}});
        return true;
    case StoreCheck::FactoryEmpty:
        // Fewer than 5 units counts as empty, the same 5 units each factory recipe takes as input.
        if (store.value() >= 5)
            return false;
        postLetter(game, "tov.txt", {{13, "Věc: Prázdný sklad " + material}});
        return true;
    case StoreCheck::FactoryFull:
        if (!almostFull(store))
            return false;
        postLetter(game, "tov.txt", {{13, "Věc: Plný sklad " + material}});
        return true;
    case StoreCheck::WaterLow:
        // Water is low below 200 units; the material text is used as the whole subject.
        if (store.value() >= 200)
            return false;
        postLetter(game, "tov.txt", {{13, "Věc: " + material}});
        return true;
    }
    // Reached only by a value outside the four enumerators; nothing is posted.
    return false;
}

template <std::size_t N>
void checkRows(core::Game& game, const std::array<StoreRow, N>& rows)
{
    state::GameState& s = game.state();
    for (const StoreRow& row : rows) {
        // Skips a product whose export rating reads exactly "<Nevyvážen>".
        if (row.exported && (s.exports.*row.exported).is("<Nevyvážen>"))
            continue;
        // Each posting raises the shared flag but never lowers it; the caller resets it before the
        // pass.
        if (checkStore(game, row.store(s), row.check, row.adjective, row.material))
            s.messages.noticePostedFlag = 1;
    }
}

}  // namespace

// Replacements are applied in the given order, so a later pair with the same index wins.
void postLetter(core::Game& game, const std::string& file,
                const std::vector<LineReplacement>& replacements)
{
    state::GameState& s = game.state();
    std::vector<std::string> letter;
    game.readLines("Tarvik\\Dopisy\\" + file, letter);
    for (const auto& [index, text] : replacements) {
        if (letter.size() <= index)
            letter.resize(index + 1);
        letter[index] = text;
    }
    // The replay buffer holds the letter only while writeNotice runs and is cleared right after.
    s.messages.messageReplayBuffer.setLines(letter);
    // The notice starts with the clock's date caption and a blank line, followed by the letter.
    std::vector<std::string> body{s.clock.dateText.caption(), ""};
    body.insert(body.end(), letter.begin(), letter.end());
    ui::writeNotice(game, body);
    s.messages.messageReplayBuffer.clear();
}

void zpravydolytov1Click(core::Game& game)
{
    state::GameState& s = game.state();
    // A bankrupt game gets no letters, and the report counter does not advance.
    if (s.finance.bankruptFlag != 0)
        return;
    s.messages.noticePostedFlag = 0;
    // Trace: 0 becomes 1, then 2, then 3, which triggers the mine check and resets to 0, so the
    // mines report every third pass. The counter advances even when mine reports are unchecked.
    s.mines.mineReportCounter =
        state::wrap32(static_cast<std::int64_t>(s.mines.mineReportCounter) + 1);
    // A counter that a damaged game brought in out of its range brings the reports at once.
    if (s.mines.mineReportCounter >= 3 || s.mines.mineReportCounter <= 0) {
        s.mines.mineReportCounter = 0;
        if (s.services.reportsFromMines.checked())
            checkRows(game, kMineRows);
    }
    if (s.services.reportsFromFactory.checked())
        checkRows(game, kFactoryRows);
    // The water check runs on every pass, regardless of the service check boxes.
    if (checkStore(game, s.factory.factoryPanelWater, StoreCheck::WaterLow, "",
                   "Docházející zásoby vody"))
        s.messages.noticePostedFlag = 1;
    if (s.messages.noticePostedFlag != 0)
        ui::playNoticeSound(game);
}

}  // namespace economy
