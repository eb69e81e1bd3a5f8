#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// The company's truck and its three trailers, seen from the side, facing right.
namespace vehicles {

enum class Body { Tipper, Tank, Armoured };
enum class Load { None, Part, Full };

// A truck with the given body, drawn in a 48 x 32 design box fitted into r.
void truck(QPainter& p, const QRectF& r, Body body, Load load = Load::None);

// A parked semi-trailer with its landing leg, drawn in a 32 x 32 design box.
void trailer(QPainter& p, const QRectF& r, Body body);

}  // namespace vehicles
