// The main window and the splash on the offscreen platform, started with a new game: the
// widgets must show the state, and keys and clicks must reach the game.
#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>

#include "Session.h"
#include "app/EntryPoints.h"
#include "qt/LogView.h"
#include "qt/MapView.h"
#include "qt/PriceListWindow.h"
#include "qt/ScaledView.h"
#include "qt/SplashWindow.h"
#include "qt/TabPanel.h"
#include "qt/Widgets.h"
#include "state/AllState.h"

namespace {

// Reads the palette's window-text colour, which is where the state's font colour for a label ends
// up; a label the state colours blue reads back here as QColor(0, 0, 255).
QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

}  // namespace

// Each slot builds its own Session and starts it, so no slot sees state or windows left over from
// another.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheNewGame();
    void keysReachTheGame();
    void tabsAndSettingsGoThroughTheGame();
    void quickStripClosesTheMailFilter();
    void statusBarStepsTheFactoryOutput();
    void pauseRevealsTheBanner();
    // Supplies one row per screen size to pauseKeepsTheWindowAndTheMap, which reads the "screen"
    // column with QFETCH.
    void pauseKeepsTheWindowAndTheMap_data();
    void pauseKeepsTheWindowAndTheMap();
    void closingAsksTheGame();
    void hintsNeedTheBalloonHelp();
    void splashFillsAndCloses();
    void splashHalvesOnASmallScreen();
};

