/*
 * Compares the state model with two tab-separated reference tables from the test data folder. The
 * first has one row per named value, giving its element, new-game value and save-file lines; the
 * second has one row per fixed save-file line, giving what it holds and how it is written. readTsv
 * turns each file into rows keyed by column name, plainNewGame turns a plainly stated new-game
 * cell into the text readValue returns, and numbersIn pulls line numbers out of a cell. Both tests
 * walk every row and check the declarations in GameState and saveLineTable against it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "state/AllState.h"
#include "state/SaveLines.h"
#include "state/ValueAccess.h"

using namespace state;

namespace {

// A tab-separated table with a header line, as rows of column name to text.
std::vector<std::map<std::string, std::string>> readTsv(const std::string& file)
{
    // A missing file reads as no rows, which the row-count checks then report.
    std::ifstream in(std::string(TARVIK_TEST_DATA_DIR) + "/" + file);
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> header;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        // A trailing tab gives no empty last cell, because getline fails at the end of the stream
        // without extracting anything.
        for (std::string cell; std::getline(split, cell, '\t');)
            cells.push_back(cell);
        // The first line is the header, and each later line becomes a map from header name to
        // cell.
        if (header.empty()) {
            header = cells;
            continue;
        }
        std::map<std::string, std::string>& row = rows.emplace_back();
        // Cells past the header are dropped, and a missing cell leaves its column absent, so a
        // later row.at for it throws.
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
    }
    return rows;
}

// The new-game column written as the value's text form, where the column says it plainly.
bool plainNewGame(std::string text, std::string& out)
{
    // Maps each descriptive phrase in the table to the exact text readValue returns, for example
    // "blue" to 16711680 and "expanded (height 108)" to 108.
    static const std::map<std::string, std::string> kWords{{"five spaces", "     "},
                                                           {"empty", ""},
                                                           {"checked", "1"},
                                                           {"unchecked", "0"},
                                                           {"hidden", "0"},
                                                           {"black", "0"},
                                                           {"blue", "16711680"},
                                                           {"grey", "8421504"},
                                                           {"expanded (height 108)", "108"},
                                                           {"0 (maximum 30)", "0"},
                                                           {"-1 (none selected)", "-1"}};
    if (const auto word = kWords.find(text); word != kWords.end()) {
        out = word->second;
        return true;
    }
    // A quoted cell keeps what lies between its first two quotes; with no closing quote, the rest
    // of the cell is kept.
    if (text.size() >= 2 && text.front() == '"') {
        const std::string quoted = text.substr(1, text.find('"', 1) - 1);
        text.clear();
        for (std::size_t i = 0; i < quoted.size(); ++i) {
            // Each backslash-r pair becomes one carriage return and i skips the r, so the quoted
            // text a\rb gives the three characters a, CR and b.
            const bool lineBreak = quoted.compare(i, 2, "\\r") == 0;
            text += lineBreak ? '\r' : quoted[i];
            i += lineBreak ? 1 : 0;
        }
    }
    // These forms state no value, so the caller skips the comparison for them.
    if (text == "—" || text == "none" || text == "NoStore" || text.starts_with("from the"))
        return false;
    out = text;
    return true;
}

// Collects every run of digits as a number and ignores everything else, including minus signs, so
// "12, 40-41" gives 12, 40 and 41.
std::vector<int> numbersIn(const std::string& text)
{
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            std::size_t end = i;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
                ++end;
            numbers.push_back(std::stoi(text.substr(i, end - i)));
            i = end;
        } else {
            ++i;
        }
    }
    return numbers;
}

}  // namespace

// Every value of the reference table is declared with its element, new-game value and file lines,
// and a new game starts every value at that value.
TEST(StateTable, MatchesTheReferenceTableAndStartsANewGame)
{
    GameState s;
    const auto rows = readTsv("state-table.tsv");
    // The table has 234 rows and GameState must declare exactly as many values, so neither side
    // has an extra entry.
    ASSERT_EQ(rows.size(), 234u);
    EXPECT_EQ(s.values().size(), rows.size());
    for (const auto& row : rows) {
        const std::string& name = row.at("name");
        const NamedValue* value = s.findValue(name);
        ASSERT_NE(value, nullptr) << name;
        const std::string& element = row.at("element");
        // The element cell's first word is the element name and anything after a space is
        // description; a value with no element must have a cell that starts with a dash.
        if (value->element)
            EXPECT_EQ(element.substr(0, element.find(' ')), value->element->name()) << name;
        else
            EXPECT_TRUE(element.starts_with("—")) << name;

        std::string expected;
        // Only a plainly stated new-game value is checked, both as declared and as read back from
        // a fresh state.
        if (plainNewGame(row.at("new_game"), expected)) {
            EXPECT_EQ(value->newGame, expected) << name;
            EXPECT_EQ(readValue(*value), expected) << name;
        }

        std::vector<int> lines;
        for (const FileLine& line : value->lines)
            lines.push_back(line.line);
        std::sort(lines.begin(), lines.end());
        // A file_line cell starting with 254 is taken to list no lines. Both lists are sorted, so
        // the order in the table does not matter.
        std::vector<int> listed = row.at("file_line").starts_with("254")
                                      ? std::vector<int>{}
                                      : numbersIn(row.at("file_line"));
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(lines, listed) << name;
    }
}

// Each of the 254 fixed lines is held by exactly one value (or is the version or an empty line),
// with the part and encoding the reference table gives.
TEST(StateTable, SaveLinesCoverEveryLineOnce)
{
    GameState s;
    // The table is indexed by line, and each entry must carry its own line number.
    const std::vector<SaveLine> table = saveLineTable(s);
    const auto rows = readTsv("save-lines.tsv");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kSaveLineCount));
    ASSERT_EQ(table.size(), rows.size());
    for (int line = 0; line < kSaveLineCount; ++line) {
        const SaveLine& row = table[line];
        ASSERT_EQ(row.line, line);
        const std::string& holds = rows[line].at("holds");
        const std::string& written = rows[line].at("written_as");
        // An Empty encoding must match a row described as "always empty".
        if (row.encoding == Encoding::Empty) {
            EXPECT_EQ(holds, "always empty") << line;
            continue;
        }
        if (!holds.starts_with("caption of") && !holds.starts_with("index of") && line != 0) {
            EXPECT_EQ(holds.substr(0, holds.find_first_of(" :")), row.value) << line;
        }
        // The wording of holds and written_as is matched both ways: "maximum" to Max, "fill
        // colour" to FillColour, "decimal integer" to the three numeric encodings, "N" to either
        // yes/no encoding, and "S" to the system one only.
        EXPECT_EQ(holds.find("maximum") != std::string::npos, row.field == Field::Max) << line;
        EXPECT_EQ(holds.find("fill colour") != std::string::npos, row.field == Field::FillColour)
            << line;
        const bool decimal = written.starts_with("decimal integer");
        const bool yesNo = written.find("\"N\"") != std::string::npos;
        EXPECT_EQ(decimal, row.encoding == Encoding::Decimal ||
                               row.encoding == Encoding::ColourNumber ||
                               row.encoding == Encoding::ElementIndex)
            << line;
        EXPECT_EQ(yesNo, row.encoding == Encoding::YesNo || row.encoding == Encoding::YesNoSystem)
            << line;
        EXPECT_EQ(written.find("\"S\"") != std::string::npos, row.encoding == Encoding::YesNoSystem)
            << line;
    }
}
