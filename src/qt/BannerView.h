#pragma once

#include <QWidget>

namespace qtui {

class Mirror;

// The banner behind the play area: its picture, the huge caption (Label285) and the hint
// below it. It shows when the pause or the bankruptcy hides the map; a click on the caption
// goes to the game.
class BannerView : public QWidget {
public:
    BannerView(Mirror& mirror, QWidget* parent = nullptr);
};

}  // namespace qtui
