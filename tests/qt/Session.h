// A running game in the real main window, beside a link to the real data directory, answered
// by a scripted host.
#pragma once

#include <functional>
#include <memory>
#include <sstream>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/EntryPoints.h"
#include "core/Game.h"
#include "core/ScriptedHost.h"
#include "qt/MainWindow.h"
#include "qt/MapView.h"
#include "qt/QuickPanel.h"
#include "qt/TabPanel.h"

struct Session {
    QTemporaryDir dir;
    std::ostringstream log;
    std::unique_ptr<core::ScriptedHost> host;
    std::unique_ptr<core::Game> game;
    std::unique_ptr<qtui::MainWindow> window;

    explicit Session(core::ScreenSize screen = {1280, 1024})
    {
        QFile::link(QStringLiteral(TARVIK_DATA_DIR), dir.filePath(QStringLiteral("Tarvik")));
        // Saved games go to the player's data folder, here one inside the session's folder.
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
        const std::filesystem::path exeDir = dir.path().toStdString();
        host = std::make_unique<core::ScriptedHost>(log, exeDir);
        host->setScreenSize(screen);
        game = std::make_unique<core::Game>(*host, exeDir);
        window = std::make_unique<qtui::MainWindow>(*game);
    }

    // The start as the program makes it: creation and the open dialog (cancelled).
    void start()
    {
        window->startUp();
        app::beginPlay(*game);
        window->flush();
    }

    // The start, and then the program shows the window.
    void play()
    {
        start();
        // The game shows the window maximised; a common screen size keeps every tab in sight.
        window->resize(1024, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
    }

    state::GameState& state() { return game->state(); }

    // Changes the state as a routine of the game would, then brings the widgets up to date.
    void change(const std::function<void()>& action) { window->mirror().run("test", action); }

    // The main window and the parts it shows through views of their own: the map and the tabs.
    QList<QWidget*> windowParts() const
    {
        return {window.get(), window->map()->canvas(), window->quickPanel(), window->tabs()};
    }

    template <typename T = QWidget>
    T* find(const char* name) const
    {
        const QString wanted = QString::fromLatin1(name);
        for (QWidget* part : windowParts()) {
            if (part->objectName() == wanted)
                if (T* widget = dynamic_cast<T*>(part))
                    return widget;
            if (T* widget = part->findChild<T*>(wanted))
                return widget;
        }
        qWarning("no widget %s", name);
        return nullptr;
    }

    // Keys go where the platform sends them: to the focused widget, else to the window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), key, modifiers);
    }
};
