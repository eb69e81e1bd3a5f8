#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace qtui {

// The drawn landscape under the map's elements: grass, roads, yards of the places.
class MapCanvas : public QWidget {
public:
    explicit MapCanvas(QWidget* parent = nullptr);

    // The grass, also beside the map where the view is wider or taller than the map.
    static constexpr QColor kGrass{118, 168, 82};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void render(qreal ratio);

    QPixmap background_;
};

}  // namespace qtui
