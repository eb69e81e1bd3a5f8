/*
 * Draws a memo's lines in a scroll area whose vertical value is the index of the top line. Nothing
 * is cached: painting, shownLines and lastTop lay out each needed line anew at the viewport's
 * width and stack the heights below a top margin. linesChanged compares the memo's rewrite and
 * front-erase counters with those last seen, to tell trimming from growth or rewriting. setRange
 * then rebuilds the range from lastTop and shows either the end or the kept top line.
 */
#include "qt/LogView.h"

#include <algorithm>
#include <climits>

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include "state/Element.h"

namespace qtui {
namespace {

// The room around the text, as Qt's text edits keep it.
constexpr int kMargin = 4;

// Clamps a line index or count to what the scroll bar's int can hold; anything above INT_MAX
// becomes INT_MAX.
int toInt(std::size_t value) { return static_cast<int>(std::min<std::size_t>(value, INT_MAX)); }

}  // namespace

LogView::LogView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
}

LogView::~LogView() = default;

void LogView::setMemo(const state::Memo* memo)
{
    memo_ = memo;
    known_ = false;
    linesChanged();
}

void LogView::linesChanged()
{
    std::size_t top = topLine();
    // Lines added at the end or written anew bring the end into sight; lines removed from the
    // front move the top line by as many, so that what is in sight stays.
    bool added = true;
    // The counters are compared only for the memo seen last time and only with no rewrite since;
    // otherwise everything counts as added. For example, with 100 lines known, 10 erased from the
    // front and none added, 90 + 10 is not above 100, so top 30 becomes 20 and the same lines stay
    // in sight.
    if (memo_ && known_ && memo_->rewrites() == rewrites_) {
        const std::uint64_t dropped = memo_->erasedFromFront() - erasedFromFront_;
        added = lineCount() + dropped > count_;
        top -= static_cast<std::size_t>(std::min<std::uint64_t>(top, dropped));
    }
    known_ = memo_ != nullptr;
    rewrites_ = memo_ ? memo_->rewrites() : 0;
    erasedFromFront_ = memo_ ? memo_->erasedFromFront() : 0;
    count_ = lineCount();
    setRange(added || atEnd(), top);
}

std::size_t LogView::lineCount() const { return memo_ ? memo_->lines().size() : 0; }

std::size_t LogView::topLine() const
{
    return static_cast<std::size_t>(verticalScrollBar()->value());
}

QStringList LogView::shownLines() const
{
    QStringList shown;
    for (const Placed& line : linesInSight())
        shown << line.layout->text();
    return shown;
}

QString LogView::text() const
{
    QStringList all;
    if (memo_)
        for (const std::string& line : memo_->lines())
            all << QString::fromStdString(line);
    return all.join(QLatin1Char('\n'));
}

void LogView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    for (const Placed& line : linesInSight())
        line.layout->draw(&painter, QPointF(kMargin, line.top));
}

void LogView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    setRange(atEnd(), topLine());
}

void LogView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setRange(atEnd(), topLine());
}

int LogView::layOut(QTextLayout& layout) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // At least one pixel wide, so a viewport narrower than its margins still gets a usable line
    // width.
    const qreal width = std::max(1, viewport()->width() - 2 * kMargin);
    const int spacing = fontMetrics().lineSpacing();
    int height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += spacing;
    }
    layout.endLayout();
    return height;
}

std::unique_ptr<QTextLayout> LogView::laidOut(std::size_t index, int& height) const
{
    auto layout = std::make_unique<QTextLayout>(QString::fromStdString(memo_->lines()[index]),
                                                font(), viewport());
    height = layOut(*layout);
    return layout;
}

std::vector<LogView::Placed> LogView::linesInSight() const
{
    std::vector<Placed> placed;
    int top = kMargin;
    // Stops after the last line or once the next line would start below the viewport, so the last
    // placed line may be cut off.
    for (std::size_t i = topLine(); i < lineCount() && top < viewport()->height(); ++i) {
        int height = 0;
        placed.push_back({laidOut(i, height), top});
        top += height;
    }
    return placed;
}

std::size_t LogView::lastTop() const
{
    // The last lines that fit, and at least the very last one.
    const int room = viewport()->height() - 2 * kMargin;
    const std::size_t count = lineCount();
    std::size_t top = count;
    int used = 0;
    while (top > 0) {
        int height = 0;
        laidOut(top - 1, height);
        used += height;
        if (used > room && top < count)
            break;
        --top;
    }
    return top;
}

bool LogView::atEnd() const
{
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void LogView::setRange(bool toEnd, std::size_t top)
{
    QScrollBar* bar = verticalScrollBar();
    const int last = toInt(lastTop());
    bar->setRange(0, last);
    bar->setPageStep(
        std::max(1, (viewport()->height() - 2 * kMargin) / fontMetrics().lineSpacing()));
    bar->setValue(toEnd ? last : toInt(top));
    viewport()->update();
}

}  // namespace qtui
