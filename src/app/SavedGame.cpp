/*
 * Writes saved games and resolves the file names used for saving and loading. savedGameBytes walks
 * the fixed line table, turns each line into text by its encoding in lineText, appends the message
 * log and converts the result to Windows-1250 one line at a time. writeSavedGame refuses output
 * above the reader's size limit and otherwise writes the file atomically. Button20Click and
 * Button21Click place a chosen name in the save folder and resolve it through savedGameTarget.
 */
#include "app/SavedGame.h"

#include <vector>

#include "app/SaveLineValues.h"
#include "core/Cp1250.h"
#include "core/Game.h"
#include "core/Paths.h"
#include "core/SaveFile.h"
#include "state/AllState.h"
#include "state/Number.h"
#include "state/ValueAccess.h"

// The writer of saved games and the file names of saving and loading.
namespace app {
namespace {

using state::Encoding;
using state::Field;
using state::GameState;
using state::NamedValue;
using state::SaveLine;

// saveInterruptedGame places this name inside savesFolder().
constexpr const char* kInterruptedGame = "Přerušená hra.TRV";

std::string replacedCharacters(std::size_t count)
{
    return "Hra je uložena, ale " + std::to_string(count) +
           " znaků nemá v kódování souboru svou podobu;\rv souboru je nahrazuje otazník.";
}

std::string tooLarge(std::size_t bytes)
{
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    // The size is rounded up to whole MiB while the limit is rounded down: 5,500,000 bytes reads
    // as 6 MB.
    return "Hru nelze uložit: soubor by měl " + std::to_string((bytes + kMiB - 1) / kMiB) +
           " MB, ale načíst lze nejvýše " + std::to_string(core::kMaxSavedGameBytes / kMiB) +
           " MB.\rTéměř vše zabírají zprávy; smažte je na kartě Zprávy\r(„Smazat vše“) a "
           "uložte hru znovu.";
}

// Writes a saved game's bytes, unless the reader would refuse them.
std::string writeSavedGame(const std::string& path, std::string_view bytes)
{
    // Refusing before the write leaves any existing file untouched.
    if (bytes.size() > core::kMaxSavedGameBytes)
        return tooLarge(bytes.size());
    return core::writeFileAtomically(path, bytes);
}

std::string yesNo(bool yes) { return yes ? "A" : "N"; }

// The index in the element list of the element with this name, empty for none.
std::string elementIndex(const GameState& s, const std::string& name)
{
    const int index = s.elements.indexOf(name);
    // No element with that name (index -1) gives an empty line.
    return index < 0 ? std::string() : state::formatNumber(index);
}

std::string lineText(const GameState& s, const SaveLine& row, const NamedValue* value)
{
    if (row.line == 0)
        return state::kSaveFormatVersion;
    // An empty line still gets its own CR LF, so every later line keeps its number.
    if (row.encoding == Encoding::Empty || !value)
        return {};
    switch (row.encoding) {
    case Encoding::Decimal:
        // For Field::Max, the line holds the gauge's maximum instead of its value.
        if (row.field == Field::Max)
            return state::formatNumber(gauge(*value).max());
        return state::readValue(*value);
    case Encoding::Text:
        if (value->attr == state::Attr::Reference)
            return s.mines.quarterEventLabel ? s.mines.quarterEventLabel->caption() : std::string();
        return state::readValue(*value);
    case Encoding::ColourNumber: return state::formatNumber(gauge(*value).colour());
    case Encoding::YesNo:
        // Only a panel taller than 54 writes "A"; a height of exactly 54 writes "N".
        if (value->attr == state::Attr::Height)
            return yesNo(value->element->height() > kCollapsedHeight);
        // A value of "1" writes "A"; any other value writes "N".
        return yesNo(state::readValue(*value) == "1");
    case Encoding::YesNoSystem: {
        const state::Colour colour = value->element->fontColour();
        // Blue writes "A", black writes "N", any other colour writes "S"; the reader turns "S"
        // back into the button-face colour.
        return colour == state::kBlue ? "A" : colour == state::kBlack ? "N" : "S";
    }
    case Encoding::ElementIndex:
        return elementIndex(s, row.line == 249 ? s.cargo.cargoSourceName.caption()
                                               : s.cargo.pileSourceName.caption());
    default: return {};
    }
}

// Relative names are taken in the player's save folder, never in the working directory.
std::string inSaveFolder(Game& game, const std::string& name)
{
    // A name starting with '/' is used exactly as given.
    if (!name.empty() && name.front() == '/')
        return name;
    // The folder chosen in the save dialog comes first; the default saves folder is used only when
    // that is empty.
    std::string folder = game.saveDialog.directory;
    if (folder.empty())
        folder = core::savesFolder().string();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    core::makeFolder(folder);
    return folder + name;
}

}  // namespace

std::string savedGameName(const std::string& chosen)
{
    const std::size_t slash = chosen.rfind('/');
    // Only a dot in the last path part counts, so "a.b/hra" becomes "a.b/hra.TRV" and "hra.sav"
    // becomes "hra.TRV".
    const std::size_t last = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = chosen.rfind('.');
    if (dot != std::string::npos && dot >= last)
        return chosen.substr(0, dot) + ".TRV";
    return chosen + ".TRV";
}

std::string savedGameTarget(const std::string& chosen)
{
    std::string name = savedGameName(chosen);
    // An existing file with exactly this name is used directly.
    if (core::fileExists(name))
        return name;
    const std::filesystem::path path(name);
    const std::string stem = path.stem().string();
    const std::string folded = core::foldCase(path.filename().string());
    std::error_code ec;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // A listing error ends the scan quietly, and the built name is used.
    for (std::filesystem::directory_iterator it(folder, ec), last; !ec && it != last;
         it.increment(ec)) {
        const std::string other = it->path().filename().string();
        // The cheap prefix test on the stem filters entries before the case folding: with
        // "hra.TRV" missing, an existing "hra.trv" is returned.
        if (other.compare(0, stem.size(), stem) == 0 && core::foldCase(other) == folded &&
            core::fileExists(it->path()))
            return (path.parent_path() / other).string();
    }
    // When no case variant is found, the built name is used, so a save creates it.
    return name;
}

std::string savedGameBytes(Game& game, std::size_t& replaced)
{
    const GameState& s = game.state();
    const LineTable table(s);
    std::string text;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        text += lineText(s, table.rows[i], table.values[i]);
        text += "\r\n";
    }
    // Log lines follow the fixed lines; the reader takes everything past the fixed lines as the
    // log.
    for (const std::string& line : s.messages.messageLog.lines()) {
        text += line;
        text += "\r\n";
    }
    // The line ends are ours; only a line end inside a value or a log line is replaced.
    std::string bytes;
    bytes.reserve(text.size());
    std::size_t start = 0;
    while (start < text.size()) {
        // Every appended piece ends in CR LF, so find always succeeds while start is inside the
        // text.
        const std::size_t end = text.find("\r\n", start);
        // toCp1250 adds the number of characters it could not encode to replaced.
        bytes += core::toCp1250(std::string_view(text).substr(start, end - start), replaced);
        bytes += "\r\n";
        start = end + 2;
    }
    return bytes;
}

