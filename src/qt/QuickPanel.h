#pragma once

#include <QFrame>

namespace qtui {

class Mirror;

// The quick-action strip Panel15 between the map and the tabs: haul set-ups, the game-speed
// and production-mode buttons, the warning sign and the date. It is kHeight pixels tall, and
// taller on a screen so narrow that its captions take two lines.
class QuickPanel : public QFrame {
public:
    QuickPanel(Mirror& mirror, QWidget* parent = nullptr);

    static constexpr int kHeight = 29;

protected:
    // The mouse entering the strip or one of its buttons tells the game, which closes the mail
    // filter of the services tab.
    void enterEvent(QEnterEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Mirror& mirror_;
};

}  // namespace qtui
