/*
 * Keeps the export tab's frequencies and rating words. exportFrequencyDecay lowers frequencies by
 * random amounts, and exportRatings turns each frequency into a word and colour from kRatings.
 * Whether an ore and its product are rated or reset depends on the font colour of the matching
 * owner caption in the mine state. kExportedMines pairs each owner caption with its ore and
 * product gauges through member pointers, so one loop serves all four mines.
 */
#include "economy/Exports.h"

#include "core/Game.h"
#include "state/ExportState.h"
#include "state/MineState.h"
#include "state/ViewState.h"

namespace economy {
namespace {

using ES = state::ExportState;
using MS = state::MineState;

// An ore mine with its ore and its final product.
struct ExportedMine {
    state::Element MS::*owner;
    state::Gauge ES::*ore;
    state::Gauge ES::*product;
};

constexpr std::array<ExportedMine, 4> kExportedMines{{
    {&MS::goldMineOwned, &ES::goldExportFrequency, &ES::goldJewelleryExportFrequency},
    {&MS::silverMineOwned, &ES::silverExportFrequency, &ES::silverJewelleryExportFrequency},
    {&MS::bauxiteMineOwned, &ES::bauxiteExportFrequency, &ES::aluminiumExportFrequency},
    {&MS::ironMineOwned, &ES::ironExportFrequency, &ES::metalProductsExportFrequency},
}};

// Writes a rating word by the colour of its owner caption: blue rates the frequency, black
// marks a product that is not exported and resets both frequencies of that mine; any other
// colour leaves the word as it was.
void rate(state::Element& owner, state::Element& word, state::Gauge& frequency,
          state::Gauge* partner)
{
    if (owner.fontColour() == state::kBlue) {
        const Rating& rating = ratingOf(frequency.value());
        word.setCaption(std::string(rating.word));
        word.setFontColour(rating.colour);
    } else if (owner.fontColour() == state::kBlack) {
        word.setCaption("<Nevyvážen>");
        word.setFontColour(state::kBlack);
        // Half the maximum puts a frequency at its middle. The partner is passed so that the ore
        // and the product of one mine both return there.
        frequency.setValue(frequency.max() / 2);
        if (partner)
            partner->setValue(partner->max() / 2);
    }
}

}  // namespace

const Rating& ratingOf(std::int32_t frequency)
{
    // kRatings runs from the highest start down, so the first start not above the frequency gives
    // the rating: 55101 is the second entry, 55100 the third. A negative frequency matches none
    // and gets the last entry.
    for (const Rating& rating : kRatings)
        if (frequency >= rating.from)
            return rating;
    return kRatings.back();
}

void exportFrequencyDecay(core::Game& game)
{
    state::GameState& s = game.state();
    state::Random& random = game.random();
    for (const ExportedMine& mine : kExportedMines) {
        // Only a mine whose owner caption is blue loses ore and product frequency each run; coal,
        // slag and water lose theirs on every run.
        if ((s.mines.*mine.owner).fontColour() != state::kBlue)
            continue;
        (s.exports.*mine.ore).add(-random(70));
        (s.exports.*mine.product).add(-random(30));
    }
    s.exports.coalExportFrequency.add(-random(70));
    s.exports.slagExportFrequency.add(-random(30));
    s.exports.waterExportFrequency.add(-random(45));
}

void exportRatings(core::Game& game)
{
    state::GameState& s = game.state();
    MS& m = s.mines;
    ES& e = s.exports;
    rate(m.goldMineOwned, e.goldExportRating, e.goldExportFrequency,
         &e.goldJewelleryExportFrequency);
    rate(m.silverMineOwned, e.silverExportRating, e.silverExportFrequency,
         &e.silverJewelleryExportFrequency);
    rate(m.bauxiteMineOwned, e.bauxiteExportRating, e.bauxiteExportFrequency,
         &e.aluminiumExportFrequency);
    rate(m.ironMineOwned, e.ironExportRating, e.ironExportFrequency,
         &e.metalProductsExportFrequency);
    // Coal, water and slag are always exported: their captions are made blue for the rating.
    m.coalMineLabelColour.setFontColour(state::kBlue);
    m.wellLabelColour.setFontColour(state::kBlue);
    rate(m.coalMineLabelColour, e.coalExportRating, e.coalExportFrequency, nullptr);
    rate(m.wellLabelColour, e.waterExportRating, e.waterExportFrequency, nullptr);
    // The coal and well captions are blue only during their rate calls and are then set to the
    // workspace colour. The slag caption is likewise set to black after its call, so none of them
    // keeps the blue.
    m.coalMineLabelColour.setFontColour(state::kAppWorkspace);
    m.wellLabelColour.setFontColour(state::kAppWorkspace);
    s.view.slagCaption.setFontColour(state::kBlue);
    rate(s.view.slagCaption, e.slagExportRating, e.slagExportFrequency, nullptr);
    // Each product is rated after its ore, with the ore frequency as partner. For a black owner,
    // both frequencies of that mine are thus set to the middle twice, with the same result.
    rate(m.goldMineOwned, e.goldJewelleryExportRating, e.goldJewelleryExportFrequency,
         &e.goldExportFrequency);
    rate(m.silverMineOwned, e.silverJewelleryExportRating, e.silverJewelleryExportFrequency,
         &e.silverExportFrequency);
    rate(m.bauxiteMineOwned, e.aluminiumExportRating, e.aluminiumExportFrequency,
         &e.bauxiteExportFrequency);
    rate(m.ironMineOwned, e.metalProductsExportRating, e.metalProductsExportFrequency,
         &e.ironExportFrequency);
    s.view.slagCaption.setFontColour(state::kBlack);
}

}  // namespace economy
