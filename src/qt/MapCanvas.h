#pragma once

#include <QPixmap>
#include <QWidget>

namespace qtui {

// The drawn landscape under the map's elements: grass, roads, yards of the places.
class MapCanvas : public QWidget {
public:
    explicit MapCanvas(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void render();

    QPixmap background_;
};

}  // namespace qtui
