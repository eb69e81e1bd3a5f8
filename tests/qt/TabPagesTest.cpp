// The tab pages "Vozidlo", "Vylepšení" and "Informace" and the price-list window in the real main
// window: what they show comes from the state, and every click and key goes through the game.
#include <functional>
#include <string>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "Session.h"
#include "app/Tasks.h"
#include "qt/Widgets.h"
#include "qt/PriceListWindow.h"
#include "qt/TabPanel.h"
#include "state/AllState.h"
#include "ui/MessageLog.h"

namespace {

// fromStdString reads the std::string as UTF-8, so Czech letters in the state's captions compare
// equal to the QStringLiteral values the tests expect.
QString text(const std::string& caption) { return QString::fromStdString(caption); }

void clickItem(QAbstractButton* item)
{
    // The click lands 8 pixels in from the left edge at half the widget's height, the point the
    // tests use to hit the box of a check box or radio button rather than its label.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
}

// A double click as the platform delivers it: a click, then a press that is also reported as a
// double click, then the release.
void doubleClick(QWidget* widget)
{
    // The leading ordinary click counts as a step of its own before the double-click press.
    // informationPageCommands depends on this when it expects one step for the click and one more
    // for the double click.
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

}  // namespace

// Each test builds its own Session and calls play, or start and then play, before touching
// widgets. No state carries over from one test to the next, and widgets are looked up by object
// name through find.
class TabPagesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a separate test function, in declaration order.
    void drivingSpeedGoesThroughTheGame();
    void trailerViewSwapsTheGroups();
    void haulModeIsChosenByTheGame();
    void upgradeButtonsBuy();
    void informationPageCommands();
    void taxesPageFollowsTheState();
    void statementPageShowsFourYears();
    void servicesPageFiltersThroughTheGame();
    void exportPageFollowsTheState();
    void stocksPageChoosesThroughTheGame();
    void factoryUpgradesBuy();
    void messageButtonsDeleteMessages();
    void priceListStandsInForTheMainWindow();
    void priceFieldTakesOnlyWholeNumbers();
};

void TabPagesTest::drivingSpeedGoesThroughTheGame()
{
    Session s;
    s.play();
    // This is a reference into the live state, read again after each click. The checks therefore
    // see what the game stored, not only what the slider draws.
    const state::TrackBar& speed = s.state().vehicle.speedSlider;
    auto* slider = s.find<QSlider>("TrackBar1");
    auto* faster = s.find<QPushButton>("Button1");
    auto* slower = s.find<QPushButton>("Button2");
    // At the start only speed 1 is bought, so the slider's range ends at 1 and the slider rests
    // there.
    QCOMPARE(slider->maximum(), 1);
    QCOMPARE(slider->value(), 1);
    // The C++ literal "\\" is one backslash character, so the label shows a single backslash
    // between the two numbers.
    QCOMPARE(s.find<QLabel>("Label26")->text(), QStringLiteral("1\\ 1Kliknutí"));
    QCOMPARE(s.find<QLabel>("Label28")->text(), QStringLiteral("5000\\5000Jednotek"));
    QCOMPARE(s.find<QLabel>("Label24")->text(), QStringLiteral("0\\30Tun"));
    QCOMPARE(s.find<QLabel>("Label215")->text(), QStringLiteral("Nic"));

    // "+" stops at the highest speed bought.
    QTest::mouseClick(faster, Qt::LeftButton);
    // With the maximum still at 1, the "+" click leaves the position at 1.
    QCOMPARE(speed.position(), 1);
    // The raised maximum must reach the widget by the time change returns, because the next
    // compare reads the slider's maximum straight away.
    s.change([&] { s.state().vehicle.speedSlider.setMax(5); });
    QCOMPARE(slider->maximum(), 5);
    QTest::mouseClick(faster, Qt::LeftButton);
    QTest::mouseClick(faster, Qt::LeftButton);
    // Now that the maximum is 5, two "+" clicks from 1 end at 3, one step each.
    QCOMPARE(speed.position(), 3);
    QCOMPARE(slider->value(), 3);

    // The slider never rests at 0, whether moved there or stepped there.
    slider->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(speed.position(), 1);
    QCOMPARE(slider->value(), 1);
    // The "-" button at position 1 leaves both the state and the widget at 1, just as moving to
    // the minimum did.
    QTest::mouseClick(slower, Qt::LeftButton);
    QCOMPARE(speed.position(), 1);
    QCOMPARE(slider->value(), 1);

    // Jumping to the maximum gives position 5. That is the value the click on Label57 is expected
    // to copy into savedSpeed and show in Label58.
    slider->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(speed.position(), 5);
    QTest::mouseClick(s.find("Label57"), Qt::LeftButton);
    QCOMPARE(s.state().vehicle.savedSpeed.caption(), std::string("5"));
    QCOMPARE(s.find<QLabel>("Label58")->text(), QStringLiteral("5"));
}

