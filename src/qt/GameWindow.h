#pragma once

#include <string>

#include <QFrame>

namespace state {
class Element;
}

namespace qtui {

class Mirror;
class ScaledView;

// A small window of the game beside the main one (the price list, the cheat window). It shows,
// centred on the screen, while its element says so. Closing it from the desktop or with Escape
// goes through the game as a click on its own closing button would.
class GameWindow : public QFrame {
public:
    GameWindow(Mirror& mirror, Qt::WindowFlags flags, std::string closeButton);

    // What the window shows, built by each kind of window: a widget of its own, shown through
    // a view that enlarges it on large screens.
    QWidget* contents() const { return contents_; }

protected:
    // Binds the window to its element; called once the contents are built, so that the window
    // takes their size.
    void followElement(const state::Element& window);
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A key that the contents' widgets leave ends in the contents, which are a window of their
    // own inside the view, rather than here.
    bool eventFilter(QObject* watched, QEvent* event) override;

    Mirror& mirror_;

private:
    void showCentred();
    // Escape leaves the window as its closing button does; true when the key was Escape.
    bool escaped(const QKeyEvent& event);

    std::string closeButton_;
    QWidget* contents_;
    ScaledView* view_;
};

}  // namespace qtui