// Checks the new game's first frame: the truck panel on the map canvas with its cargo gauge and
// picture, the mine labels in the state's colours, the tab captions and their visibility, the
// quick strip, and a frameless window with the expected title.
void MainWindowTest::showsTheNewGame()
{
    Session s;
    s.play();

    auto* map = s.window->map();
    auto* truck = s.find("Panel1");
    QVERIFY(truck && truck->isVisible());
    // The truck is a child of the map's canvas, not of the scrolling view, so its geometry is in
    // map coordinates and does not change when the map scrolls.
    QCOMPARE(truck->parentWidget(), static_cast<QWidget*>(map->canvas()));
    QCOMPARE(truck->geometry(), QRect(23, 272, 50, 51));
    // The canvas is never smaller than the map's own 904 x 683; a large window may stretch it.
    QVERIFY(map->canvas()->width() >= 904 && map->canvas()->height() >= 683);
    auto* cargo = s.find<qtui::GaugeBar>("Gauge2");
    QVERIFY(cargo);
    QCOMPARE(cargo->parentWidget(), truck);
    QCOMPARE(cargo->value(), 0);
    QCOMPARE(cargo->maximum(), 30);
    auto* picture = s.find<qtui::PictureBox>("Image4");
    QCOMPARE(picture->parentWidget(), truck);
    QCOMPARE(picture->geometry(), QRect(1, 18, 48, 32));
    QVERIFY(!picture->pixmap().isNull());

    auto* iron = s.find<QLabel>("Label7");
    auto* gold = s.find<QLabel>("Label4");
    QVERIFY(iron && gold);
    QCOMPARE(iron->text(), QStringLiteral("Železo"));
    // Blue is the colour MapTest shows a bought mine's name taking; gold starts in black.
    QCOMPARE(textColour(iron), QColor(0, 0, 255));
    QCOMPARE(gold->text(), QStringLiteral("Zlato"));
    QCOMPARE(textColour(gold), QColor(0, 0, 0));
    QCOMPARE(s.find<QLabel>("Label224")->text(), QStringLiteral("Dodávka\nsurovin"));
    auto* coal = s.find<qtui::GaugeBar>("Gauge35");
    // The gauge is compared with the state's coal stock, not with a fixed number, so the check
    // holds whatever stock a new game starts with.
    QCOMPARE(coal->value(), s.state().mines.coalMineStock.value());
    QCOMPARE(coal->fill(), QColor(0x15, 0x15, 0x15));

    auto* dump = s.find("Bevel13");
    QVERIFY(dump);
    QCOMPARE(dump->geometry(), QRect(792, 565, 50, 50));
    QVERIFY(dump->toolTip().startsWith(QStringLiteral("Skládka")));

    auto* tabs = s.find<QTabWidget>("PageControl1");
    QVERIFY(tabs);
    const QStringList captions{
        QStringLiteral("Vo&zidlo"),   QStringLiteral("Zásoby &surovin v dolech"),
        QStringLiteral("Výv&oz"),     QStringLiteral("Vy&lepšení"),
        QStringLiteral("&Daně"),      QStringLiteral("&Bankovní výkaz"),
        QStringLiteral("&Informace"), QStringLiteral("Zprá&vy(0)"),
        QStringLiteral("Služby"),     QStringLiteral("&Menu, nápověda"),
        QStringLiteral("Náhody"),
    };
    // The captions keep their ampersands because tabText returns the mnemonic markers as stored,
    // e.g. "Vo&zidlo".
    QCOMPARE(tabs->count(), captions.size());
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(tabs->tabText(i), captions[i]);
    // Of the eleven tabs the first ten show and the last one, "Náhody", starts hidden.
    for (int i = 0; i < 10; ++i)
        QVERIFY(tabs->isTabVisible(i));
    QVERIFY(!tabs->isTabVisible(10));
    QCOMPARE(tabs->tabToolTip(5), QStringLiteral("Bankovní výkaz za 4 roky"));

    QCOMPARE(s.find<QPushButton>("Button41")->text(), QStringLiteral("Rych.:xx"));
    QCOMPARE(s.find<QPushButton>("Button42")->text(), QStringLiteral("V.t.: 1"));
    QCOMPARE(s.find<QPushButton>("Button33")->text(), QStringLiteral("Dov. z dolů(ruda)"));
    QCOMPARE(s.find<QLabel>("Label267")->text(), QStringLiteral("00.00.000"));
    QVERIFY(s.find("Panel15")->isVisible());
    QVERIFY(!s.find("Image27")->isVisible());
    QVERIFY(!s.find("Label285")->isVisible());
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Přeprava - Okolí"));
    QVERIFY(s.window->windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Keys sent to the window must change the game state first and the widgets with it: F1 opens help,
// Ctrl+R toggles the quick strip, digit 9 picks a tab, Tab keeps focus and Right moves the truck.
void MainWindowTest::keysReachTheGame()
{
    Session s;
    s.play();
    auto* help = s.find<QPlainTextEdit>("Memo3");
    auto* tabs = s.find<QTabWidget>("PageControl1");
    QVERIFY(!help->isVisible());

    s.press(Qt::Key_F1);
    QVERIFY(help->isVisible());
    QCOMPARE(tabs->currentIndex(), 9);
    // The memo holds exactly the state's help lines: splitting its text on newlines gives the same
    // number of lines as helpMemo.
    QCOMPARE(help->toPlainText().split(QLatin1Char('\n')).size(),
             static_cast<qsizetype>(s.state().settings.helpMemo.lines().size()));

    s.press(Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!s.find("Panel15")->isVisible());
    QVERIFY(!s.state().settings.quickPanelOn.checked());
    QVERIFY(!s.find<QCheckBox>("CheckBox4")->isChecked());
    // A second Ctrl+R undoes the first, so the shortcut is a toggle and not a plain hide.
    s.press(Qt::Key_R, Qt::ControlModifier);
    QVERIFY(s.find("Panel15")->isVisible());

    s.press(Qt::Key_9);
    // Index 7 is the "Zprá&vy(0)" page.
    QCOMPARE(tabs->currentIndex(), 7);

    // Tab is a game key, never a focus move; the arrows drive, never scroll by themselves.
    QWidget* focus = QApplication::focusWidget();
    s.press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), focus);
    auto* truck = s.find("Panel1");
    // The scroll position is taken before the move so that the check after it can show the view
    // did not scroll backwards.
    const int scrollX = s.window->map()->horizontalScrollBar()->value();
    s.press(Qt::Key_Right);
    // One Right press moves the truck one pixel, from 23 to 24, and the widget follows the state's
    // value.
    QCOMPARE(s.state().vehicle.truck.left(), 24);
    QCOMPARE(truck->pos(), QPoint(24, 272));
    // After the move the bar stands where the state's mapScroll says, so the view follows the
    // game's scroll rather than scrolling on its own.
    QCOMPARE(s.window->map()->horizontalScrollBar()->value(),
             s.state().settings.mapScroll.scrollX());
    QVERIFY(s.state().settings.mapScroll.scrollX() >= scrollX);
}

