// The tab "Vylepšení": the band of vehicle upgrades and the band of factory upgrades, side by side.
#include <array>

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Fitting.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Pages.h"
#include "qt/Widgets.h"
#include "state/CommandState.h"
#include "state/FactoryState.h"
#include "state/UpgradePriceState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"

namespace qtui {
namespace {

const QString kCrowns = QStringLiteral(" Kč");

// A band of the upgrade bar: its caption runs down a narrow grip at its left edge.
struct Band {
    QFrame* frame;
    VerticalCaption* grip;
    QWidget* contents;
};

// The bands side by side. Where the page is too narrow for both, even in its smallest font,
// one folds to its grip; a click on the folded grip unfolds that band and folds the other.
class UpgradeBar : public QObject {
public:
    UpgradeBar(QWidget* page, std::array<Band, 2> bands) : QObject(page), bands_(bands)
    {
        std::vector<Fitting::Form> forms = fontForms(page, kPagePixelSizes);
        const std::size_t sizes = forms.size();
        for (std::size_t i = 0; i < sizes; ++i)
            forms.emplace_back([this, font = forms[i]] {
                font();
                fold(true);
            });
        for (std::size_t i = 0; i < sizes; ++i)
            forms[i] = [this, font = forms[i]] {
                font();
                fold(false);
            };
        fitting_ = new Fitting(
            page, std::move(forms), [page] { return layoutNeeds(page); },
            [page] { return pageRoom(page); });
        for (std::size_t i = 0; i < bands_.size(); ++i)
            connect(bands_[i].grip, &VerticalCaption::clicked, this, [this, i] {
                if (bands_[i].contents->isHidden()) {
                    open_ = i;
                    fitting_->fit();
                }
            });
    }

private:
    void fold(bool folded)
    {
        for (std::size_t i = 0; i < bands_.size(); ++i) {
            const bool shut = folded && i != open_;
            bands_[i].contents->setVisible(!shut);
            bands_[i].grip->setCursor(shut ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }

    std::array<Band, 2> bands_;
    std::size_t open_ = 0;
    Fitting* fitting_;
};

Band band(Mirror& mirror, const state::Element& element, QWidget* page)
{
    auto* frame = new QFrame(page);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setObjectName(QString::fromStdString(element.name()));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(1, 1, 2, 1);
    row->setSpacing(3);
    auto* grip = new VerticalCaption(frame);
    grip->setFixedWidth(14);
    grip->setCursor(Qt::ArrowCursor);
    row->addWidget(grip);
    mirror.bind(element, [&element, frame, grip] {
        // The grip writes one letter under the other; the spaces part the letters.
        const QString caption = QString::fromStdString(element.caption());
        QStringList letters;
        for (const QChar letter : caption)
            letters << QString(letter);
        grip->setText(letters.join(QLatin1Char(' ')));
        frame->setVisible(element.visible());
    });
    return {frame, grip, nullptr};
}

// A trailer on offer: its element's caption is "1" while it can be bought and "0" once owned.
QPushButton* offerButton(Mirror& mirror, const state::Element& offer, QWidget* parent)
{
    QPushButton* button = commandButton(mirror, offer, parent);
    button->setFixedWidth(58);
    mirror.bind(offer, [&offer, button] {
        const bool onSale = offer.is("1");
        button->setText(onSale          ? QStringLiteral("Koupit")
                        : offer.is("0") ? QStringLiteral("Koupeno")
                                        : QString::fromStdString(offer.caption()));
        button->setEnabled(onSale && offer.enabled());
        button->setVisible(offer.visible());
    });
    return button;
}

// The power stations: the caption of Button32 is how many can still be built.
QPushButton* stationButton(Mirror& mirror, const state::Element& left, QWidget* parent)
{
    QPushButton* button = commandButton(mirror, left, parent);
    button->setFixedWidth(78);
    mirror.bind(left, [&left, button] {
        const bool onSale = !left.is("0");
        const QString count = QString::fromStdString(left.caption());
        button->setText(onSale ? QStringLiteral("Koupit (%1)").arg(count)
                               : QStringLiteral("Koupeno"));
        button->setEnabled(onSale && left.enabled());
        button->setVisible(left.visible());
    });
    return button;
}

QLabel* moneyLabel(Mirror& mirror, const state::Element& money, QWidget* parent)
{
    auto* label = new TextLabel(parent);
    emphasise(label, Emphasis::Bold);
    reserveWidth(label, "1000000 Kč");
    bindAmount(mirror, money, label, kCrowns);
    return label;
}

QGroupBox* vehicleUpgrades(Mirror& mirror, QWidget* parent)
{
    state::GameState& s = mirror.state();
    auto* group = new QGroupBox(QStringLiteral("Vylepšení vozidla"), parent);
    setHint(group, QStringLiteral("Možnosti vylepšení vozidla"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(3, 0, 3, 1);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);

    using Purchase = const state::Element*;
    const struct {
        const char* caption;
        const state::Element& price;
        std::vector<Purchase> buttons;
        const state::Element* offer;
    } upgrades[] = {
        {"Kapacita:",
         s.upgradePrices.capacityUpgradePrice,
         {&s.commands.capacityPlus1Button, &s.commands.capacityPlus5Button,
          &s.commands.capacityPlus10Button},
         nullptr},
        {"Rychlost:", s.upgradePrices.speedUpgradePrice, {&s.commands.speedUpgradeButton}, nullptr},
        {"Nový motor:", s.upgradePrices.newEnginePrice, {&s.commands.newEngineButton}, nullptr},
        {"Nová nádrž:", s.upgradePrices.newTankPrice, {&s.commands.newTankButton}, nullptr},
        {"Koupit cisternu:", s.upgradePrices.tankerPrice, {}, &s.vehicle.tankerOnOffer},
        {"Koupit\r\npancéřovaný vůz:",
         s.upgradePrices.armouredCarPrice,
         {},
         &s.vehicle.armouredCarOnOffer},
    };
    // Two upgrades a column: caption, price and buttons.
    int i = 0;
    for (const auto& upgrade : upgrades) {
        const int row = i % 2;
        const int column = i / 2 * 3;
        grid->addWidget(new TextLabel(multiLine(upgrade.caption), group), row, column);
        auto* price = new TextLabel(group);
        price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bindAmount(mirror, upgrade.price, price, kCrowns);
        grid->addWidget(price, row, column + 1);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(1);
        for (const Purchase& purchase : upgrade.buttons) {
            QPushButton* button = commandButton(mirror, *purchase, group);
            fitWidthToText(button, kRowHeight + 2);
            buttons->addWidget(button);
        }
        if (upgrade.offer)
            buttons->addWidget(offerButton(mirror, *upgrade.offer, group));
        buttons->addStretch(1);
        grid->addLayout(buttons, row, column + 2);
        ++i;
    }
    grid->addWidget(captionLabel("Peníze:", group), 0, 9);
    grid->addWidget(moneyLabel(mirror, s.view.vehicleMoney, group), 1, 9, Qt::AlignTop);
    for (int row = 0; row < 2; ++row)
        grid->setRowMinimumHeight(row, kRowHeight + 2);
    return group;
}

QGroupBox* factoryUpgrades(Mirror& mirror, QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("Vylepšení továrny"), parent);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(4, 0, 4, 1);
    column->setSpacing(1);
    state::GameState& s = mirror.state();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    const struct {
        const char* caption;
        const state::Element& price;
        const state::Element& offer;
    } connections[] = {
        {"Vodovodní přípojka:", s.upgradePrices.waterConnectionPrice,
         s.factory.waterConnectionButton},
        {"Přípojka elektřiny:", s.upgradePrices.electricityConnectionPrice,
         s.factory.electricityConnectionButton},
    };
    int row = 0;
    for (const auto& connection : connections) {
        grid->addWidget(captionLabel(connection.caption, group), row, 0);
        auto* price = new TextLabel(group);
        price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bindAmount(mirror, connection.price, price, kCrowns);
        grid->addWidget(price, row, 1);
        grid->addWidget(offerButton(mirror, connection.offer, group), row, 2);
        ++row;
    }
    grid->addWidget(new TextLabel(multiLine("Výrobní stanice\r\nelektrického proudu:"), group), 0,
                    3);
    auto* price = new TextLabel(group);
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bindAmount(mirror, s.upgradePrices.powerStationPrice, price, kCrowns);
    grid->addWidget(price, 0, 4);
    grid->addWidget(stationButton(mirror, s.factory.powerStationsLeft, group), 0, 5);
    grid->addWidget(captionLabel("Elektrické stanice:", group), 1, 3);
    auto* stations = new TextLabel(group);
    emphasise(stations, Emphasis::Bold);
    bindLabel(mirror, s.factory.powerStationCount, stations);
    grid->addWidget(stations, 1, 4, Qt::AlignRight);
    grid->addWidget(captionLabel("Peníze:", group), 0, 6);
    grid->addWidget(moneyLabel(mirror, s.view.factoryMoney, group), 1, 6, Qt::AlignTop);
    grid->setColumnStretch(7, 1);
    for (int line = 0; line < 2; ++line)
        grid->setRowMinimumHeight(line, kRowHeight + 2);
    column->addLayout(grid);
    column->addStretch(1);
    return group;
}

}  // namespace

void buildUpgradesPage(Mirror& mirror, QWidget* page)
{
    state::GameState& s = mirror.state();
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    Band vehicle = band(mirror, s.view.vehicleUpgradesBand, page);
    vehicle.contents = vehicleUpgrades(mirror, vehicle.frame);
    vehicle.frame->layout()->addWidget(vehicle.contents);
    vehicle.frame->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(vehicle.frame);
    Band factory = band(mirror, s.view.factoryUpgradesBand, page);
    factory.contents = factoryUpgrades(mirror, factory.frame);
    factory.frame->layout()->addWidget(factory.contents);
    row->addWidget(factory.frame, 1);
    // With the factory's band hidden, the vehicle's band stays at the left.
    row->addStretch();
    new UpgradeBar(page, {vehicle, factory});
}

}  // namespace qtui
