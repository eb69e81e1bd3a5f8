#pragma once

#include "app/Host.h"

class QWidget;

namespace qtui {

// The host of the real game: Qt message boxes and file dialogs, SDL2 for the sounds.
class QtHost : public app::Host {
public:
    QtHost();
    ~QtHost() override;
    void setParentWindow(QWidget* parent) { parent_ = parent; }

    app::Answer showBox(app::BoxKind kind, const std::string& title,
                        const std::string& text) override;
    std::optional<std::string> openDialog(const app::FileDialog& dialog) override;
    std::optional<std::string> saveDialog(const app::FileDialog& dialog) override;
    void playSound(const std::string& path) override;
    app::ScreenSize screenSize() const override;
    void quit() override;

private:
    QWidget* dialogParent() const;

    QWidget* parent_ = nullptr;
    bool audioReady_ = false;
};

}  // namespace qtui
