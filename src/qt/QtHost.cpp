#include "qt/QtHost.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <SDL.h>

#include "app/SavedGame.h"
#include "core/Paths.h"

namespace qtui {
namespace {

// A box's text as the characters it holds, "\r" breaking the line: a notice from a saved game
// that looks like HTML is not laid out as rich text.
void setBoxText(QMessageBox& box, QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

void addYesNo(QMessageBox& box)
{
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ano"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Ne"));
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

// The save dialog. The game writes the chosen name with the extension ".TRV", or an existing
// file whose extension differs from it only in case; the question before replacing a file is
// about that file, so typing "hra" where "hra.TRV" exists asks too. A name of a folder still
// opens the folder.
class SaveGameDialog : public QFileDialog {
public:
    SaveGameDialog(QWidget* parent, const core::FileDialog& game,
                   std::function<bool(QFileDialog& dialog, const QString& file)> mayReplace)
        : QFileDialog(parent, QString::fromStdString(game.title),
                      QString::fromStdString(game.fileName.empty() ? game.directory
                                                                   : game.fileName),
                      nameFilter(game.filter))
        , mayReplace_(std::move(mayReplace))
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
    }

protected:
    void accept() override
    {
        const QString chosen = selectedFiles().value(0);
        if (!chosen.isEmpty() && !QFileInfo(chosen).isDir()) {
            const std::string target = app::savedGameTarget(chosen.toStdString());
            if (core::fileExists(target) && !mayReplace_(*this, QString::fromStdString(target)))
                return;
        }
        QFileDialog::accept();
    }

private:
    std::function<bool(QFileDialog& dialog, const QString& file)> mayReplace_;
};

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

int QtHost::runModal(QDialog& dialog) const
{
    // Each open box or dialog drives the clock with a timer of its own: one opened from inside a
    // tick would otherwise hold up the timer that delivered that tick.
    QTimer pump;
    pump.setTimerType(Qt::PreciseTimer);
    if (boxPump_) {
        QObject::connect(&pump, &QTimer::timeout, [this] { boxPump_(); });
        pump.start(1);
    }
    return dialog.exec();
}

core::Answer QtHost::showBox(core::BoxKind kind, const std::string& title, const std::string& text)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(QString::fromStdString(title));
    setBoxText(box, QString::fromStdString(text));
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
        addYesNo(box);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = runModal(box);
    switch (result) {
    case QMessageBox::Cancel: return core::Answer::Cancel;
    case QMessageBox::Yes: return core::Answer::Yes;
    case QMessageBox::No: return core::Answer::No;
    default: return okCancel && result != QMessageBox::Ok ? core::Answer::Cancel : core::Answer::Ok;
    }
}

std::optional<std::string> QtHost::openDialog(const core::FileDialog& dialog)
{
    QFileDialog chooser(dialogParent(), QString::fromStdString(dialog.title),
                        QString::fromStdString(dialog.directory), nameFilter(dialog.filter));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    if (runModal(chooser) != QDialog::Accepted)
        return std::nullopt;
    const QString file = chooser.selectedFiles().value(0);
    if (file.isEmpty())
        return std::nullopt;
    return file.toStdString();
}

std::optional<std::string> QtHost::saveDialog(const core::FileDialog& dialog)
{
    SaveGameDialog chooser(dialogParent(), dialog, [this](QFileDialog& over, const QString& file) {
        QMessageBox box(&over);
        box.setWindowTitle(over.windowTitle());
        box.setIcon(QMessageBox::Warning);
        setBoxText(box, QStringLiteral("Soubor „%1“ již existuje.\nChcete jej nahradit?")
                            .arg(QFileInfo(file).fileName()));
        addYesNo(box);
        box.setDefaultButton(QMessageBox::No);
        return runModal(box) == QMessageBox::Yes;
    });
    if (runModal(chooser) != QDialog::Accepted)
        return std::nullopt;
    const QString file = chooser.selectedFiles().value(0);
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
