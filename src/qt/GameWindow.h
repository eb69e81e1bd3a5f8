#pragma once

#include <string>

#include <QFrame>

namespace state {
class Element;
}

namespace qtui {

class Mirror;

// A small window of the game beside the main one (the price list, the cheat window). It shows,
// centred on the screen, while its element says so. Closing it from the desktop or with Escape
// goes through the game as a click on its own closing button would.
class GameWindow : public QFrame {
public:
    GameWindow(Mirror& mirror, Qt::WindowFlags flags, std::string closeButton);

protected:
    // Binds the window to its element; called once the contents are built, so that the window
    // takes their size.
    void followElement(const state::Element& window);
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Mirror& mirror_;

private:
    void showCentred();

    std::string closeButton_;
};

}  // namespace qtui
