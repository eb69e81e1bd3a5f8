#pragma once

class QApplication;

namespace qtui {

// Runs the program: the main window's creation, the splash, the start of play, the event loop.
int runGame(QApplication& application);

}  // namespace qtui
