#include "qt/ScaledView.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLayout>

namespace qtui {

double enlargement(QSize room)
{
    const double scale = std::min(room.width() / 1536.0, room.height() / 864.0);
    return std::clamp(scale, 1.0, 2.0);
}

void showWidgetsThrough(QGraphicsView& view)
{
    view.setFrameShape(QFrame::NoFrame);
    // The keys drive the truck; nothing shown through a view takes them.
    view.setFocusPolicy(Qt::NoFocus);
    // Widgets draw their own edges; smoothing every line they draw would cost more than it shows.
    view.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    view.setOptimizationFlags(QGraphicsView::DontSavePainterState |
                              QGraphicsView::DontAdjustForAntialiasing);
}

const QWidget* shownWindow(const QWidget* widget)
{
    const QWidget* window = widget->window();
    while (const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget()) {
        const QList<QGraphicsView*> views =
            proxy->scene() ? proxy->scene()->views() : QList<QGraphicsView*>();
        if (views.isEmpty())
            break;
        window = views.first()->window();
    }
    return window;
}

ScaledView::ScaledView(QWidget* content, QWidget* parent) : QGraphicsView(parent), content_(content)
{
    showWidgetsThrough(*this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // As a window of its own the widget would not be made narrower than its layout needs; here
    // the view gives it its width, and the widget fits its contents to it.
    if (content_->layout())
        content_->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    auto* scene = new QGraphicsScene(this);
    setScene(scene);
    scene->addWidget(content_);
    content_->installEventFilter(this);
    followContent();
}

ScaledView::~ScaledView()
{
    // The scene deletes the widget while this view is still whole.
    content_->removeEventFilter(this);
    delete scene();
}

void ScaledView::setScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    setTransform(QTransform::fromScale(scale, scale));
    fitContent();
    followContent();
}

void ScaledView::fitContent()
{
    content_->resize(static_cast<int>(std::floor(width() / scale_)), content_->height());
}

void ScaledView::followContent()
{
    setFixedHeight(static_cast<int>(std::ceil(content_->height() * scale_)));
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(content_->size())));
    setVisible(!content_->isHidden());
}

void ScaledView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitContent();
}

bool ScaledView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                                event->type() == QEvent::Hide))
        followContent();
    return QGraphicsView::eventFilter(watched, event);
}

}  // namespace qtui