void MainWindowTest::tabsAndSettingsGoThroughTheGame()
{
    Session s;
    s.play();
    auto* tabs = s.window->tabs()->pageControl();
    QTabBar* bar = tabs->tabBar();

    // The click goes to the centre of tab 2's rectangle; both the state's activeIndex and the
    // widget's current index must become 2.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(s.state().view.pageControl.activeIndex(), 2);
    QCOMPARE(tabs->currentIndex(), 2);

    // A right click leaves only the row of tabs; choosing a tab restores the panel.
    QTest::mouseClick(bar, Qt::RightButton, {}, bar->tabRect(4).center());
    // The right click leaves the bottom panel 25 pixels tall with no tab chosen (activeIndex -1).
    QCOMPARE(s.state().settings.bottomPanel.height(), 25);
    QCOMPARE(s.state().view.pageControl.activeIndex(), -1);
    // The row of tabs shows whole, also where it needs more than the panel's 25 pixels.
    QCOMPARE(s.find("Panel2")->height(), std::max(25, bar->height() + 3));
    QVERIFY(!s.window->tabs()->pageControl()->bar()->showsCurrent());
    // Choosing tab 2 by key brings the panel back to its full 108 pixels.
    s.press(Qt::Key_2);
    QCOMPARE(s.find("Panel2")->height(), 108);
    QCOMPARE(tabs->currentIndex(), 2);
    QVERIFY(s.window->tabs()->pageControl()->bar()->showsCurrent());

    s.press(Qt::Key_F10);
    auto* sound = s.find<QCheckBox>("CheckBox2");
    QVERIFY(sound->isChecked());
    // The click lands 8 pixels from the left at mid-height; the state's soundsOn and the box must
    // both clear.
    QTest::mouseClick(sound, Qt::LeftButton, {}, QPoint(8, sound->height() / 2));
    QVERIFY(!s.state().settings.soundsOn.checked());
    QVERIFY(!sound->isChecked());
    QCOMPARE(sound->text(), QStringLiteral("Zvuk"));

    auto* iconsOnly = s.find<QCheckBox>("CheckBox8");
    QTest::mouseClick(iconsOnly, Qt::LeftButton, {}, QPoint(8, iconsOnly->height() / 2));
    QVERIFY(s.state().settings.tabIconsOnly.checked());
    // With icons only, each of the ten visible tabs is kIconWidth wide and has no text, while the
    // tooltip keeps the caption without its ampersand.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(bar->tabRect(i).width(), qtui::TabPanel::kIconWidth);
        QVERIFY(tabs->tabText(i).isEmpty());
    }
    QCOMPARE(tabs->tabToolTip(0), QStringLiteral("Vozidlo"));
    s.press(Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Vo&zidlo"));

    // Changes made inside mirror().run must show in the widgets once it returns: the log's lines
    // joined by newlines and tab 0 in red, while tab 1 keeps the default, invalid colour.
    s.window->mirror().run("test", [&] {
        s.state().messages.messageLog.setLines({"<>", "1.1.2004", "", "Vítejte.", "</>"});
        s.state().view.vehicleTab.setHighlighted(true);
    });
    QCOMPARE(s.find<qtui::LogView>("Memo4")->text(),
             QStringLiteral("<>\n1.1.2004\n\nVítejte.\n</>"));
    QCOMPARE(bar->tabTextColor(0), QColor(Qt::red));
    QCOMPARE(bar->tabTextColor(1), QColor());

    auto* helpPanel = s.find<qtui::VerticalCaption>("Panel3");
    // The help strip shows its caption letter-spaced, and each click on it toggles the help memo.
    QCOMPARE(helpPanel->text(), QStringLiteral("N á p o v ě d a"));
    QTest::mouseClick(helpPanel, Qt::LeftButton);
    QVERIFY(s.find("Memo3")->isVisible());
    QTest::mouseClick(helpPanel, Qt::LeftButton);
    QVERIFY(!s.find("Memo3")->isVisible());
}

// Entering either the quick strip or Button36 must close an open mail filter; the filter is
// reopened before each widget so the two are checked apart.
void MainWindowTest::quickStripClosesTheMailFilter()
{
    Session s;
    s.play();
    state::ViewState& view = s.state().view;
    for (const char* name : {"Panel15", "Button36"}) {
        s.change([&] { view.mailFilterGroup.setVisible(true); });
        // The enter event is sent straight to the widget, so no real pointer movement is needed on
        // the offscreen platform.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(s.find(name), &enter);
        // The widget's name is the failure message, so a failure says which of the two did not
        // close the filter.
        QVERIFY2(!view.mailFilterGroup.visible(), name);
    }
}

