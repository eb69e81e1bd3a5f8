#include "ui/BalloonHelp.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Game.h"
#include "state/BalloonState.h"
#include "state/Number.h"
#include "state/SettingsState.h"

namespace ui {
namespace {

constexpr std::size_t kHeaderLines = 14;
constexpr std::size_t kWidthLine = 8;
constexpr std::size_t kHeightLine = 9;
constexpr std::size_t kTopLine = 10;
constexpr std::size_t kLeftLine = 11;
constexpr std::size_t kIndentLine = 12;
constexpr int kLastStep = static_cast<int>(kBalloonTour.size());

// The number on a header line; false when the line is missing or not a whole number.
bool headerNumber(state::Lines lines, std::size_t index, std::int32_t& out)
{
    return index < lines.size() && state::tryParseNumber(lines[index], out);
}

// The balloon stays whole on the screen, however a help file places it.
void keepOnScreen(core::Game& game, state::Element& window)
{
    const core::ScreenSize screen = game.host().screenSize();
    if (screen.width <= 0 || screen.height <= 0)
        return;
    window.setWidth(std::min(window.width(), screen.width));
    window.setHeight(std::min(window.height(), screen.height));
    window.setLeft(std::clamp(window.left(), 0, screen.width - window.width()));
    window.setTop(std::clamp(window.top(), 0, screen.height - window.height()));
}

void endTour(core::Game& game)
{
    state::BalloonState& b = game.state().balloon;
    b.balloonShape.setReshape(true);
    b.balloonWindow.setVisible(false);
}

}  // namespace

void Memo1Click(core::Game& game)
{
    state::GameState& s = game.state();
    if (!s.settings.balloonHelpOn.checked())
        return;
    state::BalloonState& b = s.balloon;
    if (s.settings.balloonTourStep >= kLastStep) {
        endTour(game);
        return;
    }
    const int step = std::max(0, s.settings.balloonTourStep);
    const std::string_view file = kBalloonTour[static_cast<std::size_t>(step)];
    s.settings.balloonTourStep = step + 1;
    b.balloonWindow.setVisible(true);
    if (file == "3.HND" || file == "5.HND")
        b.balloonShape.setReshape(false);
    std::vector<std::string> lines;
    // A missing text leaves the balloon as it was.
    if (!game.readLines("Tarvik\\Bublnap\\" + std::string(file), lines))
        return;
    b.balloonText.setLines(std::move(lines));
    Upravabubliny1Click(game);
}

void Memo1DblClick(core::Game& game)
{
    state::GameState& s = game.state();
    if (!s.settings.balloonHelpOn.checked())
        return;
    s.settings.balloonTourStep = kLastStep;
    Memo1Click(game);
}

void Upravabubliny1Click(core::Game& game)
{
    state::BalloonState& b = game.state().balloon;
    const state::Lines lines = b.balloonText.lines();
    // A header line that is not a whole number, or a size that is not positive, leaves that
    // part of the balloon as it was.
    std::int32_t value = 0;
    if (headerNumber(lines, kWidthLine, value) && value > 0)
        b.balloonWindow.setWidth(value);
    if (headerNumber(lines, kHeightLine, value) && value > 0)
        b.balloonWindow.setHeight(value);
    if (headerNumber(lines, kTopLine, value))
        b.balloonWindow.setTop(value);
    if (headerNumber(lines, kLeftLine, value))
        b.balloonWindow.setLeft(value);
    if (headerNumber(lines, kIndentLine, value))
        b.balloonShape.setIndent(value);
    keepOnScreen(game, b.balloonWindow);
    b.balloonText.eraseFirst(kHeaderLines);
}

void CheckBox1Click(core::Game& game)
{
    state::GameState& s = game.state();
    state::BalloonState& b = s.balloon;
    // The hover hints of the map and the main window follow the check box.
    if (s.settings.balloonHelpOn.checked()) {
        s.settings.balloonTourStep = 0;
        b.balloonShape.setReshape(true);
        b.balloonWindow.setVisible(true);
        Memo1Click(game);
    } else {
        b.balloonWindow.setVisible(false);
        b.balloonShape.setReshape(false);
    }
}

void Zapsysbublmen1Click(core::Game& game)
{
    game.state().settings.balloonHelpOn.toggle();
    CheckBox1Click(game);
}

void showBalloonAtStart(core::Game& game)
{
    state::GameState& s = game.state();
    if (s.settings.balloonHelpOn.checked())
        s.balloon.balloonWindow.setVisible(true);
}

}  // namespace ui
