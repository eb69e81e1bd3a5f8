// tarvik-sim: runs the game without a screen, reading commands from standard input and
// writing one line per event to standard output.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "app/Clock.h"
#include "app/EntryPoints.h"
#include "app/SavedGame.h"
#include "core/Game.h"
#include "core/ScriptedHost.h"
#include "state/Number.h"
#include "state/ValueAccess.h"

namespace {

std::filesystem::path ownDirectory(const char* argv0)
{
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self.parent_path();
    return std::filesystem::absolute(argv0).parent_path();
}

// Captions hold "\r" as their line break; the driver shows and takes it as the two
// characters \r so that every value stays on one line.
std::string escape(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\r' ? std::string("\\r") : std::string(1, c);
    return out;
}

std::string unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'r') {
            out += '\r';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

class Driver {
public:
    explicit Driver(const std::filesystem::path& dir) : host_(std::cout, dir), game_(host_, dir) {}

    // Returns false once the program has ended.
    bool command(const std::string& line)
    {
        std::istringstream in(line);
        std::string verb;
        in >> verb;
        std::string rest;
        std::getline(in >> std::ws, rest);
        if (verb.empty() || verb[0] == '#')
            return true;
        if (verb == "quit")
            return false;
        if (verb == "start")
            start();
        else if (verb == "answer")
            answer(rest);
        else if (verb == "key")
            report(app::pressKey(game_, rest), "no command for key " + rest);
        else if (verb == "click")
            report(app::clickElement(game_, rest), "no click for " + rest);
        else if (verb == "dblclick")
            report(app::doubleClickElement(game_, rest), "no double click for " + rest);
        else if (verb == "rclick")
            report(app::rightClickElement(game_, rest), "no right click for " + rest);
        else if (verb == "hover")
            report(app::hoverElement(game_, rest), "no hover for " + rest);
        else if (verb == "run")
            runFor(rest);
        else if (verb == "tick")
            tick(rest);
        else if (verb == "get")
            get(rest);
        else if (verb == "set")
            set(rest);
        else if (verb == "state")
            printState();
        else if (verb == "save")
            game_.run("save", [&] { app::Button21Click(game_, rest); });
        else if (verb == "load")
            game_.run("load", [&] { app::Button20Click(game_, rest); });
        else
            std::cout << "error: unknown command " << verb << '\n';
        // Timers switched on or set anew by the command start their periods now.
        scheduler_.advanceTo(game_, now_);
        return !host_.quitRequested();
    }

    bool ended() const { return host_.quitRequested(); }

    // At the end of the script every answer that no box or dialog took is an error of the script.
    void finish()
    {
        for (const std::string& answer : host_.pendingAnswers())
            std::cout << "error: unused answer " << answer << '\n';
    }

private:
    void start()
    {
        app::startUp(game_);
        if (!game_.ending)
            app::beginPlay(game_);
    }

    void answer(const std::string& what)
    {
        if (what == "ok")
            host_.queueAnswer(core::Answer::Ok);
        else if (what == "cancel")
            host_.queueAnswer(core::Answer::Cancel);
        else if (what == "yes")
            host_.queueAnswer(core::Answer::Yes);
        else if (what == "no")
            host_.queueAnswer(core::Answer::No);
        else if (what.rfind("file ", 0) == 0)
            host_.queueFile(what.substr(5));
        else
            std::cout << "error: unknown answer " << what << '\n';
    }

    // Lets time pass on a virtual clock: every enabled timer ticks as often as it falls due.
    void runFor(const std::string& ms)
    {
        std::int32_t amount = 0;
        if (!state::tryParseNumber(ms, amount) || amount < 0) {
            std::cout << "error: run takes milliseconds\n";
            return;
        }
        now_ += static_cast<std::int64_t>(amount) * 1000;
        scheduler_.advanceTo(game_, now_);
    }

    void tick(const std::string& rest)
    {
        std::istringstream in(rest);
        std::string timer;
        std::int64_t count = 0;
        in >> timer >> count;
        void (*handler)(core::Game&) = nullptr;
        if (timer == "Timer1")
            handler = app::Timer1Timer;
        else if (timer == "Timer2")
            handler = app::Timer2Timer;
        else if (timer == "Timer3")
            handler = app::Timer3Timer;
        if (!handler || count < 0) {
            std::cout << "error: tick takes Timer1, Timer2 or Timer3 and a count\n";
            return;
        }
        for (std::int64_t i = 0; i < count && !host_.quitRequested(); ++i)
            handler(game_);
    }

    static void report(bool handled, const std::string& otherwise)
    {
        if (!handled)
            std::cout << "ignored: " << otherwise << '\n';
    }

    // What a word of get and set names: a value or an element, and one of its attributes or
    // none. The whole word is tried as a name first, as element names of other windows hold a
    // dot ("TForm2.Edit1"); then the part after the last dot is the attribute.
    struct Target {
        const state::NamedValue* value = nullptr;
        state::Element* element = nullptr;
        std::string attr;
    };

    bool resolve(const std::string& word, Target& target) const
    {
        const state::GameState& s = game_.state();
        const auto find = [&](const std::string& name, std::string attr) {
            if (const state::NamedValue* value = s.findValue(name)) {
                target = {value, value->element, std::move(attr)};
                return true;
            }
            if (state::Element* element = s.findElement(name)) {
                target = {nullptr, element, std::move(attr)};
                return true;
            }
            return false;
        };
        if (find(word, {}))
            return true;
        const auto dot = word.rfind('.');
        return dot != std::string::npos && find(word.substr(0, dot), word.substr(dot + 1));
    }

    void get(const std::string& word)
    {
        std::string value;
        if (read(word, value))
            std::cout << word << '=' << escape(value) << '\n';
        else
            std::cout << "error: unknown value " << word << '\n';
    }

    bool read(const std::string& word, std::string& out) const
    {
        Target target;
        if (!resolve(word, target))
            return false;
        if (target.value && target.attr.empty()) {
            out = state::readValue(*target.value);
            return true;
        }
        return target.element && state::readAttribute(*target.element, target.attr, out);
    }

    void set(const std::string& rest)
    {
        const auto space = rest.find(' ');
        const std::string word = rest.substr(0, space);
        const std::string text =
            unescape(space == std::string::npos ? std::string() : rest.substr(space + 1));
        Target target;
        bool done = false;
        // An element named as such takes the value as the player gives it, through its change
        // routine: the slider, the price edits, the radio groups. A value named by the table is
        // written as it is.
        if (resolve(word, target) && !target.value && target.attr.empty() && target.element &&
            app::changeElement(game_, target.element->name(), text))
            return;
        if (resolve(word, target)) {
            game_.run("set", [&] {
                try {
                    if (target.value && target.attr.empty()) {
                        state::writeValue(*target.value, text);
                        done = true;
                    } else if (target.element) {
                        done = state::writeAttribute(*target.element, target.attr, text);
                    }
                } catch (const std::invalid_argument&) {
                    done = false;
                }
            });
        }
        if (!done)
            std::cout << "error: cannot set " << word << '\n';
    }

    void printState()
    {
        for (const state::NamedValue& value : game_.state().values())
            std::cout << value.name << '=' << escape(state::readValue(value)) << '\n';
    }

    core::ScriptedHost host_;
    core::Game game_;
    app::TickScheduler scheduler_;
    std::int64_t now_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path dir =
        argc > 1 ? std::filesystem::absolute(argv[1]) : ownDirectory(argv[0]);
    Driver driver(dir);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!driver.command(line))
            break;
    }
    driver.finish();
    if (driver.ended())
        std::cout << "end\n";
    return 0;
}
