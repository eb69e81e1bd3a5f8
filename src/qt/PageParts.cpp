/*
 * Builds the small widgets the tab pages are made of: captions, buttons and labels that pass a
 * click to the Mirror, a radio group whose items report their index as the choice, rows, and a
 * money column. Widths that must follow the font are kept by a private TextWidth helper. The
 * helper is owned by its widget and reapplies the width on every font change.
 */
#include "qt/PageParts.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/Widgets.h"

namespace qtui {

QLabel* captionLabel(const char* text, QWidget* parent)
{
    return new TextLabel(QString::fromUtf8(text), parent);
}

// The click lambda holds mirror and element by reference, so both must outlive the button.
QPushButton* commandButton(Mirror& mirror, const state::Element& element, QWidget* parent)
{
    auto* button =
        new QPushButton(literalCaption(QString::fromStdString(element.caption())), parent);
    nameAndHint(element, button);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(kRowHeight + 2);
    QObject::connect(button, &QPushButton::clicked, button,
                     [&mirror, &element] { mirror.click(element); });
    return button;
}

ClickLabel* clickLabel(Mirror& mirror, const state::Element& element, QWidget* parent)
{
    auto* label = new ClickLabel(parent);
    nameAndHint(element, label);
    label->setText(QString::fromStdString(element.caption()));
    label->setCursor(Qt::PointingHandCursor);
    // As in commandButton, mirror and element must outlive the label.
    QObject::connect(label, &ClickLabel::clicked, label,
                     [&mirror, &element] { mirror.click(element); });
    return label;
}

namespace {

// Keeps a widget's width at a text's width and a margin in the widget's font of the moment.
class TextWidth : public QObject {
public:
    // Parented to the widget, so it is deleted with it. The width is set at once and again on each
    // font change. With fixed set the width is exact; otherwise it is only a floor.
    TextWidth(QWidget* widget, QString sample, int margin, bool fixed)
        : QObject(widget)
        , sample_(std::move(sample))
        , margin_(margin)
        , fixed_(fixed)
    {
        widget->installEventFilter(this);
        apply(widget);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            apply(static_cast<QWidget*>(watched));
        // Returning false lets the font change still reach the widget.
        return false;
    }

private:
    void apply(QWidget* widget) const
    {
        const int width = widget->fontMetrics().horizontalAdvance(sample_) + margin_;
        if (fixed_)
            widget->setFixedWidth(width);
        else
            widget->setMinimumWidth(width);
    }

    QString sample_;
    int margin_;
    bool fixed_;
};

}  // namespace

// The page must have a parent widget; that parent's size is the room.
QSize pageRoom(const QWidget* page) { return page->parentWidget()->size(); }

void reserveWidth(QLabel* label, const char* sample)
{
    // The 2-pixel margin leaves room beyond the sample text. The helper belongs to the label.
    new TextWidth(label, QString::fromUtf8(sample), 2, false);
}

void fitWidthToText(QPushButton* button, int least)
{
    // A margin of a few pixels each side; a one-letter caption keeps the button square.
    const int margin = qMax(12, least - button->fontMetrics().horizontalAdvance(button->text()));
    new TextWidth(button, button->text(), margin, true);
}

void emphasise(QWidget* widget, Emphasis emphasis)
{
    // A font with this one attribute set: its size and family still come from the parent.
    QFont font;
    if (emphasis == Emphasis::Bold)
        font.setBold(true);
    else
        font.setUnderline(true);
    widget->setFont(font);
}

QGroupBox* radioGroup(Mirror& mirror, const state::RadioGroup& element, QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(2, 0, 2, 1);
    column->setSpacing(0);
    std::vector<QAbstractButton*> items;
    for (std::size_t i = 0; i < element.items().size(); ++i) {
        auto* item = new ChoiceButton(group);
        item->setFocusPolicy(Qt::NoFocus);
        // Without the focus frame's room, three items stand in a tab page's height.
        item->setFixedHeight(kRowHeight - 1);
        // Each item's lambda keeps its own index and sends it to the game as a decimal string: the
        // third item sends "2". Mirror and element must outlive the items.
        const int index = static_cast<int>(i);
        QObject::connect(item, &QAbstractButton::clicked, item, [&mirror, &element, index] {
            mirror.change(element, std::to_string(index));
        });
        column->addWidget(item);
        items.push_back(item);
    }
    // The items are pushed in the element's order, so position i in the vector is the item that
    // sends index i.
    bindRadioGroup(mirror, element, group, items);
    return group;
}

QHBoxLayout* addRow(QBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    // The column takes ownership of the new row; the caller fills it.
    column->addLayout(row);
    return row;
}

void addMoneyColumn(Mirror& mirror, const state::Element& money, QWidget* page, QHBoxLayout* row,
                    int top)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    // top lowers the caption and the amount together. The stretch added below keeps both at the
    // top of the column.
    column->addSpacing(top);
    column->addWidget(captionLabel("Peníze:", page));
    auto* amount = new TextLabel(page);
    emphasise(amount, Emphasis::Bold);
    reserveWidth(amount, "1000000 Kč");
    bindAmount(mirror, money, amount, QStringLiteral(" Kč"));
    column->addWidget(amount);
    column->addStretch(1);
    row->addLayout(column);
}

}  // namespace qtui
