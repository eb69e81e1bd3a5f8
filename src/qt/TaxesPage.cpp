// The tab "Daně": the monthly profit tax with its penalty, the three yearly fees, the ecology
// subsidy of the year and the money to pay them with.
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Pages.h"
#include "qt/Widgets.h"
#include "state/FinanceState.h"
#include "state/Geometry.h"
#include "state/ViewState.h"

namespace qtui {
namespace {

const QString kCrowns = QStringLiteral(" Kč");

QLabel* amountLabel(Mirror& mirror, const state::Element& element, const char* sample,
                    QWidget* parent, const QString& unit = kCrowns)
{
    auto* label = new TextLabel(parent);
    reserveWidth(label, sample);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bindAmount(mirror, element, label, unit);
    return label;
}

// A pay button: its caption is the element's value ("1" due, "0" paid, or the months owed).
QPushButton* payButton(Mirror& mirror, const state::Element& element, QWidget* parent)
{
    QPushButton* button = commandButton(mirror, element, parent);
    fitWidthToText(button, 26);
    bindButton(mirror, element, button);
    return button;
}

// "Měsíční": the profit tax of this month, and while taxes are owed the penalty above it. The
// game moves the group up and makes it taller for the penalty line.
QWidget* monthlyTaxes(Mirror& mirror, QWidget* page)
{
    state::GameState& s = mirror.state();
    const state::FinanceState& f = s.finance;
    auto* column = new QWidget(page);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* above = new QWidget(column);
    layout->addWidget(above);

    auto* group = new QGroupBox(column);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(3, 0, 3, 1);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);

    auto* penalty = new QWidget(group);
    auto* penaltyRow = new QHBoxLayout(penalty);
    penaltyRow->setContentsMargins(0, 0, 0, 0);
    penaltyRow->setSpacing(3);
    auto* info = new TextLabel(penalty);
    bindLabel(mirror, f.penaltyInfo, info);
    penaltyRow->addWidget(info);
    penaltyRow->addWidget(captionLabel("Penále:", penalty));
    penaltyRow->addWidget(amountLabel(mirror, f.taxPenalty, "1000000 Kč", penalty));
    penaltyRow->addStretch(1);
    penalty->setFixedHeight(kRowHeight);
    grid->addWidget(penalty, 0, 0, 1, 5);

    grid->addWidget(captionLabel("Daň ze zisku:", group), 1, 0);
    grid->addWidget(
        amountLabel(mirror, f.profitTaxRatePercent, "100 %", group, QStringLiteral(" %")), 1, 1);
    grid->addWidget(amountLabel(mirror, f.monthlyProfitTax, "1000000 Kč", group), 1, 2);
    grid->addWidget(payButton(mirror, f.unpaidTaxMonths, group), 1, 3);
    grid->setColumnStretch(4, 1);
    layout->addWidget(group);
    layout->addStretch(1);

    const state::Element& element = s.view.monthlyTaxGroup;
    group->setObjectName(QString::fromStdString(element.name()));
    mirror.bind(element, [&element, group, above, penalty] {
        group->setTitle(literalCaption(QString::fromStdString(element.caption())));
        group->setVisible(element.visible());
        // The room above the group is what it has grown upwards by; grown, it shows the penalty.
        above->setFixedHeight(qMax(0, element.top() - state::kMonthlyTaxGroupWithPenalty.top));
        penalty->setVisible(element.height() >= state::kMonthlyTaxGroupWithPenalty.height);
        group->setMinimumHeight(element.height());
    });
    return column;
}

// "Roční": the technical and ecological inspections and the highway sticker.
QGroupBox* yearlyFees(Mirror& mirror, QWidget* page)
{
    const state::FinanceState& f = mirror.state().finance;
    auto* group = new QGroupBox(QStringLiteral("Roční"), page);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(3, 0, 3, 1);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    const struct {
        const char* caption;
        const state::Element& fee;
        const state::Element& button;
    } fees[] = {
        {"STK - technická:", f.stkTechnicalFee, f.stkTechnicalButton},
        {"STK - ekologická:", f.stkEcologicalFee, f.stkEcologicalButton},
        {"Dálniční známka:", f.highwayStickerFee, f.highwayStickerButton},
    };
    int row = 0;
    for (const auto& fee : fees) {
        grid->addWidget(captionLabel(fee.caption, group), row, 0);
        grid->addWidget(amountLabel(mirror, fee.fee, "100000 Kč", group), row, 1);
        QPushButton* button = payButton(mirror, fee.button, group);
        button->setFixedHeight(kRowHeight);
        grid->addWidget(button, row, 4);
        ++row;
    }
    // The highway sticker grows dearer every year by its rate.
    auto* rate = new TextLabel(group);
    rate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bindLabel(mirror, f.highwayStickerRatePercent, rate);
    grid->addWidget(rate, 2, 2);
    grid->addWidget(captionLabel("% za rok", group), 2, 3);
    grid->setRowStretch(row, 1);
    return group;
}

// "Zisk z ekologických výhod za rok": the subsidy earned so far, in crowns and haléře.
QGroupBox* ecoBonus(Mirror& mirror, QWidget* page)
{
    state::GameState& s = mirror.state();
    auto* group = new QGroupBox(page);
    bindGroup(mirror, s.view.ecoBonusGroup, group);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(3, 0, 3, 1);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(0);
    grid->addWidget(captionLabel("Certifikát o ekologičnosti", group), 0, 0, 1, 3);
    grid->addWidget(captionLabel("vozidla vám vynesl:", group), 1, 0);
    grid->addWidget(captionLabel("a", group), 2, 0, Qt::AlignRight);
    const struct {
        const state::Element& amount;
        const char* unit;
    } gaps[] = {{s.finance.ecoBonusKc, "Kč"}, {s.finance.ecoBonusHaler, "haléřů"}};
    int row = 1;
    for (const auto& gap : gaps) {
        auto* amount = new TextLabel(group);
        reserveWidth(amount, "1000000");
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        emphasise(amount, Emphasis::Bold);
        bindLabel(mirror, gap.amount, amount);
        grid->addWidget(amount, row, 1);
        grid->addWidget(captionLabel(gap.unit, group), row, 2);
        ++row;
    }
    grid->setRowStretch(row, 1);
    return group;
}

}  // namespace

void buildTaxesPage(Mirror& mirror, QWidget* page)
{
    state::GameState& s = mirror.state();
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 0, 4, 2);
    row->setSpacing(4);
    row->addWidget(monthlyTaxes(mirror, page));
    row->addWidget(yearlyFees(mirror, page));
    row->addWidget(ecoBonus(mirror, page));

    addMoneyColumn(mirror, s.finance.money, page, row, state::kMonthlyTaxGroupWithPenalty.top);
    row->addStretch(1);
}

}  // namespace qtui
