/*
 * Draws the balloon help window. BalloonBody lays the balloon's shape out at the widget's size
 * divided by the scale. It masks itself to that body and stem, mapped back up by the scale, and
 * paints the outline with a scaled painter. It then emits reshaped, and BalloonWindow copies the
 * body's mask onto itself. BalloonWindow owns the body and the read-only text. It follows the
 * game's balloon state through the mirror, so shape changes reshape the body and window changes
 * move, show or hide it. It places itself at the game's position, enlarged and clamped to the
 * screen. Its event filter turns mouse clicks on the text into game clicks.
 */
#include "qt/BalloonWindow.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtMath>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Colours.h"
#include "qt/Mirror.h"
#include "state/BalloonState.h"
#include "ui/BalloonGeometry.h"

namespace qtui {
namespace {

// The base font size; setScale multiplies it afresh each time, so repeated scale changes do not
// compound.
constexpr double kPointSize = 8;

QPoint toQPoint(const ui::Point& p) { return {p.x, p.y}; }

QPolygon polygon(const std::array<ui::Point, 3>& points)
{
    return QPolygon({toQPoint(points[0]), toQPoint(points[1]), toQPoint(points[2])});
}

// The balloon's shape at the widget's size before it is enlarged by the scale.
ui::BalloonGeometry unscaledGeometry(const state::FormShape& shape, const QWidget& widget,
                                     double scale)
{
    // Example: a 300 by 150 widget at scale 1.5 is laid out as 200 by 100, and the mask and
    // painter scale it back up.
    return ui::balloonGeometry(shape, qRound(widget.width() / scale),
                               qRound(widget.height() / scale));
}

// The window's region: the rounded body and the stem.
QRegion balloonRegion(const ui::BalloonGeometry& g, int ellips)
{
    const ui::Rect& b = g.body;
    QPainterPath body;
    // The corner radius is half of ellips on both axes.
    body.addRoundedRect(QRectF(b.left, b.top, b.right - b.left, b.bottom - b.top), ellips / 2.0,
                        ellips / 2.0);
    // A region takes polygons, so the rounded path is flattened to one first.
    QRegion region(body.toFillPolygon().toPolygon(), Qt::WindingFill);
    if (g.hasStem)
        region += QRegion(polygon(g.stem), Qt::WindingFill);
    return region;
}

}  // namespace

BalloonBody::BalloonBody(const state::FormShape& shape, QWidget* parent)
    : QWidget(parent)
    , shape_(shape)
{
    setObjectName(QString::fromStdString(shape.name()));
}

void BalloonBody::reshape()
{
    const ui::BalloonGeometry g = unscaledGeometry(shape_, *this, scale_);
    // The region is built in unscaled units and mapped by the same scale the painter uses, so mask
    // and drawing line up.
    setMask(QTransform::fromScale(scale_, scale_).map(balloonRegion(g, shape_.ellips())));
    update();
    // The window listens for this to copy the new mask onto itself.
    emit reshaped();
}

void BalloonBody::setScale(double scale)
{
    // An unchanged scale skips the reshape and repaint.
    if (scale == scale_)
        return;
    scale_ = scale;
    reshape();
}

void BalloonBody::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    reshape();
}

void BalloonBody::paintEvent(QPaintEvent*)
{
    const ui::BalloonGeometry g = unscaledGeometry(shape_, *this, scale_);
    const QColor fill = toQColor(shape_.balloonColour(), palette());
    QPainter p(this);
    // The whole rectangle is filled first; the mask cuts it to the balloon.
    p.fillRect(rect(), fill);
    // From here on all coordinates are in unscaled geometry units.
    p.scale(scale_, scale_);
    QPen pen(toQColor(shape_.borderColour(), palette()));
    pen.setWidth(shape_.borderWidth());
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(fill);
    // A rectangle from left to right - 1 is outlined on its last pixel column, as the window's
    // own drawing would.
    const ui::Rect& b = g.paintedBody;
    const qreal radius = shape_.ellips() / 2.0;
    p.drawRoundedRect(QRectF(b.left, b.top, b.right - b.left - 1, b.bottom - b.top - 1), radius,
                      radius);
    if (!g.hasStem)
        return;
    p.drawPolygon(polygon(g.paintedStem));
    // The body's outline stops where the stem begins.
    p.setPen(QPen(fill, 1));
    p.drawLine(toQPoint(g.baseFirst), toQPoint(g.baseLast));
}