std::string saveGameTo(Game& game, const std::string& path)
{
    // The replacement count is dropped here, since this path shows no box.
    std::size_t replaced = 0;
    return writeSavedGame(path, savedGameBytes(game, replaced));
}

std::string saveInterruptedGame(Game& game)
{
    const std::filesystem::path folder = core::savesFolder();
    // A folder that cannot be created returns its error before any write is tried.
    if (std::string error = core::makeFolder(folder); !error.empty())
        return error;
    return saveGameTo(game, (folder / kInterruptedGame).string());
}

void Button20Click(Game& game, const std::string& file)
{
    std::string bytes;
    // The name is resolved as a save resolves it, so "hra" is read as "hra.TRV" in the save
    // folder, or as its case variant.
    const std::string error = core::readWholeFile(savedGameTarget(inSaveFolder(game, file)), bytes);
    if (!error.empty()) {
        // On a read error, only the box appears and the running game stays as it was.
        game.box(core::BoxKind::Error, error);
        return;
    }
    loadSavedGame(game, bytes);
}

void Button21Click(Game& game, const std::string& file)
{
    // An empty name saves as "Bankrot".
    const std::string name = file.empty() ? "Bankrot" : file;
    std::size_t replaced = 0;
    const std::string bytes = savedGameBytes(game, replaced);
    const std::string error = writeSavedGame(savedGameTarget(inSaveFolder(game, name)), bytes);
    // The error box takes precedence; the notice about replaced characters appears only after a
    // successful write.
    if (!error.empty())
        game.box(core::BoxKind::Error, error);
    else if (replaced > 0)
        game.box(core::BoxKind::Info, replacedCharacters(replaced));
}

}  // namespace app
