#include "qt/BannerView.h"

#include <QVBoxLayout>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/Widgets.h"
#include "state/ClockState.h"
#include "state/ViewState.h"

namespace qtui {

BannerView::BannerView(Mirror& mirror, QWidget* parent) : QWidget(parent)
{
    state::GameState& s = mirror.state();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);

    auto* picture = new PictureBox(this, PictureBox::Fit::Centre);
    picture->setFixedSize(778, 361);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    bindPicture(mirror, s.view.bannerPicture, picture);

    auto* caption = new ClickLabel(this);
    caption->setFixedSize(777, 201);
    caption->setAlignment(Qt::AlignCenter);
    caption->setCursor(Qt::PointingHandCursor);
    QFont big = caption->font();
    big.setPixelSize(171);
    big.setBold(true);
    caption->setFont(big);
    column->addWidget(caption, 0, Qt::AlignHCenter);
    bindLabel(mirror, s.clock.bannerText, caption);
    connect(caption, &ClickLabel::clicked, this, [&mirror] { mirror.click("Label285"); });

    auto* hint = new QLabel(this);
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint, 0, Qt::AlignHCenter);
    bindLabel(mirror, s.view.bannerHint, hint);
    column->addStretch(1);
}

}  // namespace qtui