// A frameless tool window that refuses focus, so the keyboard stays with the main window.
BalloonWindow::BalloonWindow(Mirror& mirror, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , mirror_(mirror)
{
    state::BalloonState& b = mirror.state().balloon;
    setObjectName(QString::fromStdString(b.balloonWindow.name()));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    body_ = new BalloonBody(b.balloonShape, this);
    text_ = new QPlainTextEdit(body_);
    text_->setFrameStyle(QFrame::NoFrame);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->viewport()->setCursor(Qt::PointingHandCursor);
    QFont bold(QStringLiteral("Sans Serif"));
    bold.setPointSizeF(kPointSize);
    bold.setBold(true);
    text_->setFont(bold);
    QPalette colours = text_->palette();
    // The text takes the tooltip colours of the current palette.
    colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::Text, colours.color(QPalette::ToolTipText));
    text_->setPalette(colours);
    bindMemo(mirror, b.balloonText, text_);
    // Mouse events arrive at the viewport, not at the text edit, so the filter sits there.
    text_->viewport()->installEventFilter(this);

    const state::FormShape& shape = b.balloonShape;
    // A shape change redraws the body and moves the text inside its new outline.
    mirror.bind(shape, [this] {
        body_->reshape();
        placeText();
    });
    // Where the window system clips windows to a mask, the window outside the balloon goes
    // too; elsewhere the see-through background leaves only the body.
    connect(body_, &BalloonBody::reshaped, this, [this] { setMask(body_->mask()); });
    const state::Element& window = b.balloonWindow;
    mirror.bind(window, [this, &window] {
        setWindowTitle(QString::fromStdString(window.caption()));
        place();
        // Showing and hiding happen only when the state differs, and a newly shown balloon is
        // raised above other windows.
        if (window.visible() && !isVisible()) {
            show();
            raise();
        } else if (!window.visible() && isVisible()) {
            hide();
        }
    });
}

void BalloonWindow::setScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    QFont font = text_->font();
    font.setPointSizeF(kPointSize * scale);
    text_->setFont(font);
    // The body reshapes first; place then resizes the window, and its resize event fits body and
    // text.
    body_->setScale(scale);
    place();
}

void BalloonWindow::place()
{
    // At the game's place, enlarged, and still whole on the screen.
    const state::Element& window = mirror_.state().balloon.balloonWindow;
    // Only the size is enlarged, not the position: width 200 at scale 1.5 becomes 300.
    QRect shown(window.left(), window.top(), qRound(window.width() * scale_),
                qRound(window.height() * scale_));
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->geometry();
        // The balloon is shrunk to the screen, then pushed inside it: on a screen 1920 wide a
        // 300-wide balloon starts at most at 1620.
        shown.setSize(shown.size().boundedTo(room.size()));
        shown.moveLeft(std::clamp(shown.left(), room.left(), room.right() + 1 - shown.width()));
        shown.moveTop(std::clamp(shown.top(), room.top(), room.bottom() + 1 - shown.height()));
    }
    setGeometry(shown);
}

void BalloonWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The body always fills the whole window.
    body_->setGeometry(rect());
    placeText();
}

void BalloonWindow::placeText()
{
    // The text keeps clear of the rounded corners, the outline and the stem.
    const state::FormShape& shape = mirror_.state().balloon.balloonShape;
    const ui::BalloonGeometry g = unscaledGeometry(shape, *this, scale_);
    // Example: ellips 30 and border 2 give insets of 10 + 2 + 1 = 13 across and 6 + 2 + 1 = 9
    // down.
    const int across = shape.ellips() / 3 + shape.borderWidth() + 1;
    const int down = shape.ellips() / 5 + shape.borderWidth() + 1;
    const ui::Rect& b = g.paintedBody;
    const QRect area(QPoint(b.left + across, b.top + down),
                     QPoint(b.right - 1 - across, b.bottom - 1 - down));
    // The text's room shrinks inwards to whole pixels, so that it stays inside the body.
    const QRectF scaled = QTransform::fromScale(scale_, scale_).mapRect(QRectF(area));
    // QRectF's right edge lies past the last pixel while QRect's is inclusive, hence the extra
    // minus one.
    const QRect inside(QPoint(qCeil(scaled.left()), qCeil(scaled.top())),
                       QPoint(qFloor(scaled.right()) - 1, qFloor(scaled.bottom()) - 1));
    // A balloon too small for any text room gets an empty rectangle, which hides the text.
    text_->setGeometry(area.isValid() && inside.isValid() ? inside : QRect());
}

bool BalloonWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != text_->viewport())
        return false;
    const auto leftButton = [event] {
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    };
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // The release that ends a double click is not counted as a click, so the tour does not
        // also advance.
        if (leftButton() && !afterDoubleClick_)
            mirror_.click(mirror_.state().balloon.balloonText);
        afterDoubleClick_ = false;
        // Every mouse event that is handled returns true, so the text edit never selects text or
        // moves its cursor.
        return true;
    case QEvent::MouseButtonDblClick:
        if (leftButton()) {
            afterDoubleClick_ = true;
            // The double click goes to the game by the component's name.
            mirror_.doubleClick("TForm4.Memo1");
        }
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: return true;
    default: return false;
    }
}

}  // namespace qtui
