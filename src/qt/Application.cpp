#include "qt/Application.h"

#include <QApplication>
#include <QMainWindow>

#include "app/Game.h"
#include "qt/QtHost.h"

namespace qtui {

int runGame(QApplication& application)
{
    QtHost host;
    app::Game game(host, QCoreApplication::applicationDirPath().toStdString());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Přeprava - Okolí"));
    host.setParentWindow(&window);
    game.startUp();
    if (game.ending)
        return 0;
    application.setApplicationDisplayName(QString::fromLatin1(app::kApplicationTitle));
    game.startOfPlay();
    if (game.ending)
        return 0;
    window.showMaximized();
    return application.exec();
}

}  // namespace qtui
