#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QSize>

class QWidget;

namespace qtui {

// Fits a widget's contents to the room it has: of a list of forms (font sizes, caption forms),
// from the roomiest to the most compact, it takes the first whose needs fit. It fits again
// when the widget is resized or its layout changes in a way that changes its needs; a change
// that the fitting itself made does not start it again.
class Fitting : public QObject {
public:
    using Form = std::function<void()>;
    using Measure = std::function<QSize()>;

    // needed: what the contents need in the current form; room: what they have.
    Fitting(QWidget* widget, std::vector<Form> forms, Measure needed, Measure room);

    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Form> forms_;
    Measure needed_;
    Measure room_;
    QSize fittedNeeds_;
    QSize fittedRoom_;
    bool fitting_ = false;
    bool checkPending_ = false;
};

// The forms that give a widget each of the font pixel sizes in turn.
std::vector<Fitting::Form> fontForms(QWidget* widget, const std::vector<int>& pixelSizes);
// The least size that a widget's layout needs.
QSize layoutNeeds(const QWidget* widget);
// Fits a widget that has a layout by the pixel size of its font, taking the largest of the
// given sizes at which the layout's minimum size fits the room.
Fitting* fitFont(QWidget* widget, const std::vector<int>& pixelSizes, Fitting::Measure room);

}  // namespace qtui
