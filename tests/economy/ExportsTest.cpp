/*
 * Tests the export rating bands of economy::ratingOf, how exportRatings writes captions and
 * frequencies depending on which mines are owned, and that exportFrequencyDecay leaves an unowned
 * mine's frequency at 50000.
 */
#include <gtest/gtest.h>

#include "economy/Exports.h"
#include "state/ExportState.h"
#include "state/MineState.h"
#include "state/ViewState.h"
#include "support/TestGame.h"

using namespace economy;

TEST(Exports, RatingBoundaries)
{
    // Each band is given at its edges: 75000 is still the top band, but 55100, 40000 and 15000
    // already belong to the band below, and only 0 rates as none.
    const std::pair<std::int32_t, std::string_view> cases[] = {
        {100000, "Výborný"}, {75000, "Výborný"}, {74999, "Dobrý"}, {55101, "Dobrý"},
        {55100, "Střední"},  {40001, "Střední"}, {40000, "Malý"},  {15001, "Malý"},
        {15000, "Slabý"},    {1, "Slabý"},       {0, "Žádný"},
    };
    for (const auto& [frequency, word] : cases)
        EXPECT_EQ(ratingOf(frequency).word, word) << frequency;
}

// Only the iron mine is owned at the start: its frequencies are rated, the others read
// "<Nevyvážen>" with both frequencies back at the middle; coal, water and slag are always rated.
TEST(Exports, RatingsFollowOwnership)
{
    testing_support::TestGame t;
    state::GameState& s = t.state();
    // Gold and jewellery get frequencies off the middle so the test sees exportRatings put them
    // back at 50000 for the unowned gold mine.
    s.exports.ironExportFrequency.setValue(80000);
    s.exports.goldExportFrequency.setValue(10);
    s.exports.goldJewelleryExportFrequency.setValue(20);
    s.exports.coalExportFrequency.setValue(0);
    exportRatings(t.game());
    EXPECT_EQ(s.exports.ironExportRating.caption(), "Výborný");
    EXPECT_EQ(s.exports.ironExportRating.fontColour(), 0x008000);
    EXPECT_EQ(s.exports.goldExportRating.caption(), "<Nevyvážen>");
    EXPECT_EQ(s.exports.goldJewelleryExportRating.caption(), "<Nevyvážen>");
    EXPECT_EQ(s.exports.goldExportFrequency.value(), 50000);
    EXPECT_EQ(s.exports.goldJewelleryExportFrequency.value(), 50000);
    EXPECT_EQ(s.exports.coalExportRating.caption(), "Žádný");
    EXPECT_EQ(s.exports.slagExportRating.caption(), "Střední");
    EXPECT_EQ(s.mines.coalMineLabelColour.fontColour(), state::kAppWorkspace);
    EXPECT_EQ(s.view.slagCaption.fontColour(), state::kBlack);
}

// Decay touches an ore mine's frequencies only while it is owned.
TEST(Exports, DecayOnlyForOwnedMines)
{
    testing_support::TestGame t;
    state::GameState& s = t.state();
    // Fifty decay passes; the unowned gold frequency must stay exactly 50000 while the owned and
    // always-rated ones fall below it.
    for (int i = 0; i < 50; ++i)
        exportFrequencyDecay(t.game());
    EXPECT_EQ(s.exports.goldExportFrequency.value(), 50000);
    EXPECT_LT(s.exports.ironExportFrequency.value(), 50000);
    EXPECT_LT(s.exports.metalProductsExportFrequency.value(), 50000);
    EXPECT_LT(s.exports.coalExportFrequency.value(), 50000);
    EXPECT_LT(s.exports.waterExportFrequency.value(), 50000);
}
