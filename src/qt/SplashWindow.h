#pragma once

#include <QTimer>
#include <QWidget>

#include "app/Startup.h"

namespace core {
class Game;
}

namespace qtui {

class GaugeBar;

// TForm5, the splash shown while the game starts: a picture and a progress gauge that fills
// in 2.5 seconds, after which the window closes and deletes itself.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(core::Game& game, QWidget* parent = nullptr);

    const GaugeBar* gauge() const { return gauge_; }

signals:
    // After every tick, so that the main window can show what the tick changed.
    void ticked();

private:
    void tick();

    core::Game& game_;
    app::Splash splash_;
    GaugeBar* gauge_;
    QTimer timer_;
};

}  // namespace qtui
