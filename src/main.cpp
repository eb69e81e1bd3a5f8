/*
 * Starts Qt and runs the game with its installed data folder.
 */
#include <QApplication>

#include "qt/Application.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return qtui::runGame(application, TARVIK_INSTALLED_DATA);
}
