#include "app/SavedGame.h"

#include <algorithm>
#include <vector>

#include "app/SaveLineValues.h"
#include "app/Tasks.h"
#include "core/Cp1250.h"
#include "core/Game.h"
#include "core/GameSpeed.h"
#include "finance/Bankruptcy.h"
#include "finance/Calendar.h"
#include "state/AllState.h"
#include "state/Errors.h"
#include "state/Number.h"
#include "state/ValueAccess.h"
#include "ui/BalloonHelp.h"
#include "ui/Settings.h"
#include "ui/Tabs.h"
#include "vehicle/DrivingSpeed.h"
#include "vehicle/QuickPanel.h"
#include "vehicle/Trailers.h"

// The reader of saved games.
namespace app {
namespace {

using state::Encoding;
using state::Field;
using state::GameState;
using state::NamedValue;
using state::SaveLine;

constexpr const char* kOldVersion =
    "Problém se souborem, je z nižší verze,\rprogram nezajišťuje kompatibilitu verzí!!!";
constexpr const char* kShortFile =
    "Problém se souborem, soubor je krátký.\rprogram nezajišťuje opravu!!!";
constexpr const char* kIncompleteSave =
    "Bylo zjištěno, že save není úplný, je tedy nefunkční.\rZa vzniklé problémy se omlouvám, "
    "ale stojím si za tím, že\rtento program tuto chybu nevyvolal a že je jeho funkce\r"
    "bezchybná, pokud někdo nepoškodí jeho datové soubory.\rMohu Vám jen doporučit založení "
    "nové společnosti.";

// A file shorter than this is refused; the lines after it may be missing.
constexpr std::size_t kMinimumLines = 250;

std::string invalidSave(int errors)
{
    return "Bylo zjištěno, že save, který jste označil má " + std::to_string(errors) +
           " / 2 chyb\ra je tedy neplatný. Za vzniklé problémy se omlouvám a stojím\rsi za tím, "
           "že program tyto chyby nevyvolal, mohu Vám poradit\rjen rozehrání nové hry.";
}

// The saved game's lines split at CR LF, LF or a lone CR; a line end at the very end of the
// file starts no further line.
std::vector<std::string> splitSavedGameLines(const std::string& text)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text, start, i - start);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text, start);
    return lines;
}

// Applies the lines of a saved game in the reader's order. A value that fails to convert throws,
// which stops the load where it is.
class Reader {
public:
    Reader(Game& game, const std::vector<std::string>& lines)
        : game_(game)
        , s_(game.state())
        , table_(s_)
        , lines_(lines)
    {
    }

    // A line beyond the end of the file reads as empty.
    const std::string& line(std::size_t n) const
    {
        static const std::string kEmpty;
        return n < lines_.size() ? lines_[n] : kEmpty;
    }

    void apply(int from, int to)
    {
        for (int n = from; n <= to; ++n)
            apply(n);
    }

    // Converts and sets a line, or sets it as text, as its encoding says.
    void apply(int n)
    {
        const SaveLine& row = table_.rows[static_cast<std::size_t>(n)];
        const NamedValue* value = table_.values[static_cast<std::size_t>(n)];
        const std::string& text = line(static_cast<std::size_t>(n));
        if (!value)
            return;
        switch (row.encoding) {
        case Encoding::Decimal: {
            const std::int32_t number = state::parseNumber(text);
            if (row.field == Field::Max)
                gauge(*value).setMax(number);
            else
                state::writeValue(*value, state::formatNumber(number));
            return;
        }
        case Encoding::Text: state::writeValue(*value, text); return;
        case Encoding::ColourNumber: gauge(*value).setColour(state::parseNumber(text)); return;
        default: return;
        }
    }

    // "A" checks the box, anything else unchecks it; a box that changes runs its routine.
    void check(int n, state::CheckBox& box, void (*routine)(core::Game&) = nullptr)
    {
        const bool checked = line(static_cast<std::size_t>(n)) == "A";
        if (box.checked() == checked)
            return;
        box.setChecked(checked);
        if (routine)
            routine(game_);
    }

    // Applies line 10 or 11 only when its index line holds the decimal text of an index.
    void sourceName(int n, int indexLine, state::Element& name)
    {
        std::int32_t index = 0;
        const std::string& text = line(static_cast<std::size_t>(indexLine));
        if (state::tryParseNumber(text, index) && index >= 0 &&
            static_cast<std::size_t>(index) < s_.elements.all().size() &&
            state::formatNumber(index) == text)
            name.setCaption(line(static_cast<std::size_t>(n)));
    }

    // Lines 65 to 70; false after a line that is none of "A", "N" and "S".
    bool captionColours()
    {
        for (int n = 65; n <= 70; ++n) {
            const std::string& text = line(static_cast<std::size_t>(n));
            state::Colour colour = state::kButtonFace;
            if (text == "A")
                colour = state::kBlue;
            else if (text == "N")
                colour = state::kBlack;
            else if (text != "S")
                return false;
            table_.values[static_cast<std::size_t>(n)]->element->setFontColour(colour);
        }
        return true;
    }

