// The tab pages of stocks, exports, taxes, the bank statement, information, messages and
// services in the real main window: what they show comes from the state, and every click goes
// through the game.
#include <string>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "Session.h"
#include "TabTesting.h"
#include "app/SavedGame.h"
#include "app/Tasks.h"
#include "qt/LogView.h"
#include "qt/TabPanel.h"
#include "qt/Widgets.h"
#include "state/AllState.h"
#include "ui/MessageLog.h"

// Each slot builds its own Session and starts it, opens a page by key or by index, and then checks
// widgets against the state or changes the state inside change() and checks the widgets again.
class MoneyPagesTest : public QObject {
    Q_OBJECT

private slots:
    void informationPageCommands();
    void taxesPageFollowsTheState();
    void statementPageShowsFourYears();
    void servicesPageFiltersThroughTheGame();
    void exportPageFollowsTheState();
    void stocksPageChoosesThroughTheGame();
    void messageButtonsDeleteMessages();
    void aLoadedGameShowsItsFiguresBeforeAnyTick();
};

// Covers the information page: the date button, the speed label stepped by click and double click,
// the truck and factory position reports, and the second page of mine performance.
void MoneyPagesTest::informationPageCommands()
{
    Session s;
    s.play();
    s.press(Qt::Key_8);
    QCOMPARE(s.find<QPushButton>("Button19")->text(), QStringLiteral("1.1.2004"));
    auto* speed = s.find<QLabel>("Label240");
    QCOMPARE(speed->text(), QStringLiteral("1"));

    // A click is one step; a double click is its first click and then one step more.
    QTest::mouseClick(speed, Qt::LeftButton);
    QCOMPARE(s.state().clock.timeSpeed.caption(), std::string("2"));
    doubleClick(speed);
    QCOMPARE(s.state().clock.timeSpeed.caption(), std::string("10"));
    QCOMPARE(speed->text(), QStringLiteral("10"));

    QTest::mouseClick(s.find("Button4"), Qt::LeftButton);
    // Button4 reports the truck at 23, 272, the same position MainWindowTest finds for its panel.
    QVERIFY(s.log.str().find("Osa X :23Osa Y:272") != std::string::npos);
    QTest::mouseClick(s.find("Button11"), Qt::LeftButton);
    QVERIFY(s.log.str().find("Továrna      : Osa X : 472") != std::string::npos);

    // The mines' performance: power over efficiency; the well and the coal mine on demand.
    QCOMPARE(s.find<QLabel>("Label117")->text(), QStringLiteral("100%"));
    QCOMPARE(s.find<QLabel>("Label120")->text(), QStringLiteral("40%"));
    auto* second = s.find("Panel8");
    QVERIFY(second->isHidden());
    // Button34 opens the second performance page both in the state and on screen, and Button35
    // hides it again.
    QTest::mouseClick(s.find("Button34"), Qt::LeftButton);
    QVERIFY(s.state().view.minePerformancePage2.visible());
    QVERIFY(!second->isHidden());
    QCOMPARE(s.find<QLabel>("Label122")->text(), QStringLiteral("60%"));
    QTest::mouseClick(s.find("Button35"), Qt::LeftButton);
    QVERIFY(second->isHidden());
}
// Checks the tax page's starting figures, then sets up owed taxes in the state: the group gets a
// new caption, moves and grows, and the penalty and eco-bonus rows appear.
void MoneyPagesTest::taxesPageFollowsTheState()
{
    Session s;
    s.play();
    s.press(Qt::Key_6);
    auto* group = s.find<QGroupBox>("GroupBox22");
    QWidget* penalty = s.find("Label264")->parentWidget();
    QCOMPARE(group->title(), QStringLiteral("Měsíční"));
    QVERIFY(penalty->isHidden());
    QCOMPARE(s.find<QPushButton>("Button27")->text(), QStringLiteral("0"));
    QCOMPARE(s.find<QLabel>("Label128")->text(), QStringLiteral("10 %"));
    QCOMPARE(s.find<QPushButton>("Button28")->text(), QStringLiteral("0"));
    QCOMPARE(s.find<QPushButton>("Button29")->text(), QStringLiteral("1"));
    QCOMPARE(s.find<QLabel>("Label87")->text(), QStringLiteral("6000 Kč"));
    QCOMPARE(s.find<QLabel>("Label89")->text(), QStringLiteral("3"));
    // The money label is the state's money caption followed by " Kč", so it matches whatever sum a
    // new game starts with.
    QCOMPARE(s.find<QLabel>("Label2")->text(), text(s.state().finance.money.caption()) + " Kč");

    // Owed taxes: the group rises and grows, and the penalty line shows.
    const int top = group->mapTo(group->window(), QPoint()).y();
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
    QCOMPARE(group->mapTo(group->window(), QPoint()).y(), top - 16);
    // The height is checked with at least 57 rather than exactly 57, because the group may grow
    // further to fit its contents.
    QVERIFY(group->height() >= 57);
    QCOMPARE(s.find<QLabel>("Label264")->text(), QStringLiteral("3 :100 % (30) z"));
    QCOMPARE(s.find<QLabel>("Label265")->text(), QStringLiteral("1000 Kč"));
    QCOMPARE(s.find<QPushButton>("Button27")->text(), QStringLiteral("2"));
    QVERIFY(!s.find("GroupBox23")->isHidden());
    QCOMPARE(s.find<QLabel>("Label242")->text(), QStringLiteral("12"));
}
void MoneyPagesTest::statementPageShowsFourYears()
{
    Session s;
    s.play();
    s.press(Qt::Key_7);
    QCOMPARE(s.find<QLabel>("Label92")->text(), QStringLiteral("2004"));
    QCOMPARE(s.find<QLabel>("Label98")->text(), QStringLiteral("     "));
    // Values set in the statement show as they are, including the minus signs of -110 and -4321.
    s.change([&] {
        s.state().statement.statementFuel.setNum(-110);
        s.state().statement.statement4Balance.setCaption("-4321");
    });
    QCOMPARE(s.find<QLabel>("Label93")->text(), QStringLiteral("-110"));
    QCOMPARE(s.find<QLabel>("Label115")->text(), QStringLiteral("-4321"));
}
void MoneyPagesTest::servicesPageFiltersThroughTheGame()
{
    Session s;
    s.play();
    // The services tab is chosen through the page control's index, with no key press.
    s.window->tabs()->pageControl()->setCurrentIndex(8);
    QCOMPARE(s.find<QPushButton>("Button43")->text(), QStringLiteral("1"));
    QCOMPARE(s.find<QLabel>("Label276")->text(), QStringLiteral("250"));
    auto* filter = s.find<QGroupBox>("GroupBox28");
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
    // Two clicks on the mines box take reportsFromMines from checked to unchecked and back, and
    // the box follows the state each time.
    clickItem(mines);
    QVERIFY(!s.state().services.reportsFromMines.checked());
    QVERIFY(!mines->isChecked());
    clickItem(mines);
    QVERIFY(s.state().services.reportsFromMines.checked());
    QCOMPARE(s.find<qtui::VerticalCaption>("Label282")->text(), QStringLiteral("P o t v."));
}
void MoneyPagesTest::exportPageFollowsTheState()
{
    Session s;
    s.play();
    state::ExportState& e = s.state().exports;
    // The gauge takes the export frequency against a maximum of 100000, and the rating label takes
    // both its text and its red colour from the state.
    s.change([&] {
        e.coalExportFrequency.setValue(1234);
        e.coalExportRating.setCaption("Nízký");
        e.coalExportRating.setFontColour(state::kRed);
    });
    auto* gauge = s.find<qtui::GaugeBar>("Gauge37");
    QCOMPARE(gauge->value(), 1234);
    QCOMPARE(gauge->maximum(), 100000);
    auto* rating = s.find<QLabel>("Label194");
    QCOMPARE(rating->text(), QStringLiteral("Nízký"));
    QCOMPARE(rating->palette().color(QPalette::WindowText), QColor(Qt::red));
}
void MoneyPagesTest::stocksPageChoosesThroughTheGame()
{
    Session s;
    s.play();
    state::GameState& st = s.state();
    s.press(Qt::Key_1);
    QCOMPARE(s.find<QGroupBox>("GroupBox5")->title(), text(st.view.stocksGroup.caption()));

    auto* all = s.find<QCheckBox>("CheckBox3");
    // The starting value is read first so that the toggle is checked whatever the default of
    // stockViewAll is.
    const bool wasAll = st.settings.stockViewAll.checked();
    clickItem(all);
    QCOMPARE(st.settings.stockViewAll.checked(), !wasAll);
    QCOMPARE(all->isChecked(), !wasAll);

    const QList<QRadioButton*> items =
        s.find<QGroupBox>("RadioGroup3")->findChildren<QRadioButton*>();
    QCOMPARE(items.size(), 2);
    clickItem(items[1]);
    QCOMPARE(st.settings.stockView.index(), 1);
    QVERIFY(items[1]->isChecked() && !items[0]->isChecked());
    // The tab's icon follows the view: the mines' icon, then the factory's.
    const QTabWidget* tabs = s.window->tabs()->pageControl();
    // The icon's cacheKey is kept before the refresh; a different key afterwards shows that
    // refreshDisplay set another icon for stock view 1.
    const qint64 minesIcon = tabs->tabIcon(ui::kStocksTab).cacheKey();
    s.change([&] { app::refreshDisplay(*s.game); });
    QVERIFY(!tabs->tabIcon(ui::kStocksTab).isNull());
    QVERIFY(tabs->tabIcon(ui::kStocksTab).cacheKey() != minesIcon);

    // A row in the colour of button faces vanishes into the group's background; red shows.
    s.change([&] {
        st.stocks.coalStockName.setFontColour(state::kButtonFace);
        st.stocks.slagStockName.setFontColour(state::kRed);
    });
    // A name in the button-face colour gets the same colour as the group's window background, so
    // it cannot be seen; the slag name in red stays visible.
    const QColor background = s.find<QGroupBox>("GroupBox5")->palette().color(QPalette::Window);
    QCOMPARE(s.find<QLabel>("StockName14")->palette().color(QPalette::WindowText), background);
    QCOMPARE(s.find<QLabel>("StockName15")->palette().color(QPalette::WindowText), QColor(Qt::red));

    // The water of the well and of the factory stand in a group of their own; the factory's turn
    // red when a refresh finds less than 100.
    const QWidget* water = s.find("Label47")->parentWidget();
    QCOMPARE(static_cast<const QGroupBox*>(water)->title(), QStringLiteral("Zásoby vody"));
    for (const char* label : {"Label48", "Label45", "Label49"})
        QCOMPARE(s.find(label)->parentWidget(), water);
    // With the factory water set to 99, the refresh from Tim51Click turns the water labels red
    // because 99 is under 100.
    s.change([&] {
        st.factory.factoryWater.setValue(99);
        app::Tim51Click(*s.game);
    });
    for (const char* label : {"Label47", "Label45", "Label49"})
        QCOMPARE(s.find<QLabel>(label)->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(s.find<QLabel>("Label47")->text(), QStringLiteral("99"));
    QCOMPARE(s.find<QLabel>("Label48")->text(), QString::number(st.mines.wellWater.value()));
}
void MoneyPagesTest::messageButtonsDeleteMessages()
{
    Session s;
    s.play();
    s.press(Qt::Key_9);
    // Each message ends with a "</>" line; Panel10 removes the first message (both of its lines)
    // and Panel11 removes the rest.
    s.change([&] { s.state().messages.messageLog.setLines({"a", "</>", "b", "</>"}); });
    auto* first = s.find<QPushButton>("Panel10");
    QCOMPARE(first->toolTip(), QStringLiteral("Smaže první zprávu"));
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(s.state().messages.messageLog.lines() == (std::vector<std::string>{"b", "</>"}));
    QTest::mouseClick(s.find("Panel11"), Qt::LeftButton);
    QVERIFY(s.state().messages.messageLog.lines().empty());

    // The log's widget takes new notices at the end and loses deleted ones at the front, and
    // shows the same lines as the log whatever happens, the newest one in sight.
    auto* log = s.find<qtui::LogView>("Memo4");
    // Checks that the widget's text is the log joined by newlines, that its visible lines are the
    // log's lines from topLine on, and that the last visible line is the log's last line, with
    // both empty when the log is empty.
    const auto shows = [&] {
        const state::Lines lines = s.state().messages.messageLog.lines();
        QStringList text;
        for (const std::string& line : lines)
            text << QString::fromStdString(line);
        const QStringList shown = log->shownLines();
        const bool newestInSight =
            text.isEmpty() ? shown.isEmpty() : !shown.isEmpty() && shown.last() == text.last();
        return log->text() == text.join(QLatin1Char('\n')) &&
               shown == text.mid(static_cast<qsizetype>(log->topLine()), shown.size()) &&
               newestInSight;
    };
    // Each notice adds a date line, an empty line and its text, so the log grows at its end three
    // times.
    for (int i = 0; i < 3; ++i) {
        s.change([&] {
            ui::writeNotice(*s.game, {"1.1.2004", "", "Zpráva " + std::to_string(i)});
        });
        QVERIFY(shows());
    }
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(shows());
    // Panel9Click and new notices are mixed in one change, in both orders, so the widget must
    // follow several log changes at once.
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
    s.change([&] { s.state().messages.messageLog.setLines({"a", "", "b"}); });
    QVERIFY(shows());
    s.change([&] { s.state().messages.messageLog.erase(1); });
    QVERIFY(shows());
    QTest::mouseClick(s.find("Panel11"), Qt::LeftButton);
    QVERIFY(shows());
    QVERIFY(log->text().isEmpty());
}

// Right after a load, before any tick of the clock, every page shows the loaded game: its date,
// its money, its statement's balance and its stocks, not those of the game before.
void MoneyPagesTest::aLoadedGameShowsItsFiguresBeforeAnyTick()
{
    Session s;
    s.play();
    state::GameState& st = s.state();
    s.change([&] {
        st.clock.day = 17;
        st.clock.month = 11;
        st.clock.year = 2007;
        st.finance.money.setNum(12345);
        st.statement.statementFuel.setNum(-300);
        st.statement.statementProfit.setNum(2000);
        st.mines.goldMineStock.setValue(77);
    });
    const std::string saved = s.dir.filePath(QStringLiteral("figures.TRV")).toStdString();
    // An empty result from saveGameTo is taken as a successful save.
    QCOMPARE(app::saveGameTo(*s.game, saved), std::string());
    // The state is changed and redrawn after the save so the labels show other figures, e.g. "1
    // Kč"; otherwise a load that left the old text in place would still pass.
    s.change([&] {
        st.finance.money.setNum(1);
        st.mines.goldMineStock.setValue(5);
        app::refreshDisplay(*s.game);
    });
    QCOMPARE(s.find<QLabel>("Label72")->text(), QStringLiteral("1 Kč"));

    s.change([&] { app::Button20Click(*s.game, saved); });
    QCOMPARE(s.find<QLabel>("Label267")->text(), QStringLiteral("17.11.2007"));
    for (const char* money : {"Label72", "Label207"})
        QCOMPARE(s.find<QLabel>(money)->text(), QStringLiteral("12345 Kč"));
    // Label97 shows 1700, which matches the saved profit of 2000 plus the fuel cost of -300.
    QCOMPARE(s.find<QLabel>("Label97")->text(), QStringLiteral("1700"));
    QCOMPARE(s.find<QLabel>("StockFigure2")->text(), QStringLiteral("77"));
}

QTEST_MAIN(MoneyPagesTest)
#include "MoneyPagesTest.moc"
