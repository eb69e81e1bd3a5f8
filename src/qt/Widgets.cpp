#include "qt/Widgets.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextDocument>

namespace qtui {

GaugeBar::GaugeBar(QWidget* parent) : QWidget(parent)
{
    // Paints every pixel itself, so a change never repaints the map beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GaugeBar::setState(int value, int maximum, const QColor& fill)
{
    if (value == value_ && maximum == maximum_ && fill == fill_)
        return;
    value_ = value;
    maximum_ = maximum;
    fill_ = fill;
    update();
}

void GaugeBar::setBackground(const QColor& colour)
{
    background_ = colour;
    update();
}

void GaugeBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect frame = rect();
    p.fillRect(frame, background_);
    const QRect inner = frame.adjusted(1, 1, -1, -1);
    const int percent =
        maximum_ > 0 ? static_cast<int>(static_cast<qint64>(value_) * 100 / maximum_) : 0;
    const int filled =
        maximum_ > 0 ? static_cast<int>(static_cast<qint64>(inner.width()) * value_ / maximum_) : 0;
    const QRect bar(inner.left(), inner.top(), filled, inner.height());
    p.fillRect(bar, fill_);
    p.setPen(QColor(96, 96, 96));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    if (height() < 11)
        return;
    QFont font = p.font();
    font.setPixelSize(qMax(8, qMin(11, height() - 4)));
    p.setFont(font);
    const QString text = QString::number(percent) + QLatin1Char('%');
    // The text is dark over the empty part and takes the contrasting shade over the fill.
    p.setPen(Qt::black);
    p.setClipRect(QRect(bar.right() + 1, inner.top(), inner.width() - filled, inner.height()));
    p.drawText(inner, Qt::AlignCenter, text);
    p.setPen(fill_.lightness() < 128 ? Qt::white : Qt::black);
    p.setClipRect(bar);
    p.drawText(inner, Qt::AlignCenter, text);
}

PictureBox::PictureBox(QWidget* parent, Fit fit) : QWidget(parent), fit_(fit) {}

void PictureBox::setPixmap(const QPixmap& pixmap, const QPixmap& sharp)
{
    if (pixmap.cacheKey() == pixmap_.cacheKey() && sharp.cacheKey() == sharp_.cacheKey())
        return;
    pixmap_ = pixmap;
    sharp_ = sharp;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (pixmap_.isNull())
        return;
    QPainter p(this);
    // Smooth wherever the picture is not drawn at its own size, also on the scaled map.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap& shown =
        !sharp_.isNull() && p.deviceTransform().m11() >= kSharpFrom ? sharp_ : pixmap_;
    const QSizeF size = shown.deviceIndependentSize();
    switch (fit_) {
    case Fit::TopLeft: p.drawPixmap(0, 0, shown); break;
    case Fit::Centre:
        p.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), shown);
        break;
    case Fit::Stretch: p.drawPixmap(rect(), shown); break;
    case Fit::Shrink:
    case Fit::Scale: {
        const bool larger = size.width() > width() || size.height() > height();
        const QSizeF fitted = larger || fit_ == Fit::Scale
                                  ? size.scaled(QSizeF(this->size()), Qt::KeepAspectRatio)
                                  : size;
        p.drawPixmap(
            QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                   fitted),
            shown, QRectF(shown.rect()));
        break;
    }
    }
}

ChoiceButton::ChoiceButton(QWidget* parent) : QRadioButton(parent)
{
    // With no choice made every item stays clear, which exclusive buttons would not allow.
    setAutoExclusive(false);
}

TextLabel::TextLabel(QWidget* parent) : TextLabel(QString(), parent) {}

TextLabel::TextLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        afterDoubleClick_ = true;
        emit doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool second = std::exchange(afterDoubleClick_, false);
    if (!second && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

VerticalCaption::VerticalCaption(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void VerticalCaption::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    updateGeometry();
    update();
}

// One letter under the other: the spaces of the caption break it into letters.
QStringList VerticalCaption::letters() const
{
    return text_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QFont VerticalCaption::letterFont(int pixelSize) const
{
    QFont letter = font();
    letter.setPixelSize(pixelSize);
    letter.setBold(true);
    return letter;
}

QSize VerticalCaption::neededAt(int pixelSize) const
{
    const QFontMetrics metrics(letterFont(pixelSize));
    int widest = 0;
    for (const QString& letter : letters())
        widest = qMax(widest, metrics.horizontalAdvance(letter));
    return {widest + 4, metrics.height() * static_cast<int>(letters().size()) + 2};
}

QSize VerticalCaption::sizeHint() const { return neededAt(kLargest); }

QSize VerticalCaption::minimumSizeHint() const { return neededAt(kSmallest); }

void VerticalCaption::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 1;
    frame.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
    const QStringList letters = this->letters();
    if (letters.isEmpty())
        return;
    int size = kLargest;
    while (size > kSmallest && neededAt(size).height() > height())
        --size;
    p.setFont(letterFont(size));
    p.setPen(palette().color(QPalette::WindowText));
    const int line = p.fontMetrics().height();
    // The column of letters stands in the middle of the panel.
    const int top = (height() - line * static_cast<int>(letters.size())) / 2;
    for (qsizetype i = 0; i < letters.size(); ++i)
        p.drawText(QRect(0, top + static_cast<int>(i) * line, width(), line), Qt::AlignCenter,
                   letters[i]);
}

void VerticalCaption::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QString literalCaption(const QString& caption)
{
    QString text = caption;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString hintText(const QString& hint)
{
    if (!Qt::mightBeRichText(hint))
        return hint;
    return QStringLiteral("<p style='white-space:pre'>") + hint.toHtmlEscaped() +
           QStringLiteral("</p>");
}

void setHint(QWidget* widget, const QString& hint) { widget->setToolTip(hintText(hint)); }

}  // namespace qtui