    // Line 189: the caption one place before the saved speed, then one speed step.
    void speed()
    {
        const std::int32_t saved = state::parseNumber(line(189));
        const char* before = "0";
        switch (saved) {
        case 0: before = "-1"; break;
        case 1: before = "0"; break;
        case 2: before = "1"; break;
        case 5: before = "2"; break;
        case 10: before = "5"; break;
        default: break;
        }
        s_.clock.timeSpeed.setCaption(before);
        core::Label240Click(game_);
    }

    // Returns false when the load has ended the program.
    bool run()
    {
        apply(1, 9);
        sourceName(10, 249, s_.cargo.cargoSourceName);
        sourceName(11, 250, s_.cargo.pileSourceName);
        apply(12, 36);
        if (s_.mines.quarterEventLabel)
            s_.mines.quarterEventLabel->setCaption(line(37));
        apply(38, 64);
        if (!captionColours()) {
            game_.box(core::BoxKind::Info, kIncompleteSave);
            game_.quit();
            return false;
        }
        apply(71, 88);
        state::wrapAdd(s_.factory.factoryOutputIndex, -1);
        vehicle::Label224Click(game_);
        apply(90, 90);
        if (const std::int32_t maximum = state::parseNumber(line(91)); maximum >= 0)
            s_.vehicle.speedSlider.setMax(maximum);
        vehicle::TrackBar1Change(game_);
        s_.vehicle.speedSlider.setPosition(state::parseNumber(line(92)));
        vehicle::TrackBar1Change(game_);
        apply(93, 111);
        apply(113, 136);
        vehicle::pridvuz1Click(game_);
        apply(137, 188);
        speed();
        apply(190, 208);
        check(112, s_.settings.stockViewAll);
        check(209, s_.services.reportsFromMines);
        check(210, s_.services.reportsFromFactory);
        check(211, s_.services.reportsOnExtraction);
        check(212, s_.settings.balloonHelpOn, ui::CheckBox1Click);
        check(213, s_.settings.soundsOn);
        check(214, s_.settings.quickPanelOn, ui::CheckBox4Click);
        s_.settings.helpMemo.setVisible(line(216) == "A");
        if (line(217) == "N")
            ui::collapseTabs(game_);
        check(215, s_.settings.tabIconsOnly);
        s_.messages.messageLog.clear();
        apply(218, 218);
        s_.cargo.truckLoad.setColour(state::parseNumber(line(219)));
        s_.cargo.cargoProductName.setFontColour(s_.cargo.truckLoad.colour());
        apply(220, 231);
        s_.cargo.dumpedPile.setVisible(line(232) == "A");
        apply(233, 248);
        apply(251, 252);
        // The date's text is not saved: it is the loaded day, not the one of the game before.
        finance::showDate(game_);
        // The pipeline's colour is not saved: it runs exactly when the loaded game has bought
        // the water connection, whatever the game before it had.
        s_.factory.pipelineActive.setFontColour(
            s_.factory.waterConnectionButton.is("0") ? state::kWhite : state::kBlack);
        if (s_.finance.unpaidTaxMonths.num() == 99) {
            s_.finance.bankruptcyCounter = 99;
            finance::bankrot1Click(game_);
        }
        if (lines_.size() > state::kSaveLineCount) {
            std::vector<std::string> log(lines_.begin() + state::kSaveLineCount, lines_.end());
            s_.messages.messageLog.setLines(std::move(log));
        }
        // Until the timers refresh them, the mirrors would show the game before this one.
        game_.run(kRefreshEntry, [this] { refreshDisplay(game_); });
        return true;
    }

private:
    Game& game_;
    GameState& s_;
    LineTable table_;
    const std::vector<std::string>& lines_;
};

}  // namespace

void loadSavedGame(Game& game, std::string_view bytes)
{
    const std::vector<std::string> lines = splitSavedGameLines(core::fromCp1250(bytes));
    int errors = 0;
    if (lines.empty() || lines[0] != state::kSaveFormatVersion) {
        game.box(core::BoxKind::Error, kOldVersion);
        ++errors;
    }
    if (lines.size() < kMinimumLines) {
        game.box(core::BoxKind::Error, kShortFile);
        ++errors;
    }
    if (errors > 0) {
        game.box(core::BoxKind::Error, invalidSave(errors));
        game.quit();
        return;
    }
    try {
        Reader(game, lines).run();
    } catch (const state::ConversionError& e) {
        game.box(core::BoxKind::Error, e.what());
    } catch (const state::GaugeError& e) {
        game.box(core::BoxKind::Error, e.what());
    }
}

}  // namespace app
