#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace state {
class FormShape;
}

namespace qtui {

class Mirror;

// The balloon's body: a child widget masked to the balloon's shape, which draws the outline and
// the stem. A mask on a child clips on every platform, where one on a window does not.
class BalloonBody : public QWidget {
    Q_OBJECT
public:
    BalloonBody(const state::FormShape& shape, QWidget* parent);
    // The shape follows the component's properties and the widget's size.
    void reshape();
    // The balloon drawn enlarged: its shape is laid out at the size divided by the scale.
    void setScale(double scale);

signals:
    void reshaped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const state::FormShape& shape_;
    double scale_ = 1.0;
};

// TForm4, the balloon help: a frameless, see-through window whose body is the balloon, with the
// help text inside. A click on the text shows the next one, a double click ends the tour. It
// never takes the keyboard from the main window.
class BalloonWindow : public QWidget {
public:
    BalloonWindow(Mirror& mirror, QWidget* parent);

    BalloonBody* body() const { return body_; }
    QPlainTextEdit* text() const { return text_; }
    // Enlarges the balloon and its text, at the place the game gives it, as the main window's
    // parts are enlarged on large screens.
    void setScale(double scale);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeText();
    void place();

    Mirror& mirror_;
    BalloonBody* body_;
    QPlainTextEdit* text_;
    bool afterDoubleClick_ = false;
    double scale_ = 1.0;
};

}  // namespace qtui
