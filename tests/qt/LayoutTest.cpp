// Every tab page, the quick-action strip, the price list, the cheat window and the balloon laid
// out in small, common and large windows: no caption is cut, nothing covers its neighbour,
// nothing sticks out of its parent or off the screen.
#include <functional>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionButton>

#include "Session.h"
#include "qt/BalloonWindow.h"
#include "qt/CheatWindow.h"
#include "qt/PriceListWindow.h"
#include "qt/TabPanel.h"
#include "qt/Widgets.h"
#include "state/AllState.h"

namespace {

// Names a widget in a fault line as its class, its object name and its text in quotes. The text
// comes from a label, a button, a group box's title or a vertical caption; any other widget gets
// empty quotes.
QString describe(const QWidget* widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        text = group->title();
    else if (const auto* caption = qobject_cast<const qtui::VerticalCaption*>(widget))
        text = caption->text();
    // Newlines become '|', so each fault stays on one warning line: a caption "A\nB" shows as
    // "A|B".
    text.replace(QLatin1Char('\n'), QLatin1Char('|'));
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text);
}

// Formats the two sizes after a fault: needed 120x16 against 100x16 gives " needs 120x16, has
// 100x16".
QString sizes(const QSize& needed, const QSize& has)
{
    return QStringLiteral(" needs %1x%2, has %3x%4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(has.width())
        .arg(has.height());
}

// What the widget's text needs, and what it has.
std::pair<QSize, QSize> textRoom(const QWidget* widget)
{
    // An empty text returns the default pair, whose sizes are both -1x-1. Since -1 > -1 is false,
    // the caller finds no fault.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        // A wrapping label may be narrower than its one-line hint. It needs only its minimum
        // width, and the height its text takes when wrapped at the width it has now.
        if (label->wordWrap())
            return {{label->minimumSizeHint().width(), label->heightForWidth(label->width())},
                    label->size()};
        return {label->sizeHint(), label->size()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (button->text().isEmpty())
            return {};
        // The text is measured against the contents rectangle the style leaves inside the frame
        // and margins, not against the whole button. With Qt::TextShowMnemonic, an '&' in the
        // caption is not counted as a drawn character.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {button->fontMetrics().size(Qt::TextShowMnemonic, button->text()), contents.size()};
    }
    // The width comes from the size hint, which includes the indicator, and the height from one
    // line of the font. So a box laid out exactly one text line high still passes.
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        // The height a box asks for has room for a focus frame that these never show.
        const int text = widget->fontMetrics().height();
        return {QSize(widget->sizeHint().width(), text), widget->size()};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        if (group->title().isEmpty())
            return {};
        // Only the title's width is checked; a needed height of 0 can never exceed what the group
        // has.
        return {QSize(group->fontMetrics().horizontalAdvance(group->title()) + 8, 0),
                group->size()};
    }
    // A vertical caption is held to its minimum size hint.
    if (qobject_cast<const qtui::VerticalCaption*>(widget))
        return {widget->minimumSizeHint(), widget->size()};
    // Like a group title, only the width is checked here: the width of the edit's present text
    // plus a fixed allowance.
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return {QSize(edit->fontMetrics().horizontalAdvance(edit->text()) + 6, 0), edit->size()};
    // Widgets of any other kind are never reported as cut.
    return {};
}

// Widgets whose children are their own parts, placed by Qt.
bool composite(const QWidget* widget)
{
    // For these widgets, collectFaults still checks each child's text room. It skips their
    // placement and overlap and does not descend into them, since Qt lays out their parts.
    return qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QTabWidget*>(widget) || qobject_cast<const QTabBar*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget);
}

