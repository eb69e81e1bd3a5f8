#include "qt/QtHost.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <SDL.h>

namespace qtui {
namespace {

// A box's text as the characters it holds, "\r" breaking the line: a notice from a saved game
// that looks like HTML is not laid out as rich text.
void setBoxText(QMessageBox& box, const std::string& text)
{
    QString out = QString::fromStdString(text);
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(out);
}

// "Save hry Tarvik|*.TRV" becomes Qt's "Save hry Tarvik (*.TRV *.trv)".
QString nameFilter(const std::string& filter)
{
    const QString f = QString::fromStdString(filter);
    const qsizetype bar = f.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return f;
    const QString pattern = f.mid(bar + 1);
    return f.left(bar) + QStringLiteral(" (") + pattern + QLatin1Char(' ') + pattern.toLower()
           + QLatin1Char(')');
}

}  // namespace

QtHost::QtHost()
{
    // The game handles the signals that end it itself; SDL's own handlers would swallow them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Sound is optional: without an audio device the game stays silent.
    audioReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

QtHost::~QtHost()
{
    if (audioReady_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

QWidget* QtHost::dialogParent() const
{
    // Over a window not yet shown a box would sit at its corner; the screen centres it.
    return parent_ && parent_->isVisible() ? parent_ : nullptr;
}

core::Answer QtHost::showBox(core::BoxKind kind, const std::string& title, const std::string& text)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(QString::fromStdString(title));
    setBoxText(box, text);
    switch (kind) {
    case core::BoxKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    case core::BoxKind::Info: box.setIcon(QMessageBox::Information); break;
    case core::BoxKind::Error:
    case core::BoxKind::ErrorQuestion: box.setIcon(QMessageBox::Critical); break;
    case core::BoxKind::Confirm:
    case core::BoxKind::YesNo: box.setIcon(QMessageBox::Question); break;
    }
    const bool okCancel = kind == core::BoxKind::Confirm || kind == core::BoxKind::ErrorQuestion;
    if (okCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Storno"));
    } else if (kind == core::BoxKind::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Ano"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Ne"));
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Each open box drives the clock with a timer of its own: a box opened from inside a tick
    // would otherwise hold up the timer that delivered that tick.
    QTimer pump;
    pump.setTimerType(Qt::PreciseTimer);
    if (boxPump_) {
        QObject::connect(&pump, &QTimer::timeout, [this] { boxPump_(); });
        pump.start(1);
    }
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Cancel: return core::Answer::Cancel;
    case QMessageBox::Yes: return core::Answer::Yes;
    case QMessageBox::No: return core::Answer::No;
    default: return okCancel && result != QMessageBox::Ok ? core::Answer::Cancel : core::Answer::Ok;
    }
}

std::optional<std::string> QtHost::openDialog(const core::FileDialog& dialog)
{
    const QString file = QFileDialog::getOpenFileName(
        dialogParent(), QString::fromStdString(dialog.title),
        QString::fromStdString(dialog.directory), nameFilter(dialog.filter));
    if (file.isEmpty())
        return std::nullopt;
    return file.toStdString();
}

std::optional<std::string> QtHost::saveDialog(const core::FileDialog& dialog)
{
    QString start = QString::fromStdString(dialog.directory);
    if (!dialog.fileName.empty())
        start = QString::fromStdString(dialog.fileName);
    const QString file = QFileDialog::getSaveFileName(
        dialogParent(), QString::fromStdString(dialog.title), start, nameFilter(dialog.filter));
    if (file.isEmpty())
        return std::nullopt;
    return file.toStdString();
}

void QtHost::playSound(const std::string& path)
{
    if (!audioReady_)
        return;
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length))
        return;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device != 0) {
        // Played to its end before the game goes on, as a sound in this game always is.
        SDL_QueueAudio(device, buffer, length);
        SDL_PauseAudioDevice(device, 0);
        const Uint32 bytesPerSecond =
            static_cast<Uint32>(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
        const Uint32 limit = SDL_GetTicks() + (bytesPerSecond ? length * 1000 / bytesPerSecond : 0) + 500;
        while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetTicks() < limit)
            SDL_Delay(5);
        SDL_CloseAudioDevice(device);
    }
    SDL_FreeWAV(buffer);
}

core::ScreenSize QtHost::screenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize size = screen->size();
    return {size.width(), size.height()};
}

void QtHost::quit()
{
    // Ends the event loop once the current event is handled; before it runs, ends it at once.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exit(0);
}

}  // namespace qtui