void MainWindowTest::statusBarStepsTheFactoryOutput()
{
    Session s;
    s.play();
    auto* panel = s.find<QLabel>("StatusBar1");
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->text(), QStringLiteral("Dodávka surovin"));
    // It stands at the foot of the window, below the tabs.
    QWidget* tabs = s.window->tabsView();
    // The status bar's top edge is compared with the tabs view's bottom edge, both mapped into
    // window coordinates.
    QVERIFY(panel->mapTo(s.window.get(), QPoint(0, 0)).y() >=
            tabs->mapTo(s.window.get(), QPoint(0, tabs->height())).y());
    // A click steps the selection as the factory label does, and both show it.
    QTest::mouseClick(panel, Qt::LeftButton);
    // One click moves factoryOutputIndex from 0 to 1; the status bar shows the choice on one line
    // and Label224 shows it with a line break between words.
    QCOMPARE(s.state().factory.factoryOutputIndex, 1);
    QCOMPARE(panel->text(), QStringLiteral("Vývoz zlatých šperků"));
    QCOMPARE(s.find<QLabel>("Label224")->text(), QStringLiteral("Vývoz\nzlatých\nšperků"));
}

void MainWindowTest::pauseRevealsTheBanner()
{
    Session s;
    s.play();
    auto* caption = s.find<QLabel>("Label285");
    // P hides the map, the quick strip and the bottom panel, and shows the banner caption at a
    // pixel size of 171.
    s.press(Qt::Key_P);
    QVERIFY(!s.window->map()->isVisible());
    QVERIFY(!s.find("Panel15")->isVisible());
    QVERIFY(!s.find("Panel2")->isVisible());
    QVERIFY(caption->isVisible());
    QCOMPARE(caption->text(), QStringLiteral("Pauza"));
    QCOMPARE(caption->font().pixelSize(), 171);
    QCOMPARE(s.find<QLabel>("Label286")->text(),
             QStringLiteral("Pro pokračování klikněte na velký nápis."));

    // A click on the banner resumes the game: the map shows again and the banner hides.
    QTest::mouseClick(caption, Qt::LeftButton);
    QVERIFY(s.window->map()->isVisible());
    QVERIFY(!caption->isVisible());
    QCOMPARE(s.state().clock.bannerText.caption(), std::string("285"));
}

void MainWindowTest::pauseKeepsTheWindowAndTheMap_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1366x768") << QSize(1366, 768);
    // 1920 x 1080 at a scale of 2.
    QTest::newRow("960x540") << QSize(960, 540);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// For each screen size the window must keep its size and the map its scroll position through two
// pause rounds and through a trip to the price list.
void MainWindowTest::pauseKeepsTheWindowAndTheMap()
{
    QFETCH(QSize, screen);
    Session s({screen.width(), screen.height()});
    s.start();
    s.window->setGeometry(QRect(QPoint(0, 0), screen));
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    QCOMPARE(s.window->size(), screen);
    QScrollBar* across = s.window->map()->horizontalScrollBar();
    QScrollBar* down = s.window->map()->verticalScrollBar();
    // The map scrolls wherever the screen is smaller than it.
    QCOMPARE(down->maximum() > 0, screen.height() < 1000);
    // qMin clamps the target to each bar's maximum; where the map does not scroll that maximum is
    // 0, so the target becomes 0 and the rest of the test still runs.
    const QPoint scrolled(qMin(37, across->maximum()), qMin(41, down->maximum()));
    across->setValue(scrolled.x());
    down->setValue(scrolled.y());
    // Moving the bars must write the position into the state's mapScroll, and that stored value is
    // what every later check compares against.
    const QPoint stored(s.state().settings.mapScroll.scrollX(),
                        s.state().settings.mapScroll.scrollY());
    QCOMPARE(stored, scrolled);

    // Two rounds show that the size and scroll position survive repeated pauses and not just the
    // first; each qWait(20) lets pending layout events run before the size is checked.
    for (int round = 0; round < 2; ++round) {
        s.press(Qt::Key_P);
        QVERIFY(!s.window->map()->isVisible());
        QTest::qWait(20);
        QCOMPARE(s.window->size(), screen);
        s.press(Qt::Key_P);
        QVERIFY(s.window->map()->isVisible());
        QTest::qWait(20);
        QCOMPARE(s.window->size(), screen);
        QCOMPARE(
            QPoint(s.state().settings.mapScroll.scrollX(), s.state().settings.mapScroll.scrollY()),
            stored);
        QCOMPARE(QPoint(across->value(), down->value()), stored);
    }

    // The price list hides the whole window and brings it back.
    s.press(Qt::Key_8);
    QTest::mouseClick(s.find("Button5"), Qt::LeftButton);
    QVERIFY(!s.window->isVisible());
    QTest::mouseClick(
        s.window->priceList()->contents()->findChild<QWidget*>(QStringLiteral("Button1")),
        Qt::LeftButton);
    QVERIFY(s.window->isVisible());
    QTest::qWait(20);
    QCOMPARE(s.window->size(), screen);
    QCOMPARE(QPoint(across->value(), down->value()), stored);
}

