#pragma once

#include <cstdint>
#include <functional>

#include "core/Host.h"

class QDialog;
class QWidget;

namespace qtui {

// The host of the real game: Qt message boxes and file dialogs, SDL2 for the sounds.
class QtHost : public core::Host {
public:
    QtHost();
    ~QtHost() override;
    void setParentWindow(QWidget* parent) { parent_ = parent; }
    // Called again and again while a box or a file dialog is open, so that game time goes on
    // behind it.
    void setBoxPump(std::function<void()> pump) { boxPump_ = std::move(pump); }

    core::Answer showBox(core::BoxKind kind, const std::string& title,
                         const std::string& text) override;
    std::optional<std::string> openDialog(const core::FileDialog& dialog) override;
    std::optional<std::string> saveDialog(const core::FileDialog& dialog) override;
    void playSound(const std::string& path) override;
    core::ScreenSize screenSize() const override;
    void quit() override;

private:
    QWidget* dialogParent() const;
    // Runs a box or dialog, with the game's clock going on behind it.
    int runModal(QDialog& dialog) const;

    QWidget* parent_ = nullptr;
    std::function<void()> boxPump_;
    std::uint32_t audioDevice_ = 0;  // SDL's audio device, 0 without sound
};

}  // namespace qtui