void TabPagesTest::trailerViewSwapsTheGroups()
{
    Session s;
    s.play();
    // The first tab's text is read to check the rename. In a tab text, "&" marks the following
    // letter as the mnemonic.
    auto* tabs = s.window->tabs()->pageControl();
    QWidget* vehicle = s.find("GroupBox1");
    QWidget* trailer = s.find("GroupBox2");
    // isHidden reads each widget's own flag, whereas isVisible also needs every parent shown. The
    // swap is therefore checked even if the page holding both groups is not on screen.
    QVERIFY(!vehicle->isHidden());
    QVERIFY(trailer->isHidden());
    QCOMPARE(s.find<QLabel>("Label233")->text(), QStringLiteral("Korba"));

    // Ctrl+0 switches to the trailer view: the two groups trade places and the first tab takes the
    // trailer caption.
    s.press(Qt::Key_0, Qt::ControlModifier);
    QVERIFY(vehicle->isHidden());
    QVERIFY(!trailer->isHidden());
    QCOMPARE(tabs->tabText(0), QStringLiteral("Přípojné vo&zidlo"));
    QCOMPARE(s.find<QLabel>("Panel13")->text(), QStringLiteral("Korba"));
    // Each answer is found through its Element's name, which must also be the object name of the
    // label showing it.
    for (const state::Element* answer :
         {&s.state().vehicle.canCarryGold, &s.state().vehicle.canCarrySlag,
          &s.state().vehicle.canCarryWater}) {
        // A non-empty caption is required so that an empty label matching an empty caption cannot
        // pass the compare.
        QVERIFY(!answer->caption().empty());
        QCOMPARE(s.find<QLabel>(answer->name().c_str())->text(), text(answer->caption()));
    }

    // Panel14 switches back to the vehicle, and the later click on Label233 switches to the
    // trailer again, so both act as switches.
    QTest::mouseClick(s.find("Panel14"), Qt::LeftButton);
    QVERIFY(!vehicle->isHidden());
    QVERIFY(trailer->isHidden());
    QCOMPARE(tabs->tabText(0), QStringLiteral("Vo&zidlo"));
    QTest::mouseClick(s.find("Label233"), Qt::LeftButton);
    QVERIFY(!trailer->isHidden());
}

void TabPagesTest::haulModeIsChosenByTheGame()
{
    Session s;
    s.play();
    auto* group = s.find<QGroupBox>("RadioGroup1");
    QCOMPARE(group->title(), QStringLiteral("Odvážím:"));
    // items[i] is compared with haulMode index i, so the test relies on findChildren listing the
    // three buttons in the order the game numbers them.
    const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[1]->text(), QStringLiteral("Rašelinné rudy( II. jakost)"));
    // At the start no option is checked, neither on screen nor, as chosen shows later, in the
    // state.
    for (QRadioButton* item : items)
        QVERIFY(!item->isChecked());

    // chosen(index) is true only when the button at index alone is checked and the state's
    // haulMode index equals it. For example, chosen(1) fails if items[0] is still checked from
    // before.
    const auto chosen = [&](int index) {
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->isChecked() != (i == index))
                return false;
        return s.state().vehicle.haulMode.index() == index;
    };
    clickItem(items[1]);
    QVERIFY(chosen(1));
    // The R key chooses option 0 through the game, and chosen checks both the buttons and the
    // state.
    s.press(Qt::Key_R);
    QVERIFY(chosen(0));
    // A click on the chosen item keeps it chosen.
    clickItem(items[0]);
    QVERIFY(chosen(0));
    clickItem(items[2]);
    QVERIFY(chosen(2));
}

