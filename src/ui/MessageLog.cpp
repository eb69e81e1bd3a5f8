/*
 * Keeps notices in the message log as blocks between kNoticeStart and kNoticeEnd lines.
 * writeNotice appends a block. Reprodukcezprv1Click shows the first complete block in a box, and
 * Panel9Click then erases it, repeating until no complete block is left. Panel10Click empties the
 * log.
 */
#include "ui/MessageLog.h"

#include <algorithm>

#include "core/Game.h"
#include "state/MessageState.h"

namespace ui {

void writeNotice(core::Game& game, const std::vector<std::string>& body)
{
    state::Memo& log = game.state().messages.messageLog;
    log.append(kNoticeStart);
    for (const std::string& line : body)
        log.append(line);
    log.append(kNoticeEnd);
}

void playNoticeSound(core::Game& game) { game.playSound("Zprava.WAV"); }

void Reprodukcezprv1Click(core::Game& game)
{
    state::MessageState& m = game.state().messages;
    // Each pass handles the oldest notice, and the pass ends only when no complete notice is left.
    for (;;) {
        m.messageReplayBuffer.clear();
        // The log is read afresh each time: a box lets the clock add notices meanwhile.
        std::vector<std::string> gathered;
        bool complete = false;
        // Example: ["<>","a","b","</>","<>","c"] gathers a, b and is complete; the next pass
        // gathers c, finds no end, leaves "c" in the buffer and returns.
        for (const std::string& line : m.messageLog.lines()) {
            if (line == kNoticeEnd) {
                complete = true;
                break;
            }
            if (line != kNoticeStart)
                gathered.push_back(line);
        }
        m.messageReplayBuffer.setLines(gathered);
        if (!complete)
            return;
        std::string text;
        // Joins the lines with "\r", giving "a\rb" for the example above.
        for (std::size_t i = 0; i < gathered.size(); ++i)
            text += (i > 0 ? "\r" : "") + gathered[i];
        game.message(text);
        m.messageReplayBuffer.clear();
        // Erases exactly the notice just shown, so the next pass starts at the following one.
        Panel9Click(game);
    }
}

void Panel9Click(core::Game& game)
{
    state::Memo& log = game.state().messages.messageLog;
    const auto& lines = log.lines();
    // With the first "</>" at index 3, four lines are erased.
    const auto end = std::find(lines.begin(), lines.end(), kNoticeEnd);
    log.eraseFirst(end == lines.end() ? lines.size()
                                      : static_cast<std::size_t>(end - lines.begin()) + 1);
}

void Panel10Click(core::Game& game) { game.state().messages.messageLog.clear(); }

}  // namespace ui