// Walks the widget tree under parent depth first. Each visible child gets checked for room for its
// text, for lying inside its parent and for overlapping a later sibling. Every fault is appended
// as one line.
void collectFaults(const QWidget* parent, QStringList& faults)
{
    // Separate windows are left out even if visible, as are hidden children. The price list, cheat
    // window and balloon are checked on their own.
    QList<const QWidget*> shown;
    for (const QObject* object : parent->children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (child && !child->isWindow() && child->isVisible())
            shown << child;
    }
    const bool ownParts = composite(parent);
    // Each pair of siblings is compared once, because j starts after i.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* child = shown[i];
        const auto [needed, has] = textRoom(child);
        if (needed.width() > has.width() || needed.height() > has.height())
            faults << describe(child) + QStringLiteral(" cut:") + sizes(needed, has);
        if (ownParts)
            continue;
        // A child's geometry is in its parent's coordinates, so it is held against rect(), whose
        // origin is 0,0.
        if (!parent->rect().contains(child->geometry()))
            faults << describe(child) + QStringLiteral(" sticks out of ") + describe(parent);
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (child->geometry().intersects(shown[j]->geometry()))
                faults << describe(child) + QStringLiteral(" covers ") + describe(shown[j]);
        // Descending only through non-composite parents keeps Qt's own inner parts out of the
        // overlap checks.
        collectFaults(child, faults);
    }
    // The contents of a scroll area are ours again; they may be larger than its view.
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent))
        for (const QObject* object : area->viewport()->children())
            if (const auto* contents = qobject_cast<const QWidget*>(object))
                collectFaults(contents, faults);
}

// Prefixes every fault with the view's name, e.g. "Daně: QLabel ... cut: needs ...".
QStringList faultsOf(const QWidget* root, const QString& view)
{
    QStringList faults;
    collectFaults(root, faults);
    for (QString& fault : faults)
        fault.prepend(view + QStringLiteral(": "));
    return faults;
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyViewFits_data();
    void everyViewFits();
    void compactFormsFollowTheRoom();
};

void LayoutTest::everyViewFits_data()
{
    // Each row is a screen size. The Session is built for it, and the main window is set to fill
    // it exactly.
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("2560x1440") << QSize(2560, 1440);
}

namespace {

// A window of its own lies whole on the screen.
void checkOnScreen(const QWidget* window, const QSize& screen, const QString& view,
                   QStringList& faults)
{
    // The window's geometry must lie wholly in the rectangle from 0,0 of the given size. The cheat
    // window is passed its screen's available size rather than the row's size.
    const QRect room(QPoint(0, 0), screen);
    if (!room.contains(window->geometry()))
        faults << QStringLiteral("%1 off the screen: %2,%3 %4x%5")
                      .arg(view)
                      .arg(window->x())
                      .arg(window->y())
                      .arg(window->width())
                      .arg(window->height());
}

}  // namespace