void TabPagesTest::upgradeButtonsBuy()
{
    Session s;
    s.play();
    state::GameState& st = s.state();
    s.press(Qt::Key_3);
    QCOMPARE(s.find<QLabel>("Label61")->text(), QStringLiteral("900 Kč"));
    QCOMPARE(s.find<QLabel>("Label31")->text(), QStringLiteral("105000 Kč"));
    // Label72 must show the state's vehicleMoney caption with " Kč" appended, whatever sum that
    // caption holds.
    QCOMPARE(s.find<QLabel>("Label72")->text(), text(st.view.vehicleMoney.caption() + " Kč"));

    // A million is set so that none of the six purchases is refused for lack of money. Each
    // purchase is then judged only by how much its maximum grew.
    s.change([&] { st.finance.money.setNum(1000000); });
    // Each row holds a button, a reader for the maximum it raises, and the expected rise. Three
    // rows share truckLoad with rises of 1, 5 and 10, so a starting max m reads m+1, then m+6,
    // then m+16.
    const struct {
        const char* button;
        std::function<int()> measure;
        int gain;
    } upgrades[] = {
        {"Button6", [&] { return st.cargo.truckLoad.max(); }, 1},
        {"Button8", [&] { return st.cargo.truckLoad.max(); }, 5},
        {"Button9", [&] { return st.cargo.truckLoad.max(); }, 10},
        {"Button3", [&] { return st.vehicle.speedSlider.max(); }, 1},
        {"Button7", [&] { return st.vehicle.technicalState.max(); }, 1000},
        {"Button10", [&] { return st.vehicle.fuelTank.max(); }, 1000},
    };
    // Each purchase is measured against the value read just before its own click, so rows that
    // share a measure do not add up.
    for (const auto& upgrade : upgrades) {
        const int before = upgrade.measure();
        QTest::mouseClick(s.find(upgrade.button), Qt::LeftButton);
        QCOMPARE(upgrade.measure(), before + upgrade.gain);
    }

    auto* tanker = s.find<QPushButton>("Button24");
    QCOMPARE(tanker->text(), QStringLiteral("Koupit"));
    QVERIFY(tanker->isEnabled());
    // Money is set to 30000 before the tanker purchase. The expected 3000 afterwards means the
    // tanker cost 30000 - 3000 = 27000.
    s.change([&] { st.finance.money.setNum(30000); });
    QTest::mouseClick(tanker, Qt::LeftButton);
    QCOMPARE(st.vehicle.tankerOnOffer.caption(), std::string("0"));
    QCOMPARE(st.finance.money.num(), 3000);
    // After the purchase the tanker button changes its caption and is disabled, and a disabled
    // QPushButton takes no further clicks. Button31 keeps "Koupit".
    QCOMPARE(tanker->text(), QStringLiteral("Koupeno"));
    QVERIFY(!tanker->isEnabled());
    QCOMPARE(s.find<QPushButton>("Button31")->text(), QStringLiteral("Koupit"));

    // Key 5 leaves only the factory band.
    s.press(Qt::Key_5);
    // CoolBand2 is checked with isVisible, so it must really be on screen together with its
    // parents, not merely unhidden.
    QVERIFY(s.find("CoolBand1")->isHidden());
    QVERIFY(s.find("CoolBand2")->isVisible());
}

