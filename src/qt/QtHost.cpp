#include "qt/QtHost.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstring>
#include <vector>

#include <SDL.h>
#include <alsa/asoundlib.h>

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
    QString f = QString::fromStdString(filter);
    const qsizetype bar = f.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return f;
    const QString pattern = f.mid(bar + 1);
    return f.left(bar) + QStringLiteral(" (") + pattern + QLatin1Char(' ') + pattern.toLower() +
           QLatin1Char(')');
}

// Qt's list of files writes the dates of change in the system's format; in the game's dialogs
// they are Czech, as the rest of the dialog and the game.
class GameLocaleDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int kDateColumn = 3;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole && index.column() == kDateColumn)
            return QLocale(QLocale::Czech, QLocale::Czechia)
                .toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

// The save dialog. The game writes the chosen name with the extension ".TRV", or an existing
// file whose extension differs from it only in case; the question before replacing a file is
// about that file, so typing "hra" where "hra.TRV" exists asks too. A name of a folder still
// opens the folder.
class SaveGameDialog : public QFileDialog {
public:
    SaveGameDialog(QWidget* parent, const core::FileDialog& game,
                   std::function<bool(QFileDialog& dialog, const QString& file)> mayReplace)
        : QFileDialog(
              parent, QString::fromStdString(game.title),
              QString::fromStdString(game.fileName.empty() ? game.directory : game.fileName),
              nameFilter(game.filter))
        , mayReplace_(std::move(mayReplace))
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setProxyModel(new GameLocaleDates(this));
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

// The format of the game's sounds; the device is opened in it and SDL converts for the hardware.
constexpr int kRate = 22050;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 1;
constexpr Uint16 kBufferSamples = 1024;

// ALSA reports a missing or busy sound card on the terminal, several lines for every attempt.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

QtHost::QtHost()
{
    // The game handles the signals that end it itself; SDL's own handlers would swallow them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Sound is optional: the device is opened once, and without one the game stays silent,
    // on the terminal too.
    snd_lib_error_set_handler(quietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = kFormat;
    wanted.channels = kChannels;
    wanted.samples = kBufferSamples;
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audioDevice_ == 0)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

QtHost::~QtHost()
{
    if (audioDevice_ == 0)
        return;
    SDL_CloseAudioDevice(audioDevice_);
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
    chooser.setProxyModel(new GameLocaleDates(&chooser));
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
    if (audioDevice_ == 0)
        return;
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length))
        return;
    // A sound of another format than the game's own is converted to the device's.
    SDL_AudioCVT cvt;
    const int conversion = SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq,
                                             kFormat, kChannels, kRate);
    std::vector<Uint8> converted;
    const Uint8* samples = buffer;
    if (conversion > 0) {
        converted.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(converted.data(), buffer, length);
        cvt.buf = converted.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) == 0) {
            samples = converted.data();
            length = static_cast<Uint32>(cvt.len_cvt);
        } else {
            length = 0;
        }
    } else if (conversion < 0) {
        length = 0;
    }
    if (length > 0) {
        // Played to its end before the game goes on, as a sound in this game always is.
        SDL_QueueAudio(audioDevice_, samples, length);
        SDL_PauseAudioDevice(audioDevice_, 0);
        constexpr Uint32 bytesPerSecond = kRate * kChannels * (SDL_AUDIO_BITSIZE(kFormat) / 8);
        const Uint64 limit = SDL_GetTicks64() + Uint64{length} * 1000 / bytesPerSecond + 500;
        while (SDL_GetQueuedAudioSize(audioDevice_) > 0 && SDL_GetTicks64() < limit)
            SDL_Delay(5);
        // The last buffer the device took is still playing.
        SDL_Delay(kBufferSamples * 1000 / kRate + 1);
        SDL_PauseAudioDevice(audioDevice_, 1);
        SDL_ClearQueuedAudio(audioDevice_);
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
