#pragma once

#include <vector>

#include <QSize>

class QBoxLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace state {
class Element;
class RadioGroup;
}  // namespace state

namespace qtui {

class ClickLabel;
class Mirror;

// Building blocks of the tab pages. None of them takes the keyboard focus: every key belongs to
// the game.

// Height of a row of the compact tab pages.
inline constexpr int kRowHeight = 18;
// The font sizes of the tab pages, from the usual one to the smallest that a narrow screen
// may need.
inline const std::vector<int> kPagePixelSizes{11, 10, 9, 8};
// The room of a tab page: all of its page area.
QSize pageRoom(const QWidget* page);

// A caption that never changes.
QLabel* captionLabel(const char* text, QWidget* parent);
// A button that clicks the element, with the element's caption and hint.
QPushButton* commandButton(Mirror& mirror, const state::Element& element, QWidget* parent);
// A label that clicks the element, with the element's caption and hint.
ClickLabel* clickLabel(Mirror& mirror, const state::Element& element, QWidget* parent);
// Keeps a value label at least as wide as the sample, so its row stays put as the value changes;
// the width follows the label's font.
void reserveWidth(QLabel* label, const char* sample);
// A group box with one item per choice of the element; a click on an item makes the choice
// through the game.
QGroupBox* radioGroup(Mirror& mirror, const state::RadioGroup& element, QWidget* parent);
// Keeps a button as wide as its caption with a small margin, at least `least` pixels, in the
// button's font of the moment.
void fitWidthToText(QPushButton* button, int least);
// Writes a widget's text in bold or underlined; the font's size still follows its parent.
enum class Emphasis { Bold, Underline };
void emphasise(QWidget* widget, Emphasis emphasis);
// A new row of widgets at the end of the column.
QHBoxLayout* addRow(QBoxLayout* column);
// "Peníze:" and the amount of the element below it in bold, as a column at the end of the row,
// lowered by `top` pixels.
void addMoneyColumn(Mirror& mirror, const state::Element& money, QWidget* page, QHBoxLayout* row,
                    int top = 0);

}  // namespace qtui