void TabPagesTest::informationPageCommands()
{
    Session s;
    s.play();
    s.press(Qt::Key_8);
    // The clock starts on 1.1.2004, shown as the caption of Button19.
    QCOMPARE(s.find<QPushButton>("Button19")->text(), QStringLiteral("1.1.2004"));
    auto* speed = s.find<QLabel>("Label240");
    QCOMPARE(speed->text(), QStringLiteral("1"));

    // A click is one step; a double click is its first click and then one step more.
    QTest::mouseClick(speed, Qt::LeftButton);
    // One click takes the time speed from 1 to 2.
    QCOMPARE(s.state().clock.timeSpeed.caption(), std::string("2"));
    // The helper sends a click and then a double-click press. The expected 10 is reached from 2
    // with those two steps.
    doubleClick(speed);
    QCOMPARE(s.state().clock.timeSpeed.caption(), std::string("10"));
    QCOMPARE(speed->text(), QStringLiteral("10"));

    // Button4 and Button11 write coordinates into the message log. The checks search the log text
    // with find rather than compare it whole, so other lines in the log do not matter.
    QTest::mouseClick(s.find("Button4"), Qt::LeftButton);
    QVERIFY(s.log.str().find("Osa X :23Osa Y:272") != std::string::npos);
    QTest::mouseClick(s.find("Button11"), Qt::LeftButton);
    QVERIFY(s.log.str().find("Továrna      : Osa X : 472") != std::string::npos);

    // The mines' performance: power over efficiency; the well and the coal mine on demand.
    QCOMPARE(s.find<QLabel>("Label117")->text(), QStringLiteral("100%"));
    QCOMPARE(s.find<QLabel>("Label120")->text(), QStringLiteral("40%"));
    // Panel8 stays hidden until Button34 makes minePerformancePage2 visible in the state, and
    // Button35 hides it again.
    auto* second = s.find("Panel8");
    QVERIFY(second->isHidden());
    QTest::mouseClick(s.find("Button34"), Qt::LeftButton);
    QVERIFY(s.state().view.minePerformancePage2.visible());
    QVERIFY(!second->isHidden());
    QCOMPARE(s.find<QLabel>("Label122")->text(), QStringLiteral("60%"));
    QTest::mouseClick(s.find("Button35"), Qt::LeftButton);
    QVERIFY(second->isHidden());
}

void TabPagesTest::taxesPageFollowsTheState()
{
    Session s;
    s.play();
    s.press(Qt::Key_6);
    auto* group = s.find<QGroupBox>("GroupBox22");
    // The penalty line is checked through Label264's parent, so the whole row, not only the label,
    // must show and hide.
    QWidget* penalty = s.find("Label264")->parentWidget();
    QCOMPARE(group->title(), QStringLiteral("Měsíční"));
    QVERIFY(penalty->isHidden());
    // At the start Button27 reads "0"; after the change below it shows the unpaid months, "2".
    QCOMPARE(s.find<QPushButton>("Button27")->text(), QStringLiteral("0"));
    QCOMPARE(s.find<QLabel>("Label128")->text(), QStringLiteral("10 %"));
    QCOMPARE(s.find<QPushButton>("Button28")->text(), QStringLiteral("0"));
    QCOMPARE(s.find<QPushButton>("Button29")->text(), QStringLiteral("1"));
    QCOMPARE(s.find<QLabel>("Label87")->text(), QStringLiteral("6000 Kč"));
    QCOMPARE(s.find<QLabel>("Label89")->text(), QStringLiteral("3"));
    // Label2 shows the state's money caption followed by " Kč", whatever sum the game starts with.
    QCOMPARE(s.find<QLabel>("Label2")->text(), text(s.state().finance.money.caption()) + " Kč");

    // Owed taxes: the group rises and grows, and the penalty line shows.
    const int top = group->mapTo(s.window.get(), QPoint()).y();
    // All these fields are set inside one change, so the widgets are checked only against their
    // final values.
    s.change([&] {
        state::GameState& st = s.state();
        st.view.monthlyTaxGroup.setCaption("Měsíční včetně penále");
        st.view.monthlyTaxGroup.setTop(16);
        st.view.monthlyTaxGroup.setHeight(57);
        st.finance.penaltyInfo.setCaption("3 :100 % (30) z");
        st.finance.taxPenalty.setNum(1000);
        st.finance.unpaidTaxMonths.setCaption("2");
        st.finance.stkEcologicalButton.setCaption("0");
        st.finance.ecoBonusKc.setNum(12);
        st.view.ecoBonusGroup.setVisible(true);
    });
    QCOMPARE(group->title(), QStringLiteral("Měsíční včetně penále"));
    QVERIFY(!penalty->isHidden());
    // The y is measured in main-window coordinates both times, and after setTop(16) it is expected
    // to be 16 less than before.
    QCOMPARE(group->mapTo(s.window.get(), QPoint()).y(), top - 16);
    // The height is checked with >= so that a group laid out taller than the 57 asked for still
    // passes.
    QVERIFY(group->height() >= 57);
    QCOMPARE(s.find<QLabel>("Label264")->text(), QStringLiteral("3 :100 % (30) z"));
    QCOMPARE(s.find<QLabel>("Label265")->text(), QStringLiteral("1000 Kč"));
    QCOMPARE(s.find<QPushButton>("Button27")->text(), QStringLiteral("2"));
    // Making ecoBonusGroup visible shows GroupBox23, whose Label242 carries the ecoBonusKc number
    // 12 without a currency suffix.
    QVERIFY(!s.find("GroupBox23")->isHidden());
    QCOMPARE(s.find<QLabel>("Label242")->text(), QStringLiteral("12"));
}

