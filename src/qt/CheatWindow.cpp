/*
 * Builds the cheat window: a fixed-height scrolling column with one button for each entry of
 * ui::cheats::kButtons except the last, and the last entry as a button centred below it. Each
 * button takes its caption from the element it names, bears the element part of that name, and
 * clicks the element through the mirror. Once all column buttons exist they are set to the width
 * of the widest, and the scroll area is made wide enough for that width plus its scroll bar and
 * frame.
 */
#include "qt/CheatWindow.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Game.h"
#include "qt/Mirror.h"
#include "state/CheatState.h"
#include "state/WindowName.h"
#include "ui/Cheats.h"

namespace qtui {
namespace {

constexpr int kButtonWidth = 177;
constexpr int kButtonHeight = 25;
// The column shows about five buttons; the rest scroll.
constexpr int kColumnHeight = 133;

int captionWidth(const QPushButton* button)
{
    // The caption's text width plus 16 pixels of room for the button around it.
    return button->fontMetrics().horizontalAdvance(button->text()) + 16;
}

QPushButton* cheatButton(Mirror& mirror, const ui::cheats::Button& cheat, QWidget* parent)
{
    // An element that is not found leaves the button without a caption.
    const state::Element* element = mirror.state().findElement(cheat.element);
    auto* button =
        new QPushButton(element ? QString::fromStdString(element->caption()) : QString(), parent);
    const std::string_view name = state::splitWindowName(cheat.element).element;
    button->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    button->setFocusPolicy(Qt::NoFocus);
    // At least 177 wide; a caption that needs more widens its button, e.g. a 190-pixel text gives
    // 206.
    button->setFixedSize(qMax(kButtonWidth, captionWidth(button)), kButtonHeight);
    // The name is copied into its own string, which the click handler keeps.
    const std::string clicked(cheat.element);
    QObject::connect(button, &QPushButton::clicked, button,
                     [&mirror, clicked] { mirror.click(clicked); });
    return button;
}

}  // namespace

CheatWindow::CheatWindow(Mirror& mirror)
    : GameWindow(mirror, Qt::Window | Qt::FramelessWindowHint, "TForm3.Button1")
{
    state::CheatState& c = mirror.state().cheats;
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setWindowModality(Qt::ApplicationModal);
    auto* column = new QVBoxLayout(contents());
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(11);

    auto* scroll = new QScrollArea(contents());
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* buttons = new QWidget;
    auto* list = new QVBoxLayout(buttons);
    list->setContentsMargins(8, 4, 8, 4);
    list->setSpacing(2);
    const auto& all = ui::cheats::kButtons;
    // The column is as wide as its longest caption needs, every button alike.
    QList<QPushButton*> cheats;
    // The last entry is left out here and becomes the leave button below; with i + 1 the loop also
    // ends at once on an empty table.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        QPushButton* button = cheatButton(mirror, all[i], buttons);
        cheats << button;
        list->addWidget(button);
        // Only the capacity button shows and hides with its element; the others stay visible.
        if (all[i].element == c.capacityButton.name()) {
            const state::Element& capacity = c.capacityButton;
            mirror.bind(capacity, [&capacity, button] { button->setVisible(capacity.visible()); });
        }
    }
    // Widths are compared only after every button is made, since each one was sized by its own
    // caption.
    int widest = 0;
    for (const QPushButton* button : cheats)
        widest = qMax(widest, button->width());
    for (QPushButton* button : cheats)
        button->setFixedWidth(widest);
    scroll->setWidget(buttons);
    scroll->setFixedHeight(kColumnHeight);
    // Minimum width: the buttons' hinted width, the always-shown vertical scroll bar, and the
    // frame on both sides.
    scroll->setMinimumWidth(buttons->sizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width() +
                            2 * scroll->frameWidth());
    column->addWidget(scroll);

    QPushButton* leave = cheatButton(mirror, all.back(), contents());
    // The leave button is at least 201 wide, wider if its caption needs it.
    leave->setFixedWidth(qMax(leave->width(), 201));
    column->addWidget(leave, 0, Qt::AlignHCenter);

    followElement(c.cheatWindow);
}

}  // namespace qtui
