#pragma once

#include <QScrollArea>

#include "qt/MapCanvas.h"

namespace qtui {

class Mirror;

// The scrolling map ScrollBox1 with every element placed on it. The scroll position is the
// game's: a scroll by the player is written to the state, and the view follows the state.
class MapView : public QScrollArea {
public:
    MapView(Mirror& mirror, QWidget* parent = nullptr);

    MapCanvas* canvas() const { return canvas_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    // Follows the mouse over the map and everything on it.
    void trackMouse(QWidget* widget);
    void hoverAt(QPoint point);
    void scrolledByPlayer();
    void tellRange();

    Mirror& mirror_;
    MapCanvas* canvas_;
};

}  // namespace qtui
