#pragma once

class QWidget;

namespace qtui {

class Mirror;

// The factory's detail panel on the map, with its stores, production mode, arrow and lamp; it
// shows and hides as the game says.
void buildFactoryPanel(Mirror& mirror, QWidget* canvas);

}  // namespace qtui
