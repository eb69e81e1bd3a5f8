// The tab pages "Vozidlo" and "Vylepšení" and the price-list window in the real main window:
// what they show comes from the state, and every click and key goes through the game.
#include <functional>
#include <string>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "Session.h"
#include "TabTesting.h"
#include "qt/PriceListWindow.h"
#include "qt/TabPanel.h"
#include "qt/Widgets.h"
#include "state/AllState.h"
#include "ui/MessageLog.h"

// The text, clickItem and doubleClick helpers come from TabTesting.h, and each slot builds its own
// Session, so no state is shared between tests.
class VehiclePagesTest : public QObject {
    Q_OBJECT

private slots:
    void drivingSpeedGoesThroughTheGame();
    void trailerViewSwapsTheGroups();
    void haulModeIsChosenByTheGame();
    void upgradeButtonsBuy();
    void factoryUpgradesBuy();
    void priceListStandsInForTheMainWindow();
    void priceFieldTakesOnlyWholeNumbers();
};

void VehiclePagesTest::drivingSpeedGoesThroughTheGame()
{
    Session s;
    s.play();
    // speed reads the state itself, so each compare of position() sees what the game kept after a
    // click, not only what the slider draws.
    const state::TrackBar& speed = s.state().vehicle.speedSlider;
    auto* slider = s.find<QSlider>("TrackBar1");
    auto* faster = s.find<QPushButton>("Button1");
    auto* slower = s.find<QPushButton>("Button2");
    // Only speed 1 is bought at the start, so the slider's maximum and value are both 1.
    QCOMPARE(slider->maximum(), 1);
    QCOMPARE(slider->value(), 1);
    QCOMPARE(s.find<QLabel>("Label26")->text(), QStringLiteral("1\\ 1Kliknutí"));
    QCOMPARE(s.find<QLabel>("Label28")->text(), QStringLiteral("5000\\5000Jednotek"));
    QCOMPARE(s.find<QLabel>("Label24")->text(), QStringLiteral("0\\30Tun"));
    QCOMPARE(s.find<QLabel>("Label215")->text(), QStringLiteral("Nic"));

    // "+" stops at the highest speed bought.
    QTest::mouseClick(faster, Qt::LeftButton);
    QCOMPARE(speed.position(), 1);
    // After setMax(5), the two "+" clicks move from 1 to 3, one step each.
    s.change([&] { s.state().vehicle.speedSlider.setMax(5); });
    QCOMPARE(slider->maximum(), 5);
    QTest::mouseClick(faster, Qt::LeftButton);
    QTest::mouseClick(faster, Qt::LeftButton);
    QCOMPARE(speed.position(), 3);
    QCOMPARE(slider->value(), 3);

    // The slider never rests at 0, whether moved there or stepped there.
    slider->triggerAction(QAbstractSlider::SliderToMinimum);
    // Both the state and the widget end at 1 after the move to the minimum.
    QCOMPARE(speed.position(), 1);
    QCOMPARE(slider->value(), 1);
    QTest::mouseClick(slower, Qt::LeftButton);
    QCOMPARE(speed.position(), 1);
    QCOMPARE(slider->value(), 1);

    slider->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(speed.position(), 5);
    // Label57 copies the current speed, 5, into savedSpeed, and Label58 shows it.
    QTest::mouseClick(s.find("Label57"), Qt::LeftButton);
    QCOMPARE(s.state().vehicle.savedSpeed.caption(), std::string("5"));
    QCOMPARE(s.find<QLabel>("Label58")->text(), QStringLiteral("5"));
}
void VehiclePagesTest::trailerViewSwapsTheGroups()
{
    Session s;
    s.play();
    auto* tabs = s.window->tabs()->pageControl();
    // isHidden reads each group's own flag, so the swap is checked even if the page holding both
    // groups is not on screen.
    QWidget* vehicle = s.find("GroupBox1");
    QWidget* trailer = s.find("GroupBox2");
    QVERIFY(!vehicle->isHidden());
    QVERIFY(trailer->isHidden());
    QCOMPARE(s.find<QLabel>("Label233")->text(), QStringLiteral("Korba"));

    s.press(Qt::Key_0, Qt::ControlModifier);
    QVERIFY(vehicle->isHidden());
    QVERIFY(!trailer->isHidden());
    QCOMPARE(tabs->tabText(0), QStringLiteral("Přípojné vo&zidlo"));
    QCOMPARE(s.find<QLabel>("Panel13")->text(), QStringLiteral("Korba"));
    // The three answers are found through their Elements' names. The non-empty check keeps an
    // empty label from matching an empty caption.
    for (const state::Element* answer :
         {&s.state().vehicle.canCarryGold, &s.state().vehicle.canCarrySlag,
          &s.state().vehicle.canCarryWater}) {
        QVERIFY(!answer->caption().empty());
        QCOMPARE(s.find<QLabel>(answer->name().c_str())->text(), text(answer->caption()));
    }

    // Panel14 and Label233 each toggle the view: first back to the vehicle, then to the trailer
    // again.
    QTest::mouseClick(s.find("Panel14"), Qt::LeftButton);
    QVERIFY(!vehicle->isHidden());
    QVERIFY(trailer->isHidden());
    QCOMPARE(tabs->tabText(0), QStringLiteral("Vo&zidlo"));
    QTest::mouseClick(s.find("Label233"), Qt::LeftButton);
    QVERIFY(!trailer->isHidden());
}
void VehiclePagesTest::haulModeIsChosenByTheGame()
{
    Session s;
    s.play();
    auto* group = s.find<QGroupBox>("RadioGroup1");
    QCOMPARE(group->title(), QStringLiteral("Odvážím:"));
    const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[1]->text(), QStringLiteral("Rašelinné rudy( II. jakost)"));
    for (QRadioButton* item : items)
        QVERIFY(!item->isChecked());

    // chosen(i) needs button i alone checked and haulMode index i in the state. A button checked
    // without the state, or the state without the button, fails it.
    const auto chosen = [&](int index) {
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->isChecked() != (i == index))
                return false;
        return s.state().vehicle.haulMode.index() == index;
    };
    clickItem(items[1]);
    QVERIFY(chosen(1));
    // The R key picks option 0 through the game, the same path a click takes.
    s.press(Qt::Key_R);
    QVERIFY(chosen(0));
    // A click on the chosen item keeps it chosen.
    clickItem(items[0]);
    QVERIFY(chosen(0));
    clickItem(items[2]);
    QVERIFY(chosen(2));
}
void VehiclePagesTest::upgradeButtonsBuy()
{
    Session s;
    s.play();
    state::GameState& st = s.state();
    s.press(Qt::Key_3);
    QCOMPARE(s.find<QLabel>("Label61")->text(), QStringLiteral("900 Kč"));
    QCOMPARE(s.find<QLabel>("Label31")->text(), QStringLiteral("105000 Kč"));
    QCOMPARE(s.find<QLabel>("Label72")->text(), text(st.view.vehicleMoney.caption() + " Kč"));

    // With 1000000 set, every row's click buys. truckLoad's max m becomes m+1, m+6 and m+16 across
    // the first three rows.
    s.change([&] { st.finance.money.setNum(1000000); });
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
    // Each gain is measured from the value read just before that row's click, so rows that share
    // truckLoad do not add up.
    for (const auto& upgrade : upgrades) {
        const int before = upgrade.measure();
        QTest::mouseClick(s.find(upgrade.button), Qt::LeftButton);
        QCOMPARE(upgrade.measure(), before + upgrade.gain);
    }

    auto* tanker = s.find<QPushButton>("Button24");
    QCOMPARE(tanker->text(), QStringLiteral("Koupit"));
    QVERIFY(tanker->isEnabled());
    // 30000 before the purchase and 3000 after it put the tanker's price at 27000.
    s.change([&] { st.finance.money.setNum(30000); });
    QTest::mouseClick(tanker, Qt::LeftButton);
    QCOMPARE(st.vehicle.tankerOnOffer.caption(), std::string("0"));
    QCOMPARE(st.finance.money.num(), 3000);
    QCOMPARE(tanker->text(), QStringLiteral("Koupeno"));
    QVERIFY(!tanker->isEnabled());
    QCOMPARE(s.find<QPushButton>("Button31")->text(), QStringLiteral("Koupit"));

    // Key 5 leaves only the factory band.
    s.press(Qt::Key_5);
    // Key 5 hides CoolBand1, and isVisible requires CoolBand2 to be really on screen.
    QVERIFY(s.find("CoolBand1")->isHidden());
    QVERIFY(s.find("CoolBand2")->isVisible());
}
void VehiclePagesTest::factoryUpgradesBuy()
{
    Session s;
    s.play();
    state::GameState& st = s.state();
    s.press(Qt::Key_3);
    QCOMPARE(s.find<QLabel>("Label67")->text(), QStringLiteral("31000 Kč"));
    auto* water = s.find<QPushButton>("Button25");
    QCOMPARE(water->text(), QStringLiteral("Koupit"));
    s.change([&] { st.finance.money.setNum(200000); });
    QTest::mouseClick(water, Qt::LeftButton);
    // The bought connection shows in the state as the caption "0", and the button both changes its
    // caption and is disabled.
    QVERIFY(st.factory.waterConnectionButton.is("0"));
    QCOMPARE(water->text(), QStringLiteral("Koupeno"));
    QVERIFY(!water->isEnabled());

    // A power station counts down what is left and up what stands.
    auto* station = s.find<QPushButton>("Button32");
    // The count in the caption drops from "(1)" as Label210 goes to 1, and with none left the
    // button is disabled.
    QCOMPARE(station->text(), QStringLiteral("Koupit (1)"));
    QTest::mouseClick(station, Qt::LeftButton);
    QCOMPARE(s.find<QLabel>("Label210")->text(), QStringLiteral("1"));
    QCOMPARE(station->text(), QStringLiteral("Koupeno"));
    QVERIFY(!station->isEnabled());
}
void VehiclePagesTest::priceListStandsInForTheMainWindow()
{
    Session s;
    s.start();
    // The state shows the main window from the first moment; only the program opens it.
    QVERIFY(!s.window->isVisible());
    s.play();
    qtui::PriceListWindow* list = s.window->priceList();
    QVERIFY(list->isHidden());

    s.press(Qt::Key_8);
    // Opening the list hides the main window and sets timeSpeed to 0. Closing it restores both.
    QTest::mouseClick(s.find("Button5"), Qt::LeftButton);
    QVERIFY(list->isVisible());
    QVERIFY(!s.window->isVisible());
    QCOMPARE(s.state().clock.timeSpeed.caption(), std::string("0"));
    QCOMPARE(list->windowTitle(), QStringLiteral("Přeprava - Ceník"));
    QVERIFY(list->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The fields are searched under list->contents() rather than the whole list window.
    auto* gold = list->contents()->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QCOMPARE(gold->text(), QStringLiteral("150"));
    QVERIFY(gold->isReadOnly());
    QCOMPARE(list->contents()->findChild<QLabel*>(QStringLiteral("TForm2.Label6"))->text(),
             QStringLiteral("50% ceny"));
    QCOMPARE(list->contents()->findChild<QLineEdit*>(QStringLiteral("Edit11"))->text(),
             QStringLiteral("0"));

    // Searching under contents() keeps this Button1 apart from the main window's Button1, the "+"
    // speed button.
    auto* close = list->contents()->findChild<QPushButton*>(QStringLiteral("Button1"));
    QCOMPARE(close->size(), QSize(75, 25));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(list->isHidden());
    QVERIFY(s.window->isVisible());
    QCOMPARE(s.state().clock.timeSpeed.caption(), std::string("1"));
}
void VehiclePagesTest::priceFieldTakesOnlyWholeNumbers()
{
    Session s;
    s.play();
    s.change([&] { s.state().priceList.goldPrice.setEnabled(true); });
    s.press(Qt::Key_8);
    QTest::mouseClick(s.find("Button5"), Qt::LeftButton);
    qtui::PriceListWindow* list = s.window->priceList();
    auto* gold = list->contents()->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* silver = list->contents()->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    QVERIFY(!gold->isReadOnly());
    QVERIFY(silver->isReadOnly());

    // The lambda replaces the whole text, by typing over the selection or by Backspace when typed
    // is empty, and then presses Return to submit.
    const auto enter = [](QLineEdit* field, const char* typed) {
        field->setFocus();
        field->selectAll();
        if (*typed)
            QTest::keyClicks(field, QString::fromUtf8(typed));
        else
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Return);
    };
    // "abc" is refused, and the field is reset to the stored 150.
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
    // Edit2 is read-only, so typing 7 leaves silverPrice at 100.
    enter(silver, "7");
    QCOMPARE(s.state().priceList.silverPrice.caption(), std::string("100"));
    QCOMPARE(silver->text(), QStringLiteral("100"));
}

// QTEST_MAIN builds the application object and runs every private slot of VehiclePagesTest.
QTEST_MAIN(VehiclePagesTest)
#include "VehiclePagesTest.moc"
