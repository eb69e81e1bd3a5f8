#pragma once

#include <QWidget>

class QLabel;

namespace qtui {

class ClickLabel;
class Mirror;
class PictureBox;

// The banner behind the play area: its picture, the huge caption (Label285) and the hint
// below it. It shows when the pause or the bankruptcy hides the map; a click on the caption
// goes to the game. On a window too small for it the picture and the caption shrink together,
// so the banner never makes the window grow.
class BannerView : public QWidget {
public:
    BannerView(Mirror& mirror, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    PictureBox* picture_;
    ClickLabel* caption_;
    QLabel* hint_;
};

}  // namespace qtui
