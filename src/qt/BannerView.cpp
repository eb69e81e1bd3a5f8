#include "qt/BannerView.h"

#include <QApplication>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/ScaledView.h"
#include "qt/Widgets.h"
#include "state/ClockState.h"
#include "state/ViewState.h"

namespace qtui {
namespace {

// The banner at full size: the picture, then the caption's box and its font.
constexpr QSize kPicture(778, 361);
constexpr QSize kCaption(777, 201);
constexpr int kCaptionFont = 171;

}  // namespace

BannerView::BannerView(Mirror& mirror, QWidget* parent)
    : QWidget(parent)
    , picture_(new PictureBox(this, PictureBox::Fit::Scale))
    , caption_(new ClickLabel(this))
    , hint_(new TextLabel(this))
{
    state::GameState& s = mirror.state();
    bindPicture(mirror, s.view.bannerPicture, picture_);

    caption_->setAlignment(Qt::AlignCenter);
    caption_->setCursor(Qt::PointingHandCursor);
    QFont big = caption_->font();
    big.setPixelSize(kCaptionFont);
    big.setBold(true);
    caption_->setFont(big);
    bindLabel(mirror, s.clock.bannerText, caption_);
    connect(caption_, &ClickLabel::clicked, this,
            [&mirror] { mirror.click(mirror.state().clock.bannerText); });

    hint_->setAlignment(Qt::AlignCenter);
    bindLabel(mirror, s.view.bannerHint, hint_);
    // A new text sizes its label to fit; the banner places the labels again after it.
    mirror.bind(s.clock.bannerText, [this] { place(); });
    mirror.bind(s.view.bannerHint, [this] { place(); });
}

QSize BannerView::sizeHint() const
{
    return {kPicture.width(), kPicture.height() + kCaption.height() + hint_->sizeHint().height()};
}

void BannerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void BannerView::place()
{
    // The hint is enlarged as the window's parts are; the picture and the caption take a common
    // scale that fits the rest, never above that enlargement. The whole stands in the middle.
    const double most = enlargement(window()->size());
    QFont hintFont = QApplication::font();
    hintFont.setPointSizeF(hintFont.pointSizeF() * most);
    hint_->setFont(hintFont);
    const int hintHeight = hint_->sizeHint().height();
    const qreal scale =
        qBound(0.0,
               qMin(qreal(width()) / kPicture.width(),
                    qreal(height() - hintHeight) / (kPicture.height() + kCaption.height())),
               most);
    const QSize picture = (QSizeF(kPicture) * scale).toSize();
    const QSize caption = (QSizeF(kCaption) * scale).toSize();
    int top = (height() - picture.height() - caption.height() - hintHeight) / 2;
    picture_->setGeometry((width() - picture.width()) / 2, top, picture.width(), picture.height());
    top += picture.height();
    QFont font = caption_->font();
    font.setPixelSize(qMax(1, qRound(kCaptionFont * scale)));
    caption_->setFont(font);
    caption_->setGeometry((width() - caption.width()) / 2, top, caption.width(), caption.height());
    top += caption.height();
    hint_->setGeometry(0, top, width(), hintHeight);
}

}  // namespace qtui
