/*
 * Keeps a side window in step with its game element. The Mirror binding copies the element's
 * caption into the title, and shows or hides the frame when the element's visibility changes. The
 * contents are a separate widget scaled by a ScaledView, so showCentred sizes both from the
 * contents' size hint and the screen's enlargement each time the element brings the window up.
 * Closing from the desktop and pressing Escape become clicks on the closing button, and a close is
 * accepted only while the game is ending.
 */
#include "qt/GameWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "core/Game.h"
#include "qt/Mirror.h"
#include "qt/ScaledView.h"
#include "state/Element.h"

namespace qtui {

GameWindow::GameWindow(Mirror& mirror, Qt::WindowFlags flags, std::string closeButton)
    : QFrame(nullptr, flags)
    , mirror_(mirror)
    , closeButton_(std::move(closeButton))
    , contents_(new QWidget)
    , view_(new ScaledView(contents_, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    contents_->installEventFilter(this);
    contents_->show();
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
        const double scale = enlargement(room.size());
        const QSize needs = contents_->sizeHint();
        contents_->resize(needs);
        view_->setScale(scale);
        // The border counts on both sides. For example, contents needing 300×200 at scale 1.5 with
        // a 1-pixel frame give 452×302, which is cut down to the screen's free area if larger.
        const int frame = 2 * frameWidth();
        const QSize size = (QSizeF(needs) * scale).toSize() + QSize(frame, frame);
        resize(size.boundedTo(room.size()));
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

bool GameWindow::escaped(const QKeyEvent& event)
{
    if (event.key() != Qt::Key_Escape || event.modifiers() != Qt::NoModifier)
        return false;
    mirror_.click(closeButton_);
    return true;
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    if (!escaped(*event))
        QFrame::keyPressEvent(event);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == contents_ && event->type() == QEvent::KeyPress)
        return escaped(*static_cast<QKeyEvent*>(event));
    return QFrame::eventFilter(watched, event);
}

}  // namespace qtui
