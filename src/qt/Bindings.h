#pragma once

#include <vector>

class QAbstractButton;
class QColor;
class QGroupBox;
class QLabel;
class QString;
class QPlainTextEdit;
class QWidget;

namespace state {
class CheckBox;
class Element;
class Gauge;
class Memo;
class Picture;
class RadioGroup;
}  // namespace state

namespace qtui {

class GaugeBar;
class LogView;
class Mirror;
class PictureBox;

// Ready-made bindings of the usual element kinds to their widgets.
enum class Placed { No, Yes };

// Caption (with line breaks), font colour, visibility and enabled state; with Placed::Yes the
// element's left and top move the label too.
// A widget that stands for an element bears the element's name and shows its hint.
void nameAndHint(const state::Element& element, QWidget* widget);

void bindLabel(Mirror& mirror, const state::Element& element, QLabel* label,
               Placed placed = Placed::No);
// The caption followed by a unit ("900 Kč", "50% ceny"), with font colour and visibility.
void bindAmount(Mirror& mirror, const state::Element& element, QLabel* label, const QString& unit);
// Caption, visibility and enabled state.
void bindButton(Mirror& mirror, const state::Element& element, QAbstractButton* button);
void bindCheckBox(Mirror& mirror, const state::CheckBox& element, QAbstractButton* box);
void bindGauge(Mirror& mirror, const state::Gauge& gauge, GaugeBar* bar,
               Placed placed = Placed::No);
void bindPicture(Mirror& mirror, const state::Picture& picture, PictureBox* box);
// The lines of a short read-only text and its visibility.
void bindMemo(Mirror& mirror, const state::Memo& memo, QPlainTextEdit* edit);
// The lines of a log of any length and its visibility, in a view that follows its newest line.
void bindLog(Mirror& mirror, const state::Memo& memo, LogView* view);
// A group's title, visibility and enabled state.
void bindGroup(Mirror& mirror, const state::Element& element, QGroupBox* group);
// A radio group's title, the text of its items, which item is chosen, and its visibility.
void bindRadioGroup(Mirror& mirror, const state::RadioGroup& element, QGroupBox* group,
                    const std::vector<QAbstractButton*>& items);
// Visibility alone.
void bindVisible(Mirror& mirror, const state::Element& element, QWidget* widget);

// Sets a widget's text colour, touching the palette only when it differs.
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace qtui
