#pragma once

#include "Draw.h"

// Buildings and structures, each drawn in a 32 x 32 design box.
namespace draw {

void house(QPainter& p, const QRectF& r, const QColor& wallColour, const QColor& roofColour);
void factory(QPainter& p, const QRectF& r, bool smoke = true);
void pylon(QPainter& p, const QRectF& r);
void coolingTower(QPainter& p, const QRectF& r);
void headframe(QPainter& p, const QRectF& r);
void sheet(QPainter& p, const QRectF& r);  // a document with a folded corner

}  // namespace draw
