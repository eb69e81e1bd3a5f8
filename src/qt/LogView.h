#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <QAbstractScrollArea>
#include <QStringList>

class QTextLayout;

namespace state {
class Memo;
}

namespace qtui {

// A read-only view of a memo's lines as plain text that lays out only the lines in sight, so a log
// of any length costs what a screenful does. The vertical scroll bar counts lines; a line wider
// than the view wraps. The view follows the newest line: lines added at the end or written anew
// bring it into sight, lines removed from the front leave the same lines in sight, and a view
// that shows the end keeps showing it when its size or font changes.
class LogView : public QAbstractScrollArea {
public:
    explicit LogView(QWidget* parent = nullptr);
    ~LogView() override;

    // The memo shown; it must outlive the view. The lines are read whenever the view paints.
    void setMemo(const state::Memo* memo);
    // Takes in a change of the memo's lines.
    void linesChanged();

    std::size_t lineCount() const;
    // The index of the first line in sight.
    std::size_t topLine() const;
    // The lines in sight, from the top one to the last one the view reaches.
    QStringList shownLines() const;
    // All the lines as one text, a line break between them.
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Placed {
        std::unique_ptr<QTextLayout> layout;
        int top;
    };
    // Lays out the line at the view's text width; gives its height.
    int layOut(QTextLayout& layout) const;
    std::unique_ptr<QTextLayout> laidOut(std::size_t index, int& height) const;
    std::vector<Placed> linesInSight() const;
    // The top line at which the last line is in sight and as many before it as fit.
    std::size_t lastTop() const;
    bool atEnd() const;
    // Sets the scroll range for the lines and the room, and shows the end or the given top line.
    void setRange(bool toEnd, std::size_t top);

    const state::Memo* memo_ = nullptr;
    // The memo's lines as the view last took them in.
    bool known_ = false;
    std::uint64_t rewrites_ = 0;
    std::uint64_t erasedFromFront_ = 0;
    std::size_t count_ = 0;
};

}  // namespace qtui
