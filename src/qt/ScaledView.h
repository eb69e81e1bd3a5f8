#pragma once

#include <QGraphicsView>

class QSize;

namespace qtui {

// How much the strip, the tabs and the small windows are enlarged in a window or on a screen of
// that size: made for 1536 x 864 and larger, from 1 up to 2.
double enlargement(QSize room);

// Sets up a view that shows widgets: no frame, no keyboard focus, smooth text and pictures.
void showWidgetsThrough(QGraphicsView& view);
// The window a widget is seen in: its own, or for a widget shown through a view (itself a window
// of its own), the window of that view.
const QWidget* shownWindow(const QWidget* widget);

// Shows a widget enlarged by a scale: the widget is laid out at the view's width divided by the
// scale and drawn at the view's size, sharp, as its text and lines are drawn at the larger size.
// The widget keeps deciding its own height and visibility; the view follows them.
class ScaledView : public QGraphicsView {
public:
    // The view takes the widget, which must have no parent.
    ScaledView(QWidget* content, QWidget* parent = nullptr);
    ~ScaledView() override;

    void setScale(double scale);
    QWidget* content() const { return content_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followContent();
    void fitContent();

    QWidget* content_;
    double scale_ = 1.0;
};

}  // namespace qtui