void LayoutTest::everyViewFits()
{
    QFETCH(QSize, screen);
    // The row's size goes both to the Session and, below, to the window's geometry, so the layout
    // is made for that size.
    Session s({screen.width(), screen.height()});
    s.start();
    s.window->setGeometry(QRect(QPoint(0, 0), screen));
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    QTabWidget* tabs = s.window->tabs()->pageControl();
    // Builds a callable that presses the key later, when the view is shown. It holds s by
    // reference and the key and modifiers by value.
    const auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [&s, pressed, modifiers] { s.press(pressed, modifiers); };
    };
    // Each view has a name for the faults, a way to bring it up and the tab it must land on. The
    // tab is checked after showing, so a key that opens the wrong page fails at once. The rows run
    // in order, and some rely on the state left by earlier ones.
    const struct {
        const char* name;
        std::function<void()> show;
        int tab;
    } views[] = {
        {"Vozidlo", key(Qt::Key_0), 0},
        {"Přípojné vozidlo", key(Qt::Key_0, Qt::ControlModifier), 0},
        {"Zásoby", key(Qt::Key_1), 1},
        {"Vývoz", key(Qt::Key_2), 2},
        {"Vylepšení", key(Qt::Key_3), 3},
        {"Vylepšení vozidla", key(Qt::Key_4), 3},
        {"Vylepšení továrny", key(Qt::Key_5), 3},
        {"Daně", key(Qt::Key_6), 4},
        {"Daně s penále a dotací",
         [&s] {
             s.press(Qt::Key_6);
             // Fills the tax page with long captions and large numbers and shows the eco bonus
             // group, so the widest texts are the ones laid out.
             s.change([&s] {
                 state::GameState& st = s.state();
                 st.view.monthlyTaxGroup.setCaption("Měsíční včetně penále");
                 st.view.monthlyTaxGroup.setTop(16);
                 st.view.monthlyTaxGroup.setHeight(57);
                 st.finance.penaltyInfo.setCaption("3 :100 % (30000) z");
                 st.finance.taxPenalty.setNum(1000000);
                 st.finance.monthlyProfitTax.setNum(999999);
                 st.finance.unpaidTaxMonths.setCaption("99");
                 st.finance.stkEcologicalButton.setCaption("0");
                 st.finance.ecoBonusKc.setNum(123456);
                 st.finance.ecoBonusHaler.setNum(99);
                 st.view.ecoBonusGroup.setVisible(true);
             });
         },
         4},
        {"Bankovní výkaz", key(Qt::Key_7), 5},
        {"Bankovní výkaz plný",
         [&s] {
             s.press(Qt::Key_7);
             s.change([&s] {
                 state::StatementState& st = s.state().statement;
                 // Every listed value gets the same long negative figure, the widest text these
                 // fields are given here.
                 for (state::Element* value :
                      {&st.statementFuel, &st.statementRepairs, &st.statementNecessaryExpenses,
                       &st.statementProfit, &st.statementBalance, &st.statement2Fuel,
                       &st.statement3Profit, &st.statement4Balance})
                     value->setCaption("-1234567");
                 st.statement2Year.setCaption("2006");
             });
         },
         5},
        {"Informace", key(Qt::Key_8), 6},
        {"Informace, vrt a uhelný důl",
         [&s] {
             s.press(Qt::Key_8);
             // A click on Button34 brings up the page's second state.
             QTest::mouseClick(s.find("Button34"), Qt::LeftButton);
         },
         6},
        {"Zprávy", key(Qt::Key_9), 7},
        {"Služby", [tabs] { tabs->setCurrentIndex(8); }, 8},
        {"Služby s filtrem zpráv",
         [&s, tabs] {
             tabs->setCurrentIndex(8);
             s.change([&s] { s.state().view.mailFilterGroup.setVisible(true); });
         },
         8},
        {"Menu", key(Qt::Key_F10), 9},
        {"Menu s nápovědou", key(Qt::Key_F1), 9},
        {"Náhody",
         [&s, tabs] {
             s.press(Qt::Key_N, Qt::ControlModifier);
             // This view's tab is reached by setting its index after the key press.
             tabs->setCurrentIndex(10);
         },
         10},
        {"Informace s podvody", key(Qt::Key_8), 6},
    };
    // Every tab is in sight without scrolling; one that shows its caption has room for it.
    const qtui::TabBar* bar = s.window->tabs()->pageControl()->bar();
    // A visible tab must lie inside the bar's rectangle. When its caption is drawn, its width must
    // cover the text plus the icon's width. In compact mode, only the current tab's caption
    // counts.
    const auto tabFaults = [bar](QStringList& faults) {
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            if (!bar->rect().contains(bar->tabRect(i)))
                faults << QStringLiteral("tab %1 out of sight").arg(bar->tabText(i));
            const int needed =
                bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i)).width() +
                bar->iconSize().width();
            const bool captionShown = !bar->compact() || i == bar->currentIndex();
            if (captionShown && bar->tabRect(i).width() < needed)
                faults << QStringLiteral("tab %1 cut").arg(bar->tabText(i));
        }
    };

    // With TARVIK_SHOTS naming a folder, a picture of every view is kept there.
    const QString shots = qEnvironmentVariable("TARVIK_SHOTS");
    // For a folder "out" at 800x600 the prefix is "out/800x600-".
    const QString prefix =
        QStringLiteral("%1/%2x%3-").arg(shots).arg(screen.width()).arg(screen.height());
    QStringList faults;
    int shown = 0;
    for (const auto& view : views) {
        view.show();
        QCOMPARE(tabs->currentIndex(), view.tab);
        // A short wait lets the layout settle before it is measured.
        QTest::qWait(20);
        faults << faultsOf(tabs->currentWidget(), QString::fromUtf8(view.name));
        tabFaults(faults);
        // The counter rises only when a picture is saved. The fourth picture is named
        // "03-<view>.png" after the prefix.
        if (!shots.isEmpty())
            s.window->grab().save(prefix + QStringLiteral("%1-%2.png")
                                               .arg(shown++, 2, 10, QLatin1Char('0'))
                                               .arg(QString::fromUtf8(view.name)));
    }
    // The quick-action strip is checked once, after every view has been shown.
    faults << faultsOf(s.find("Panel15"), QStringLiteral("Rychlé akce"));
    // The factory's panel on the map, and each of its inner panels open on their own: they take
    // the place of the water and electricity row while open.
    state::ViewState& view = s.state().view;
    // The factory panel is shown, then each inner panel is opened and closed in turn, so only one
    // is open at a time. The factory panel is hidden again before the price list.
    s.change([&] { view.factoryPanel.setVisible(true); });
    faults << faultsOf(s.find("Panel5"), QStringLiteral("Továrna"));
    if (!shots.isEmpty())
        s.window->grab().save(prefix + QStringLiteral("Panel5.png"));
    const struct {
        state::Element& panel;
        const char* name;
    } inner[] = {{view.productionModePanel, "Panel7"}, {view.outputSelectionPanel, "Panel17"}};
    for (const auto& open : inner) {
        s.change([&] { open.panel.setVisible(true); });
        faults << faultsOf(s.find(open.name), QString::fromLatin1(open.name));
        if (!shots.isEmpty())
            s.find("Panel5")->grab().save(prefix + QString::fromLatin1(open.name) + ".png");
        s.change([&] { open.panel.setVisible(false); });
    }
    s.change([&] { view.factoryPanel.setVisible(false); });
    s.press(Qt::Key_8);
    QTest::mouseClick(s.find("Button5"), Qt::LeftButton);
    qtui::PriceListWindow* list = s.window->priceList();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QTest::qWait(20);
    // The price list must fit within the row's screen size. Its frame, title bar included, must
    // also fit the available area of the screen it is on.
    if (list->width() > screen.width() || list->height() > screen.height() ||
        !list->screen()->availableGeometry().contains(list->frameGeometry()))
        faults << QStringLiteral("Ceník off the screen: %1,%2 %3x%4")
                      .arg(list->x())
                      .arg(list->y())
                      .arg(list->width())
                      .arg(list->height());
    faults << faultsOf(list, QStringLiteral("Ceník"));
    if (!shots.isEmpty())
        list->grab().save(prefix + QStringLiteral("Ceník.png"));
    // All thirteen rows are in sight at once.
    for (const auto* area : list->contents()->findChildren<QAbstractScrollArea*>())
        if (area->verticalScrollBar()->maximum() > 0)
            faults << QStringLiteral("Ceník scrolls");
    QTest::mouseClick(list->contents()->findChild<QPushButton*>(QStringLiteral("Button1")),
                      Qt::LeftButton);

    // The cheat window: every button of its column has room for its caption.
    QTest::mouseClick(s.find("Button13"), Qt::LeftButton);
    qtui::CheatWindow* cheats = s.window->cheats();
    QVERIFY(QTest::qWaitForWindowExposed(cheats));
    QTest::qWait(20);
    // The available area, not the row's size, so the cheat window must clear anything the platform
    // reserves.
    checkOnScreen(cheats, cheats->screen()->availableGeometry().size(), QStringLiteral("Podvody"),
                  faults);
    faults << faultsOf(cheats, QStringLiteral("Podvody"));
    if (!shots.isEmpty())
        cheats->grab().save(prefix + QStringLiteral("Podvody.png"));
    QTest::mouseClick(cheats->contents()->findChild<QPushButton*>(QStringLiteral("Button1")),
                      Qt::LeftButton);
    // The click on Button1 of the contents must hide the window.
    QVERIFY(!cheats->isVisible());

    // The balloon through its whole tour: on the screen, its text inside its body.
    s.press(Qt::Key_B, Qt::ControlModifier);
    qtui::BalloonWindow* balloon = s.window->balloon();
    QVERIFY(QTest::qWaitForWindowExposed(balloon));
    // Each click on the text moves the balloon to its next text. The loop ends when the balloon
    // hides.
    for (int text = 0; balloon->isVisible(); ++text) {
        QTest::qWait(10);
        const QString stage = QStringLiteral("Bublina %1").arg(text + 1);
        checkOnScreen(balloon, screen, stage, faults);
        faults << faultsOf(balloon, stage);
        // Subtracting the body's mask from the text's rectangle leaves whatever part of the text
        // lies outside the balloon's shape.
        if (!(QRegion(balloon->text()->geometry()) - balloon->body()->mask()).isEmpty())
            faults << stage + QStringLiteral(": text outside the balloon");
        if (!shots.isEmpty())
            balloon->grab().save(prefix + stage + QStringLiteral(".png"));
        QTest::mouseClick(balloon->text()->viewport(), Qt::LeftButton);
        // Bounds the loop: the check fails on the twelfth pass, when text is 11. So the tour must
        // end within eleven stages.
        QVERIFY(text < 11);
    }
    // Every fault is printed before the single check, so one run lists all of them.
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY(faults.isEmpty());
}

