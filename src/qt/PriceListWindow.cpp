/*
 * Builds the price list window: a scroll area of caption and value rows above a close button. Most
 * rows hold an editable field bound to a price element; the two percentage rows hold a read-only
 * label instead. Each field refreshes from its element through the mirror's bind and sends
 * finished edits through its change. The close button sends a click to the game, and followElement
 * is handed the window's own element once everything is built.
 */
#include "qt/PriceListWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/Widgets.h"
#include "state/PriceListState.h"
#include "ui/PriceList.h"

namespace qtui {
namespace {

constexpr int kFieldHeight = 19;

// A price field: shows the element's price, read-only while the element is locked. A finished
// edit goes to the game, and the field then shows what the game kept.
QLineEdit* priceField(Mirror& mirror, state::Element& price, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromStdString(price.name()));
    edit->setFixedSize(62, kFieldHeight);
    edit->setAlignment(Qt::AlignRight);
    // Digits with an optional minus; the game decides whether the number is taken.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,10}")), edit));
    // The lambda holds the element and the field, so the element must outlive the field. The text
    // is set only when it differs, because QLineEdit::setText also moves the cursor to the end and
    // clears undo, which would disturb an edit in progress.
    mirror.bind(price, [&price, edit] {
        const QString text = QString::fromStdString(price.caption());
        if (edit->text() != text)
            edit->setText(text);
        edit->setReadOnly(!price.enabled());
        edit->setVisible(price.visible());
    });
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [&mirror, &price, edit] {
        const std::string text = edit->text().toStdString();
        // An edit that leaves the caption as it was sends nothing to the game.
        if (text == price.caption())
            return;
        mirror.invalidate(price);
        mirror.change(price, text);
    });
    return edit;
}

// The rows' scroll area asks for room for all of them, so the window shows them all wherever the
// screen allows; on a smaller screen the rows scroll.
class RowsArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // Example: with a frame width of 1, rows of 200 by 300 ask for 202 by 302. Without a rows
    // widget the area's own hint is used.
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

}  // namespace

PriceListWindow::PriceListWindow(Mirror& mirror)
    : GameWindow(mirror, Qt::Window | Qt::FramelessWindowHint, "TForm2.Button1")
{
    state::GameState& s = mirror.state();
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* column = new QVBoxLayout(contents());
    column->setContentsMargins(6, 8, 6, 8);
    column->setSpacing(12);

    auto* scroll = new RowsArea(contents());
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes the spare height with stretch 1; the close button takes none and sits
    // centred below it.
    column->addWidget(scroll, 1);
    // rows is created without a parent; setWidget later makes the scroll area its owner.
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(4, 3, 4, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // Each line ties a caption to a price list element by reference. percent marks the two rows
    // shown as read-only amounts instead of fields.
    const struct {
        const char* caption;
        state::Element& value;
        bool percent;
    } lines[] = {
        {"Zlato", s.priceList.goldPrice, false},
        {"Stříbro", s.priceList.silverPrice, false},
        {"Bauxit", s.priceList.bauxitePrice, false},
        {"Železo", s.priceList.ironPrice, false},
        {"Rašeliny:", s.priceList.peatPercent, true},
        {"Rudy:", s.priceList.orePercent, true},
        {"Zlaté šperky", s.priceList.goldJewelleryPrice, false},
        {"Stříbné šperky", s.priceList.silverJewelleryPrice, false},
        {"Čistý hliník", s.priceList.aluminiumPrice, false},
        {"Hutnické výrobky", s.priceList.metalProductsPrice, false},
        {"Struska a odpad", s.priceList.slagPrice, false},
        {"Uhlí:", s.priceList.coalPrice, false},
        {"Voda:", s.priceList.waterPrice, false},
    };
    int row = 0;
    for (const auto& line : lines) {
        grid->addWidget(new TextLabel(QString::fromUtf8(line.caption), rows), row, 0);
        // A percent row shows the value with the suffix "% ceny" and cannot be edited.
        if (line.percent) {
            auto* percent = new TextLabel(rows);
            bindAmount(mirror, line.value, percent, QStringLiteral("% ceny"));
            grid->addWidget(percent, row, 1);
        } else {
            grid->addWidget(priceField(mirror, line.value, rows), row, 1);
        }
        // Label-only rows get the field height too, so all thirteen rows are evenly spaced.
        grid->setRowMinimumHeight(row, kFieldHeight);
        ++row;
    }
    scroll->setWidget(rows);

    const state::Element& closing = s.priceList.closeButton;
    auto* close = new QPushButton(QString::fromStdString(closing.caption()), contents());
    // The object name is the element part of the close element's split window name.
    close->setObjectName(
        QString::fromStdString(std::string(state::splitWindowName(closing.name()).element)));
    close->setFixedSize(75, 25);
    column->addWidget(close, 0, Qt::AlignHCenter);
    // Closing goes through the game as a click; the button does not hide the window itself.
    connect(close, &QPushButton::clicked, this, [this, &closing] { mirror_.click(closing); });

    followElement(s.priceList.priceListWindow);
}

}  // namespace qtui
