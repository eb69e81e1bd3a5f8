#pragma once

class QApplication;

namespace qtui {

// Runs the program: the main window's creation, the splash, the start of play, the event loop.
// installedData is the data folder of an installation relative to the executable's folder,
// used where the data directory does not lie beside the executable.
int runGame(QApplication& application, const char* installedData);

}  // namespace qtui
