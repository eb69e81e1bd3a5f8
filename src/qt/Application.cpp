#include "qt/Application.h"
#include "app/EntryPoints.h"

#include <csignal>
#include <string>

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "app/SavedGame.h"
#include "core/Game.h"
#include "core/Paths.h"
#include "qt/ClockDriver.h"
#include "qt/EndSignals.h"
#include "qt/MainWindow.h"
#include "qt/QtHost.h"
#include "qt/SplashWindow.h"

namespace qtui {
namespace {

// The sizes the game's icon is drawn at, as the desktop's icon theme has them too.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

int runGame(QApplication& application, const char* installedData)
{
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.tarvik.tarvik"));
    // The game speaks Czech, so Qt's own dialogs, numbers and dates do too; Qt's texts where
    // its translations are installed.
    const QLocale czech(QLocale::Czech, QLocale::Czechia);
    QLocale::setDefault(czech);
    QTranslator qtTexts;
    if (qtTexts.load(czech, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    EndSignals endSignals;
    QtHost host;
    core::Game game(host, core::dataFolder(QCoreApplication::applicationDirPath().toStdString(),
                                           installedData));
    // The system asks the program to end: it ends at once, without the question about saving,
    // also while a box or a dialog is open (their event loops end with the application's). On
    // logout or shutdown (SIGTERM, SIGHUP) a game in play is first kept as "Přerušená hra.TRV"
    // in the save folder; a new game not yet begun would only overwrite an older one.
    bool playing = false;
    QObject::connect(&endSignals, &EndSignals::received, [&game, &playing](int signal) {
        if (playing && (signal == SIGTERM || signal == SIGHUP)) {
            const std::string error = app::saveInterruptedGame(game);
            if (!error.empty())
                qWarning("%s", error.c_str());
        }
        game.quit();
    });

    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(
            QString::fromStdString(
                game.path("Tarvik\\Ikony\\tarvik-" + std::to_string(size) + ".png").string()),
            QSize(size, size));
    QApplication::setWindowIcon(icon);
    MainWindow window(game);
    host.setParentWindow(&window);
    window.startUp();
    if (game.ending)
        return 0;

    auto* splash = new SplashWindow(game);
    QObject::connect(splash, &SplashWindow::ticked, &window, &MainWindow::flush);
    splash->show();

    app::beginPlay(game);
    playing = true;
    window.flush();
    if (game.ending)
        return 0;

    ClockDriver clock(game, [&window] { window.flush(); });
    window.mirror().setAfterInput([&clock] { clock.pump(); });
    host.setBoxPump([&clock] { clock.pump(); });
    clock.pump();

    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // The keys go to the game from the first moment, also after the open dialog was closed.
    window.raise();
    window.activateWindow();
    return application.exec();
}

}  // namespace qtui
