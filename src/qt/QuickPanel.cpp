/*
 * Builds the quick strip: one button per haul mode, the speed and production-mode buttons, a
 * warning picture and a bold date, each bound to its state element through the Mirror. Button
 * clicks go to the mirror as element clicks. The mouse entering the strip or any button reports
 * that widget's object name as a hover. A Fitting helper chooses among four font and line layouts
 * so the captions fit the strip's width.
 */
#include "qt/QuickPanel.h"

#include <vector>

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Fitting.h"
#include "qt/Mirror.h"
#include "qt/Widgets.h"
#include "state/ClockState.h"
#include "state/CommandState.h"
#include "state/ViewState.h"

namespace qtui {
namespace {

// A strip button as wide and tall as its caption with a small margin, so that the strip
// knows what its captions need.
class StripButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override
    {
        // The caption's size as drawn, with mnemonic ampersands hidden, plus 6 pixels each side
        // and 3 above and below. minimumSizeHint returns the same, so the layout never squeezes a
        // button below its caption.
        return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(12, 6);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// The caption on two lines, broken before its parenthesis.
QString twoLines(const std::string& caption)
{
    QString text = QString::fromStdString(caption);
    // A break goes before every "(": "A (b)" becomes "A \n(b)", and a caption without a
    // parenthesis stays on one line.
    text.replace(QLatin1Char('('), QStringLiteral("\n("));
    return text;
}

}  // namespace

QuickPanel::QuickPanel(Mirror& mirror, QWidget* parent) : QFrame(parent), mirror_(mirror)
{
    setObjectName(QString::fromStdString(mirror.state().view.quickPanel.name()));
    setFrameStyle(QFrame::Panel | QFrame::Raised);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    const auto addButton = [&](const state::Element& element) {
        auto* button = new StripButton(QString::fromStdString(element.caption()), this);
        nameAndHint(element, button);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this,
                [&mirror, &element] { mirror.click(element); });
        // The filter lets eventFilter see the mouse entering each button, so the hover reports
        // that button's name.
        button->installEventFilter(this);
        row->addWidget(button);
        return button;
    };
    state::GameState& s = mirror.state();
    const state::CommandState& c = s.commands;
    // actions[i] is built from haulModes[i]; form relies on that pairing to re-caption the six
    // haul buttons.
    const std::vector<const state::Element*> haulModes{
        &c.quickOreButton,      &c.quickPeatButton,      &c.quickWaterButton,
        &c.quickProductsButton, &c.quickJewelleryButton, &c.quickSlagButton};
    std::vector<QPushButton*> actions;
    actions.reserve(haulModes.size());
    for (const state::Element* mode : haulModes)
        actions.push_back(addButton(*mode));
    bindButton(mirror, s.view.speedButton, addButton(s.view.speedButton));
    bindButton(mirror, s.view.productionModeButton, addButton(s.view.productionModeButton));

    auto* warning = new PictureBox(this, PictureBox::Fit::Stretch);
    warning->setFixedSize(16, 16);
    row->addWidget(warning);
    bindPicture(mirror, s.view.warningSign, warning);

    auto* date = new TextLabel(this);
    // A font with only bold set, so the date still takes its pixel size from the strip's font.
    QFont bold;
    bold.setBold(true);
    date->setFont(bold);
    row->addWidget(date);
    bindLabel(mirror, s.clock.quickPanelDate, date);
    row->addStretch(1);

    bindVisible(mirror, s.view.quickPanel, this);

    // The captions on one line where there is room; on a narrower screen on two lines, in a
    // strip grown to hold them, and then in smaller fonts.
    const auto form = [this, actions, haulModes](int pixelSize, bool split) {
        // The inner lambda copies both vectors and the settings, so it can still run after the
        // constructor returns.
        return [this, actions, haulModes, pixelSize, split] {
            QFont font;
            font.setPixelSize(pixelSize);
            setFont(font);
            for (std::size_t i = 0; i < actions.size(); ++i)
                actions[i]->setText(split ? twoLines(haulModes[i]->caption())
                                          : QString::fromStdString(haulModes[i]->caption()));
            const int lines = split ? 2 : 1;
            // Example: with a line spacing of 13, two lines need 38 pixels, more than kHeight. One
            // line needs only 25, so the strip stays 29 tall.
            setFixedHeight(qMax(kHeight, lines * fontMetrics().lineSpacing() + 12));
        };
    };
    // The forms run from roomiest to most compact. The need is the row's minimum width and the
    // room is the strip's width; both heights are given as 0, so only width is compared.
    new Fitting(
        this, {form(10, false), form(10, true), form(9, true), form(8, true)},
        [row] { return QSize(row->totalMinimumSize().width(), 0); },
        [this] { return QSize(width(), 0); });
    // The strip starts in the roomiest form.
    form(10, false)();
}

void QuickPanel::enterEvent(QEnterEvent* event)
{
    mirror_.hover(objectName().toStdString());
    QFrame::enterEvent(event);
}

bool QuickPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base filter's result is returned, so the button still
    // receives it.
    if (event->type() == QEvent::Enter)
        mirror_.hover(watched->objectName().toStdString());
    return QFrame::eventFilter(watched, event);
}

}  // namespace qtui
