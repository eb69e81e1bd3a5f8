/*
 * Ties state elements to Qt widgets. Each bind function first copies the element's name and hint
 * onto the widget. It then hands Mirror::bind a callback that copies the element's caption,
 * colour, value, position, enabled and visible flags into the widget whenever the mirror runs it.
 * The callbacks hold the element and the widget by reference or pointer, so both must outlive the
 * binding. Placed decides whether the game's coordinates move the widget or a layout keeps it.
 */
#include "qt/Bindings.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "qt/Colours.h"
#include "qt/LogView.h"
#include "qt/Mirror.h"
#include "qt/Widgets.h"
#include "state/Element.h"

namespace qtui {
namespace {

void placeAndShow(const state::Element& element, QWidget* widget, Placed placed)
{
    // Only widgets placed by hand take the game's coordinates; the others keep the position their
    // layout gives them.
    if (placed == Placed::Yes)
        widget->move(element.left(), element.top());
    widget->setEnabled(element.enabled());
    widget->setVisible(element.visible());
}

// Lines are joined with '\n' and no trailing newline; no lines give an empty text.
QString joinLines(state::Lines lines)
{
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += QString::fromStdString(lines[i]);
    }
    return text;
}

}  // namespace

void nameAndHint(const state::Element& element, QWidget* widget)
{
    widget->setObjectName(QString::fromStdString(element.name()));
    // An empty hint leaves any existing tooltip untouched.
    if (!element.hint().empty())
        setHint(widget, multiLine(element.hint()));
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    // Nothing changes when the colour is already set explicitly; an equal colour that is only
    // inherited is still set, so later palette changes of the parent do not alter it.
    if (widget->palette().color(QPalette::WindowText) == colour &&
        widget->palette().isBrushSet(QPalette::Active, QPalette::WindowText))
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // ButtonText is set too, so buttons and check boxes take the same colour.
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void bindLabel(Mirror& mirror, const state::Element& element, QLabel* label, Placed placed)
{
    nameAndHint(element, label);
    mirror.bind(element, [&element, label, placed] {
        label->setText(multiLine(element.caption()));
        setTextColour(label, toQColor(element.fontColour(), label->palette()));
        // A label placed by hand fits its caption; a layout sizes the others.
        if (label->parentWidget() && !label->parentWidget()->layout())
            label->adjustSize();
        placeAndShow(element, label, placed);
    });
}

void bindAmount(Mirror& mirror, const state::Element& element, QLabel* label, const QString& unit)
{
    nameAndHint(element, label);
    mirror.bind(element, [&element, label, unit] {
        // The unit follows the caption directly, with no space added by this code; only visibility
        // is taken, not position or the enabled flag.
        label->setText(QString::fromStdString(element.caption()) + unit);
        setTextColour(label, toQColor(element.fontColour(), label->palette()));
        label->setVisible(element.visible());
    });
}

void bindButton(Mirror& mirror, const state::Element& element, QAbstractButton* button)
{
    nameAndHint(element, button);
    mirror.bind(element, [&element, button] {
        button->setText(literalCaption(multiLine(element.caption())));
        // Buttons are never moved by the game's coordinates.
        placeAndShow(element, button, Placed::No);
    });
}

void bindCheckBox(Mirror& mirror, const state::CheckBox& element, QAbstractButton* box)
{
    nameAndHint(element, box);
    mirror.bind(element, [&element, box] {
        box->setText(literalCaption(QString::fromStdString(element.caption())));
        box->setChecked(element.checked());
        placeAndShow(element, box, Placed::No);
    });
}

void bindGauge(Mirror& mirror, const state::Gauge& gauge, GaugeBar* bar, Placed placed)
{
    nameAndHint(gauge, bar);
    mirror.bind(gauge, [&gauge, bar, placed] {
        bar->setState(gauge.value(), gauge.max(), toQColor(gauge.colour(), bar->palette()));
        placeAndShow(gauge, bar, placed);
    });
}

void bindPicture(Mirror& mirror, const state::Picture& picture, PictureBox* box)
{
    nameAndHint(picture, box);
    mirror.bind(picture, [&mirror, &picture, box] {
        // The pixmap and its sharpness flag both come from the mirror's picture cache, keyed by
        // the picture's file.
        box->setPixmap(mirror.pictures().get(picture.file()),
                       mirror.pictures().sharp(picture.file()));
        placeAndShow(picture, box, Placed::No);
    });
}

void bindMemo(Mirror& mirror, const state::Memo& memo, QPlainTextEdit* edit)
{
    nameAndHint(memo, edit);
    // The memo only shows the game's lines; the user cannot edit it and no undo history builds up.
    edit->setReadOnly(true);
    edit->setUndoRedoEnabled(false);
    mirror.bind(memo, [&memo, edit] {
        edit->setPlainText(joinLines(memo.lines()));
        placeAndShow(memo, edit, Placed::No);
    });
}

void bindLog(Mirror& mirror, const state::Memo& memo, LogView* view)
{
    nameAndHint(memo, view);
    // The view keeps a pointer to the memo and reads it itself on each lines change.
    view->setMemo(&memo);
    mirror.bind(memo, [&memo, view] {
        view->linesChanged();
        placeAndShow(memo, view, Placed::No);
    });
}

void bindGroup(Mirror& mirror, const state::Element& element, QGroupBox* group)
{
    nameAndHint(element, group);
    mirror.bind(element, [&element, group] {
        group->setTitle(literalCaption(QString::fromStdString(element.caption())));
        placeAndShow(element, group, Placed::No);
    });
}

void bindRadioGroup(Mirror& mirror, const state::RadioGroup& element, QGroupBox* group,
                    const std::vector<QAbstractButton*>& items)
{
    nameAndHint(element, group);
    mirror.bind(element, [&element, group, items] {
        group->setTitle(literalCaption(QString::fromStdString(element.caption())));
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Surplus widgets are hidden: with four buttons and two items, the last two disappear.
            const bool present = i < element.items().size();
            if (present)
                items[i]->setText(literalCaption(QString::fromStdString(element.items()[i])));
            items[i]->setVisible(present);
            // An index that matches no button, such as -1, leaves all of them unchecked.
            items[i]->setChecked(static_cast<int>(i) == element.index());
        }
        placeAndShow(element, group, Placed::No);
    });
}

void bindVisible(Mirror& mirror, const state::Element& element, QWidget* widget)
{
    nameAndHint(element, widget);
    // Only visibility follows the element; text, position and the enabled flag are left to the
    // caller.
    mirror.bind(element, [&element, widget] { widget->setVisible(element.visible()); });
}

}  // namespace qtui
