#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>

namespace qtui {

// A store shown as a bar: the part value / maximum filled in the store's colour, with the
// percentage written across it when there is room.
class GaugeBar : public QWidget {
public:
    explicit GaugeBar(QWidget* parent = nullptr);

    void setState(int value, int maximum, const QColor& fill);
    void setBackground(const QColor& colour);

    int value() const { return value_; }
    int maximum() const { return maximum_; }
    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
    int maximum_ = 100;
    QColor fill_ = Qt::black;
    QColor background_ = Qt::white;
};

// A picture element: draws its pixmap at the top-left corner, centred, stretched, or centred
// and shrunk to fit with its proportions kept.
class PictureBox : public QWidget {
public:
    // Shrink: made smaller where the box is smaller, else at its own size; Scale: as large as the
    // box allows; both keep the proportions and stand in the middle.
    enum class Fit { TopLeft, Centre, Stretch, Shrink, Scale };
    explicit PictureBox(QWidget* parent = nullptr, Fit fit = Fit::TopLeft);

    // The picture, and a sharp copy of it with more pixels (or none) for where it is drawn
    // enlarged by 1.5 or more: on the enlarged map, on a screen of high pixel density.
    void setPixmap(const QPixmap& pixmap, const QPixmap& sharp = {});
    const QPixmap& pixmap() const { return pixmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr double kSharpFrom = 1.5;

    QPixmap pixmap_;
    QPixmap sharp_;
    Fit fit_;
};

// A check box that never changes itself when clicked: the game toggles the setting and the
// box then shows the new value.
class SettingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

// A radio button that never changes itself when clicked: the game makes the choice and the
// button then shows it.
class ChoiceButton : public QRadioButton {
public:
    explicit ChoiceButton(QWidget* parent = nullptr);

protected:
    void nextCheckState() override {}
};

// A label that shows its text as the characters it holds. Captions come from saved games and
// data files, and a plain QLabel would take one that looks like HTML for rich text.
class TextLabel : public QLabel {
public:
    explicit TextLabel(QWidget* parent = nullptr);
    explicit TextLabel(const QString& text, QWidget* parent = nullptr);
};

// A label that reports a left click and a double click. A double click reports the first click
// and then the double click, never a second click.
class ClickLabel : public TextLabel {
    Q_OBJECT
public:
    using TextLabel::TextLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    // Takes the press of the left button, so that its release comes here also on the map's view.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool afterDoubleClick_ = false;
};

// A narrow raised panel with its caption written downwards, letter by letter; it reports a
// left click. The letters take the largest font, up to 12 pixels, whose lines fit the height;
// below 8 pixels they would not be legible, which sets the least height.
class VerticalCaption : public QWidget {
    Q_OBJECT
public:
    explicit VerticalCaption(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static constexpr int kLargest = 12;
    static constexpr int kSmallest = 8;

    QStringList letters() const;
    QFont letterFont(int pixelSize) const;
    QSize neededAt(int pixelSize) const;

    QString text_;
};

// A caption for a button, a check box, a radio button or a group's title, which would take "&"
// for an access key: every "&" is shown as itself.
QString literalCaption(const QString& caption);

// A hint as a tool tip shows it, character for character. Tool tips have no plain-text mode: a
// hint that Qt would take for rich text is escaped, its line breaks and spaces kept.
QString hintText(const QString& hint);
void setHint(QWidget* widget, const QString& hint);

}  // namespace qtui
