#include "qt/PageParts.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/Widgets.h"

namespace qtui {

QLabel* captionLabel(const char* text, QWidget* parent)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

QPushButton* commandButton(Mirror& mirror, const char* element, const char* caption,
                           QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(element));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(kRowHeight + 2);
    const std::string name = element;
    QObject::connect(button, &QPushButton::clicked, button,
                     [&mirror, name] { mirror.click(name); });
    return button;
}

ClickLabel* clickLabel(Mirror& mirror, const char* element, QWidget* parent)
{
    auto* label = new ClickLabel(parent);
    label->setObjectName(QString::fromLatin1(element));
    label->setCursor(Qt::PointingHandCursor);
    const std::string name = element;
    QObject::connect(label, &ClickLabel::clicked, label, [&mirror, name] { mirror.click(name); });
    return label;
}

void reserveWidth(QLabel* label, const char* sample)
{
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString::fromUtf8(sample)) + 2);
}

QGroupBox* radioGroup(Mirror& mirror, state::RadioGroup& element, const char* entry,
                      QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(2, 0, 2, 1);
    column->setSpacing(0);
    std::vector<QAbstractButton*> items;
    for (std::size_t i = 0; i < element.items().size(); ++i) {
        auto* item = new ChoiceButton(group);
        item->setFocusPolicy(Qt::NoFocus);
        const int index = static_cast<int>(i);
        QObject::connect(item, &QAbstractButton::clicked, item, [&mirror, &element, entry, index] {
            mirror.run(entry, [&element, index] { element.setIndex(index); });
        });
        column->addWidget(item);
        items.push_back(item);
    }
    bindRadioGroup(mirror, element, group, items);
    return group;
}

QHBoxLayout* addRow(QBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    column->addLayout(row);
    return row;
}

}  // namespace qtui