void TabPagesTest::statementPageShowsFourYears()
{
    Session s;
    s.play();
    s.press(Qt::Key_7);
    QCOMPARE(s.find<QLabel>("Label92")->text(), QStringLiteral("2004"));
    // Label98 starts as exactly five spaces, compared character for character.
    QCOMPARE(s.find<QLabel>("Label98")->text(), QStringLiteral("     "));
    s.change([&] {
        // statementFuel is set as a number and statement4Balance as a caption, and both reach
        // their labels as the same text, -110 and -4321.
        s.state().statement.statementFuel.setNum(-110);
        s.state().statement.statement4Balance.setCaption("-4321");
    });
    QCOMPARE(s.find<QLabel>("Label93")->text(), QStringLiteral("-110"));
    QCOMPARE(s.find<QLabel>("Label115")->text(), QStringLiteral("-4321"));
}

void TabPagesTest::servicesPageFiltersThroughTheGame()
{
    Session s;
    s.play();
    // This page is chosen by index 8 on the tab control directly, not by a key.
    s.window->tabs()->pageControl()->setCurrentIndex(8);
    QCOMPARE(s.find<QPushButton>("Button43")->text(), QStringLiteral("1"));
    QCOMPARE(s.find<QLabel>("Label276")->text(), QStringLiteral("250"));
    auto* filter = s.find<QGroupBox>("GroupBox28");
    // The accountants are checked through Button45's parent, the container that must hide when the
    // filter opens.
    QWidget* accountants = s.find("Button45")->parentWidget();
    QVERIFY(filter->isHidden());
    QVERIFY(!accountants->isHidden());
    // The open filter takes the accountants' place.
    s.change([&] { s.state().view.mailFilterGroup.setVisible(true); });
    QVERIFY(!filter->isHidden());
    QVERIFY(accountants->isHidden());
    QCOMPARE(filter->title(), QStringLiteral("Zasílat zprávy z/o:"));
    auto* mines = s.find<QCheckBox>("CheckBox5");
    QCOMPARE(mines->text(), QStringLiteral("Dolů"));
    QVERIFY(mines->isChecked());
    // Two clicks turn reportsFromMines off and back on. The first is checked in both the state and
    // the widget, the second in the state.
    clickItem(mines);
    QVERIFY(!s.state().services.reportsFromMines.checked());
    QVERIFY(!mines->isChecked());
    clickItem(mines);
    QVERIFY(s.state().services.reportsFromMines.checked());
    // The VerticalCaption keeps the caption's own spacing, so the text is compared with its spaces
    // included.
    QCOMPARE(s.find<qtui::VerticalCaption>("Label282")->text(), QStringLiteral("P o t v."));
}

