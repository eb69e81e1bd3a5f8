#pragma once

#include <QFrame>

namespace qtui {

class Mirror;

// The quick-action strip Panel15 between the map and the tabs: haul set-ups, the game-speed
// and production-mode buttons, the warning sign and the date.
class QuickPanel : public QFrame {
public:
    QuickPanel(Mirror& mirror, QWidget* parent = nullptr);

    static constexpr int kHeight = 29;
};

}  // namespace qtui