void MainWindowTest::closingAsksTheGame()
{
    Session s;
    s.play();
    // While gameOver is set the window refuses to close, stays visible and the game does not start
    // ending.
    s.state().clock.gameOver = 1;
    QVERIFY(!s.window->close());
    QVERIFY(s.window->isVisible());
    QVERIFY(!s.game->ending);

    s.state().clock.gameOver = 0;
    // With gameOver cleared, closing is accepted, the game starts ending, and the log shows that
    // the player was asked whether to save.
    QVERIFY(s.window->close());
    QVERIFY(s.game->ending);
    QVERIFY(s.log.str().find("Chcete současnou hru uložit?") != std::string::npos);
}

void MainWindowTest::hintsNeedTheBalloonHelp()
{
    Session s;
    s.play();
    QWidget* frame = s.find("Bevel3");
    // Sends a tooltip help event at 5,5 inside the frame and returns the text of the tooltip on
    // show, or an empty string if none shows.
    const auto hover = [&] {
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), frame->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(frame, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QVERIFY(hover().isEmpty());
    // Ctrl+B turns balloonHelpOn on, and only then does the frame give a hint.
    s.press(Qt::Key_B, Qt::ControlModifier);
    QVERIFY(s.state().settings.balloonHelpOn.checked());
    QCOMPARE(hover(), QStringLiteral("Zde si můžete nechat opravit váš vůz."));
    // The tooltip is hidden so it does not stay open after the test ends.
    QToolTip::hideText();
}

void MainWindowTest::splashFillsAndCloses()
{
    Session s;
    s.window->startUp();
    // A QPointer becomes null when the splash deletes itself, which is how the last check sees
    // that the window has gone.
    QPointer<qtui::SplashWindow> splash = new qtui::SplashWindow(*s.game);
    splash->show();
    QCOMPARE(splash->size(), QSize(676, 408));
    QCOMPARE(splash->windowTitle(), QStringLiteral("TarvikIII"));
    QCOMPARE(splash->findChild<QWidget*>(QStringLiteral("Image1"))->geometry(),
             QRect(2, 0, 672, 377));
    QCOMPARE(splash->gauge()->maximum(), 1000);
    // The splash is checked for null before its gauge is read, because it may already have closed.
    QTRY_VERIFY_WITH_TIMEOUT(splash && splash->gauge()->value() >= 40, 1000);
    // Forty a tick, every 100 ms: full after 2.5 s, and then the window is gone.
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
}

void MainWindowTest::splashHalvesOnASmallScreen()
{
    // On a 640 x 480 screen the start-up logs the resolution, and the splash is half its normal
    // size: 676 / 2 = 338 and 408 / 2 = 204.
    Session s({640, 480});
    s.window->startUp();
    QVERIFY(s.log.str().find("Máte nastaveno rozlišení 640x480.") != std::string::npos);
    auto* splash = new qtui::SplashWindow(*s.game);
    QCOMPARE(splash->size(), QSize(338, 204));
    // The splash is never shown here, so it never closes itself and the test deletes it.
    delete splash;
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
#include "state/ClockState.h"
#include "state/MessageState.h"
#include "state/MineState.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"