void TabPagesTest::exportPageFollowsTheState()
{
    Session s;
    s.play();
    state::ExportState& e = s.state().exports;
    // A value, a caption and a font colour go into one change, and each must reach its own widget.
    s.change([&] {
        e.coalExportFrequency.setValue(1234);
        e.coalExportRating.setCaption("Nízký");
        e.coalExportRating.setFontColour(state::kRed);
    });
    auto* gauge = s.find<qtui::GaugeBar>("Gauge37");
    QCOMPARE(gauge->value(), 1234);
    // This test does not set the gauge's maximum of 100000; only the value 1234 comes from the
    // change.
    QCOMPARE(gauge->maximum(), 100000);
    auto* rating = s.find<QLabel>("Label194");
    QCOMPARE(rating->text(), QStringLiteral("Nízký"));
    // state::kRed must appear as Qt::red in the label's WindowText role, the role a QLabel paints
    // its text with.
    QCOMPARE(rating->palette().color(QPalette::WindowText), QColor(Qt::red));
}

void TabPagesTest::stocksPageChoosesThroughTheGame()
{
    Session s;
    s.play();
    state::GameState& st = s.state();
    s.press(Qt::Key_1);
    // The group title is compared with the state's stocksGroup caption instead of a fixed text.
    QCOMPARE(s.find<QGroupBox>("GroupBox5")->title(), text(st.view.stocksGroup.caption()));

    auto* all = s.find<QCheckBox>("CheckBox3");
    // The starting check is read from the settings rather than assumed, so the test holds
    // whichever way the box starts.
    const bool wasAll = st.settings.stockViewAll.checked();
    clickItem(all);
    QCOMPARE(st.settings.stockViewAll.checked(), !wasAll);
    QCOMPARE(all->isChecked(), !wasAll);

    const QList<QRadioButton*> items =
        s.find<QGroupBox>("RadioGroup3")->findChildren<QRadioButton*>();
    // RadioGroup3 has two options. Clicking the second sets stockView index 1 and unchecks the
    // first.
    QCOMPARE(items.size(), 2);
    clickItem(items[1]);
    QCOMPARE(st.settings.stockView.index(), 1);
    QVERIFY(items[1]->isChecked() && !items[0]->isChecked());

    // A row in the colour of button faces vanishes into the group's background; red shows.
    s.change([&] {
        // Text coloured kButtonFace is expected to equal the group's Window colour, so it is
        // painted in the background colour.
        st.stocks.coalStockName.setFontColour(state::kButtonFace);
        st.stocks.slagStockName.setFontColour(state::kRed);
    });
    const QColor background = s.find<QGroupBox>("GroupBox5")->palette().color(QPalette::Window);
    QCOMPARE(s.find<QLabel>("StockName14")->palette().color(QPalette::WindowText), background);
    QCOMPARE(s.find<QLabel>("StockName15")->palette().color(QPalette::WindowText),
             QColor(Qt::red));

    // The water of the well and of the factory stand in a group of their own; the factory's turn
    // red when a refresh finds less than 100.
    const QWidget* water = s.find("Label47")->parentWidget();
    // The cast relies on Label47's parent being the QGroupBox titled for the water stocks.
    QCOMPARE(static_cast<const QGroupBox*>(water)->title(), QStringLiteral("Zásoby vody"));
    for (const char* label : {"Label48", "Label45", "Label49"})
        QCOMPARE(s.find(label)->parentWidget(), water);
    // factoryWater goes to 99, one below 100, and Tim51Click runs in the same change as the
    // refresh that turns the three labels red.
    s.change([&] {
        st.factory.factoryWater.setValue(99);
        app::Tim51Click(*s.game);
    });
    for (const char* label : {"Label47", "Label45", "Label49"})
        QCOMPARE(s.find<QLabel>(label)->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(s.find<QLabel>("Label47")->text(), QStringLiteral("99"));
    // Label48 is compared with wellWater's current value, which this test never sets.
    QCOMPARE(s.find<QLabel>("Label48")->text(), QString::number(st.mines.wellWater.value()));
}

void TabPagesTest::factoryUpgradesBuy()
{
    Session s;
    s.play();
    state::GameState& st = s.state();
    s.press(Qt::Key_3);
    // The price is read first, and then 200000 is set so that the purchase is not refused.
    QCOMPARE(s.find<QLabel>("Label67")->text(), QStringLiteral("31000 Kč"));
    auto* water = s.find<QPushButton>("Button25");
    QCOMPARE(water->text(), QStringLiteral("Koupit"));
    s.change([&] { st.finance.money.setNum(200000); });
    QTest::mouseClick(water, Qt::LeftButton);
    // The purchase shows in the state as waterConnectionButton's caption "0", and on screen as
    // "Koupeno" on a disabled button.
    QVERIFY(st.factory.waterConnectionButton.is("0"));
    QCOMPARE(water->text(), QStringLiteral("Koupeno"));
    QVERIFY(!water->isEnabled());

    // A power station counts down what is left and up what stands.
    auto* station = s.find<QPushButton>("Button32");
    // The station button's caption carries the count left, "(1)". After one purchase Label210
    // counts one standing, and the button reads "Koupeno" with no count and is disabled.
    QCOMPARE(station->text(), QStringLiteral("Koupit (1)"));
    QTest::mouseClick(station, Qt::LeftButton);
    QCOMPARE(s.find<QLabel>("Label210")->text(), QStringLiteral("1"));
    QCOMPARE(station->text(), QStringLiteral("Koupeno"));
    QVERIFY(!station->isEnabled());
}

void TabPagesTest::messageButtonsDeleteMessages()
{
    Session s;
    s.play();
    s.press(Qt::Key_9);
    // The log holds two messages, each closed by a "</>" line. Panel10 removes the first pair, and
    // Panel11 then leaves the log empty.
    s.change([&] { s.state().messages.messageLog.setLines({"a", "</>", "b", "</>"}); });
    auto* first = s.find<QPushButton>("Panel10");
    QCOMPARE(first->toolTip(), QStringLiteral("Smaže první zprávu"));
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(s.state().messages.messageLog.lines(), (std::vector<std::string>{"b", "</>"}));
    QTest::mouseClick(s.find("Panel11"), Qt::LeftButton);
    QVERIFY(s.state().messages.messageLog.lines().empty());

    // The log's widget takes new notices at the end and loses deleted ones at the front, and
    // shows the same lines as the log whatever happens.
    auto* log = s.find<QPlainTextEdit>("Memo4");
    // The lambda compares the widget's whole plain text with the state's lines joined by newlines.
    // For example, lines {"a", "", "b"} must show as "a\n\nb", with the empty line kept.
    const auto shows = [&] {
        const std::vector<std::string>& lines = s.state().messages.messageLog.lines();
        QStringList text;
        for (const std::string& line : lines)
            text << QString::fromStdString(line);
        return log->toPlainText() == text.join(QLatin1Char('\n'));
    };
    // Three notices are written, one per change, each followed by a check, so every single append
    // must keep the widget in step with the log.
    for (int i = 0; i < 3; ++i) {
        s.change([&] { ui::writeNotice(*s.game, {"1.1.2004", "", "Zpráva " + std::to_string(i)}); });
        QVERIFY(shows());
    }
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(shows());
    // Panel9Click and writeNotice are mixed in one change, here and below in both orders, so
    // several edits between two refreshes must still leave the widget matching.
    s.change([&] {
        ui::Panel9Click(*s.game);
        ui::writeNotice(*s.game, {"Nová"});
    });
    QVERIFY(shows());
    s.change([&] {
        ui::writeNotice(*s.game, {"Další"});
        ui::Panel9Click(*s.game);
        ui::Panel9Click(*s.game);
    });
    QVERIFY(shows());
    // A middle empty line, then erase(1), then Panel11 cover replacement and removal in the
    // middle, ending with an empty widget.
    s.change([&] { s.state().messages.messageLog.setLines({"a", "", "b"}); });
    QVERIFY(shows());
    s.change([&] { s.state().messages.messageLog.erase(1); });
    QVERIFY(shows());
    QTest::mouseClick(s.find("Panel11"), Qt::LeftButton);
    QVERIFY(shows());
    QVERIFY(log->toPlainText().isEmpty());
}

void TabPagesTest::priceListStandsInForTheMainWindow()
{
    Session s;
    // start without play leaves the main window unshown, as checked below.
    s.start();
    // The state shows the main window from the first moment; only the program opens it.
    QVERIFY(!s.window->isVisible());
    s.play();
    qtui::PriceListWindow* list = s.window->priceList();
    QVERIFY(list->isHidden());

    s.press(Qt::Key_8);
    QTest::mouseClick(s.find("Button5"), Qt::LeftButton);
    QVERIFY(list->isVisible());
    QVERIFY(!s.window->isVisible());
    // While the price list is open the time speed reads 0. Closing the list brings back 1, the
    // speed at the start.
    QCOMPARE(s.state().clock.timeSpeed.caption(), std::string("0"));
    QCOMPARE(list->windowTitle(), QStringLiteral("Přeprava - Ceník"));
    QVERIFY(list->windowFlags().testFlag(Qt::FramelessWindowHint));
    auto* gold = list->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QCOMPARE(gold->text(), QStringLiteral("150"));
    QVERIFY(gold->isReadOnly());
    // The label is found by a name with a "TForm2." prefix, while the fields use bare names such
    // as Edit1 and Edit11.
    QCOMPARE(list->findChild<QLabel*>(QStringLiteral("TForm2.Label6"))->text(),
             QStringLiteral("50% ceny"));
    QCOMPARE(list->findChild<QLineEdit*>(QStringLiteral("Edit11"))->text(), QStringLiteral("0"));

    // findChild searches only the list's children, so this Button1 is not the main window's
    // Button1 used as the "+" speed button.
    auto* close = list->findChild<QPushButton*>(QStringLiteral("Button1"));
    QCOMPARE(close->size(), QSize(75, 25));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(list->isHidden());
    QVERIFY(s.window->isVisible());
    QCOMPARE(s.state().clock.timeSpeed.caption(), std::string("1"));
}

void TabPagesTest::priceFieldTakesOnlyWholeNumbers()
{
    Session s;
    s.play();
    // goldPrice is enabled before the list opens, so Edit1 is editable and Edit2 stays read-only.
    s.change([&] { s.state().priceList.goldPrice.setEnabled(true); });
    s.press(Qt::Key_8);
    QTest::mouseClick(s.find("Button5"), Qt::LeftButton);
    qtui::PriceListWindow* list = s.window->priceList();
    auto* gold = list->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* silver = list->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    QVERIFY(!gold->isReadOnly());
    QVERIFY(silver->isReadOnly());

    // The lambda focuses the field and selects everything so the typed text replaces it, then
    // presses Return to submit.
    const auto enter = [](QLineEdit* field, const char* typed) {
        field->setFocus();
        field->selectAll();
        // An empty string would type nothing and leave the old text in place, so Backspace deletes
        // the selection instead.
        if (*typed)
            QTest::keyClicks(field, QString::fromUtf8(typed));
        else
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Return);
    };
    // Letters are refused: the state stays at 150 and the field shows 150 again.
    enter(gold, "abc");
    QCOMPARE(s.state().priceList.goldPrice.caption(), std::string("150"));
    QCOMPARE(gold->text(), QStringLiteral("150"));
    // An empty field is no price: the game refuses it and the field shows the price again.
    enter(gold, "");
    QCOMPARE(s.state().priceList.goldPrice.caption(), std::string("150"));
    QCOMPARE(gold->text(), QStringLiteral("150"));
    enter(gold, "300");
    QCOMPARE(s.state().priceList.goldPrice.caption(), std::string("300"));
    QCOMPARE(gold->text(), QStringLiteral("300"));
    // Edit2 is read-only, so the typed 7 never enters it and silverPrice stays at 100.
    enter(silver, "7");
    QCOMPARE(s.state().priceList.silverPrice.caption(), std::string("100"));
    QCOMPARE(silver->text(), QStringLiteral("100"));
}

// QTEST_MAIN makes a main function that creates the application object and runs every private slot
// of TabPagesTest.
QTEST_MAIN(TabPagesTest)
#include "TabPagesTest.moc"
#include "state/CargoState.h"
#include "state/ClockState.h"
#include "state/FinanceState.h"
#include "state/PriceListState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
