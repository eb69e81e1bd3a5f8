#include "qt/GameWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "core/Game.h"
#include "qt/Mirror.h"
#include "state/Element.h"

namespace qtui {

GameWindow::GameWindow(Mirror& mirror, Qt::WindowFlags flags, std::string closeButton)
    : QFrame(nullptr, flags)
    , mirror_(mirror)
    , closeButton_(std::move(closeButton))
{
}

void GameWindow::followElement(const state::Element& window)
{
    setObjectName(QString::fromStdString(window.name()));
    mirror_.bind(window, [this, &window] {
        setWindowTitle(QString::fromStdString(window.caption()));
        if (window.visible() && !isVisible())
            showCentred();
        else if (!window.visible() && isVisible())
            hide();
    });
}

void GameWindow::showCentred()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        resize(sizeHint().boundedTo(room.size()));
        move(room.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    if (mirror_.game().ending) {
        event->accept();
        return;
    }
    event->ignore();
    mirror_.click(closeButton_);
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    mirror_.click(closeButton_);
}

}  // namespace qtui
