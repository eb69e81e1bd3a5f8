#pragma once

#include <QGraphicsView>

#include "qt/MapCanvas.h"

namespace qtui {

class Mirror;

// The scrolling map ScrollBox1 with every element placed on it. Everything on the map keeps the
// map's own pixels; the view shows the map whole and as large as it fits where it fits at a
// scale of at least 1, and else scrolls it at its own size. The scroll position is the game's:
// a scroll by the player is written to the state, and the view follows the state.
class MapView : public QGraphicsView {
public:
    MapView(Mirror& mirror, QWidget* parent = nullptr);
    ~MapView() override;

    // The map and everything on it: a window of its own, shown only through this view.
    MapCanvas* canvas() const { return canvas_; }
    double scale() const { return scale_; }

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
    void fitScale();

    Mirror& mirror_;
    MapCanvas* canvas_;
    double scale_ = 1.0;
};

}  // namespace qtui
