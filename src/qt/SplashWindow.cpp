/*
 * Builds and runs the frameless startup window. app::setUpSplash fills splash_, and its halfSize
 * flag sets the scale used for every size and position. A picture, a caption and a gauge are
 * placed at fixed pixel positions at that scale, and the window is centred on the primary screen.
 * A 100 ms timer drives tick, which advances the startup through app::splashTick, redraws the
 * gauge from splash_.progress and emits ticked. When the step is anything other than Continue, the
 * window closes.
 */
#include "qt/SplashWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "core/Game.h"
#include "core/Paths.h"
#include "qt/Widgets.h"

namespace qtui {

SplashWindow::SplashWindow(core::Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , game_(game)
    , gauge_(new GaugeBar(this))
{
    // Closing therefore deletes the window, so nothing may keep a pointer to it after the final
    // tick.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("TarvikIII"));
    // This must run before the scale is read from splash_.halfSize just below.
    app::setUpSplash(game_, splash_);
    // On a 640 x 480 screen the whole window, its picture stretched, is half as big.
    const qreal scale = splash_.halfSize ? 0.5 : 1.0;
    // Each coordinate is scaled and rounded. At half size 676 x 408 becomes 338 x 204, and an odd
    // value such as 377 becomes qRound(188.5) = 189.
    const auto px = [scale](int value) { return qRound(value * scale); };
    setFixedSize(px(676), px(408));

    auto* picture =
        new PictureBox(this, splash_.halfSize ? PictureBox::Fit::Stretch : PictureBox::Fit::Centre);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(px(2), 0, px(672), px(377));
    const std::filesystem::path file = game_.path("Tarvik\\uvod.jpg");
    // If the file is absent, the picture box stays empty and the rest of the window is still
    // built.
    if (core::fileExists(file))
        picture->setPixmap(QPixmap(QString::fromStdString(file.string())));

    auto* bar = new QWidget(this);
    bar->setGeometry(0, px(377), px(676), px(31));
    auto* caption = new TextLabel(QStringLiteral("   Spouští se hra Tarvik III:"), bar);
    QFont bold = caption->font();
    bold.setBold(true);
    if (splash_.halfSize)
        bold.setPointSizeF(bold.pointSizeF() * scale);
    caption->setFont(bold);
    caption->setGeometry(0, 0, px(224), px(31));
    // The gauge was created with the window as its parent; moving it into the bar makes its
    // geometry relative to the bar.
    gauge_->setParent(bar);
    gauge_->setObjectName(QStringLiteral("Gauge1"));
    gauge_->setGeometry(px(224), px(6), px(425), px(20));
    gauge_->setBackground(QColor(192, 192, 192));
    gauge_->setState(splash_.progress, app::Splash::kMaximum, QColor(0, 0, 128));

    // Subtracting the window's own centre from the screen's centre gives the top-left corner.
    // Without a primary screen, the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    connect(&timer_, &QTimer::timeout, this, &SplashWindow::tick);
    timer_.start(100);
}

void SplashWindow::tick()
{
    const app::SplashStep step = app::splashTick(game_, splash_);
    // The fill colour set in the constructor is reused, so only the progress changes.
    gauge_->setState(splash_.progress, app::Splash::kMaximum, gauge_->fill());
    // The signal is emitted before a possible close, so listeners also see the final progress.
    emit ticked();
    if (step != app::SplashStep::Continue) {
        timer_.stop();
        close();
    }
}

}  // namespace qtui
