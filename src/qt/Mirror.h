#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QPixmap>

namespace core {
class Game;
}
namespace state {
class Element;
class GameState;
}  // namespace state

namespace qtui {

// Loads the pictures of the data directory once each, by their relative Windows-style path.
class PictureCache {
public:
    explicit PictureCache(const core::Game& game) : game_(game) {}
    // The picture, or a null pixmap when the path is empty or the file cannot be read.
    QPixmap get(const std::string& relative);
    // The picture's sharp copy beside it ("name@2x.ext"), with the pixel ratio that gives it
    // the picture's own size; a null pixmap when there is none or it has no more pixels.
    QPixmap sharp(const std::string& relative);

private:
    QPixmap load(const std::string& relative);

    const core::Game& game_;
    std::unordered_map<std::string, QPixmap> loaded_;
};

// Keeps the widgets in step with the game state. Every widget that shows an element binds an
// update to it; after each event the front end flushes, and only the updates of elements whose
// revision changed run. Input from widgets goes through the entry points here, which call the
// game and then flush.
class Mirror {
public:
    explicit Mirror(core::Game& game);

    core::Game& game() { return game_; }
    state::GameState& state();
    PictureCache& pictures() { return pictures_; }

    // Runs update at the next flush and then whenever the element changes.
    void bind(const state::Element& element, std::function<void()> update);
    // Brings the element's widgets up to date at the next flush even if it has not changed.
    void invalidate(const state::Element& element);
    // Updates the widgets of every element changed since the last flush. Whatever reaches the
    // game (a key, a click, a timer tick, a closed box) is followed by a flush.
    void flush();
    // True while the widgets are being updated; widget signals raised meanwhile are echoes.
    bool flushing() const { return flushing_; }

    void click(std::string_view element);
    void click(const state::Element& element);
    void doubleClick(std::string_view element);
    void rightClick(const state::Element& element);
    // The player gave the element a new value: a slider's position, an edit's text, a choice.
    void change(const state::Element& element, const std::string& value);
    // The mouse is over the element; true when the element answers that.
    bool hover(std::string_view element);
    bool key(std::string_view key);
    void run(const char* entry, const std::function<void()>& action);
    // Runs after every input from the player, once the widgets are up to date; the clock uses
    // it to notice timers that the input switched on or set anew.
    void setAfterInput(std::function<void()> hook) { afterInput_ = std::move(hook); }

private:
    void afterInput();

    struct Binding {
        const state::Element* element;
        std::uint32_t seen;
        bool current;
        std::function<void()> update;
    };

    core::Game& game_;
    PictureCache pictures_;
    std::vector<Binding> bindings_;
    bool flushing_ = false;
    bool again_ = false;
    std::function<void()> afterInput_;
};

// A caption as Qt text: "\r" (a carriage return, or the two characters backslash and r as some
// captions are written) breaks the line.
QString multiLine(const std::string& text);

}  // namespace qtui
