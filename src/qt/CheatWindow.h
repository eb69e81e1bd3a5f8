#pragma once

#include <QFrame>

namespace qtui {

class Mirror;

// TForm3, the cheat window: a scrolling column of buttons that change the game at once, and
// "Opustit podvodníka" below it. While it is open the main window takes no input.
class CheatWindow : public QFrame {
public:
    explicit CheatWindow(Mirror& mirror);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showCentred();

    Mirror& mirror_;
};

}  // namespace qtui