// Checks that the factory's upgrade page folds into its compact form in a 640x480 window and
// unfolds at 1280x800.
void LayoutTest::compactFormsFollowTheRoom()
{
    Session s({640, 480});
    s.start();
    s.window->setGeometry(0, 0, 640, 480);
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    s.press(Qt::Key_3);
    QTest::qWait(20);
    QWidget* page = s.window->tabs()->page(3);
    // These return the first group box in a band and the band's vertical caption, which works as
    // its grip.
    const auto contents = [&](const char* band) { return s.find(band)->findChild<QGroupBox*>(); };
    const auto grip = [&](const char* band) {
        return s.find(band)->findChild<qtui::VerticalCaption*>();
    };
    auto* strip = s.find<QPushButton>("Button33");
    auto* bar = s.window->tabs()->pageControl()->bar();

    // Narrow: small fonts, the factory's band folded, the strip's captions on two lines, the
    // tabs compact.
    QVERIFY(page->font().pixelSize() < 11);
    QVERIFY(contents("CoolBand1")->isVisible());
    QVERIFY(contents("CoolBand2")->isHidden());
    QVERIFY(strip->text().contains(QLatin1Char('\n')));
    // With the strip's captions on two lines, Panel15 grows above the 29 pixels it has in the wide
    // window.
    QVERIFY(s.find("Panel15")->height() > 29);
    QVERIFY(bar->compact());

    // A click on the folded grip unfolds its band and folds the other.
    QTest::mouseClick(grip("CoolBand2"), Qt::LeftButton);
    QTest::qWait(20);
    QVERIFY(contents("CoolBand1")->isHidden());
    QVERIFY(contents("CoolBand2")->isVisible());
    // The page is checked in its unfolded form too, with the other band folded.
    QStringList faults = faultsOf(page, QStringLiteral("Vylepšení továrny"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // Wide: everything back in its full form.
    s.window->setGeometry(0, 0, 1280, 800);
    // A longer wait than elsewhere gives the resize time to reach every page.
    QTest::qWait(50);
    QCOMPARE(page->font().pixelSize(), 11);
    QVERIFY(contents("CoolBand1")->isVisible());
    QVERIFY(contents("CoolBand2")->isVisible());
    QCOMPARE(strip->text(), QStringLiteral("Dov. z dolů(ruda)"));
    QCOMPARE(s.find("Panel15")->height(), 29);
    QVERIFY(!bar->compact());
    s.press(Qt::Key_0);
    QTest::qWait(20);
    // Page 0 was not shown during the resize, and still has the full font once it is shown.
    QCOMPARE(s.window->tabs()->page(0)->font().pixelSize(), 11);
}

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
