#pragma once

#include <QColor>

#include "state/Colour.h"

class QPalette;

namespace qtui {

// A colour of the game (red in the lowest byte) as Qt's colour. Values with the top bit set
// name a system colour by its index and take it from the palette.
QColor toQColor(state::Colour colour, const QPalette& palette);

}  // namespace qtui
