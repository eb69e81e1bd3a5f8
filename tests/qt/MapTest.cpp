// The map of the main window on the offscreen platform: mines bought with a click, the factory
// panel under the mouse and the scroll position, all of them the game's.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>

#include "Session.h"
#include "qt/MapView.h"
#include "state/AllState.h"

namespace {

QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

}  // namespace

class MapTest : public QObject {
    Q_OBJECT

private slots:
    void minesAreBoughtOnTheMap();
    void factoryPanelFollowsTheMouse();
    void mapScrollIsTheGames();
    void aLargeWindowShowsTheWholeMapLarger();
};

void MapTest::minesAreBoughtOnTheMap()
{
    Session s;
    s.play();
    state::GameState& st = s.state();
    s.change([&] { st.finance.money.setNum(100000); });
    // Gold needs the other three ore mines first; bauxite has no such need.
    QTest::mouseClick(s.find("Label4"), Qt::LeftButton);
    QVERIFY(st.mines.goldMineOwned.fontColour() != state::kBlue);
    auto* bauxite = s.find<QLabel>("Label6");
    QTest::mouseClick(bauxite, Qt::LeftButton);
    QCOMPARE(st.mines.bauxiteMineOwned.fontColour(), state::kBlue);
    QCOMPARE(textColour(bauxite), QColor(0, 0, 255));

    QTest::mouseClick(s.find("Button17"), Qt::LeftButton);
    QCOMPARE(st.mines.ironMineEfficiency.num(), 50);
    // The well's name buys nothing.
    QVERIFY(s.find<QLabel>("Label42")->testAttribute(Qt::WA_TransparentForMouseEvents));
}
void MapTest::factoryPanelFollowsTheMouse()
{
    Session s;
    s.play();
    const state::ViewState& view = s.state().view;
    QWidget* map = s.find("Image0");
    const auto moveTo = [map](QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, map->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(map, &move);
    };
    auto* panel = s.find("Panel5");
    QVERIFY(panel->isHidden());
    moveTo({500, 275});
    QVERIFY(view.factoryPanel.visible());
    QVERIFY(!panel->isHidden());
    QCOMPARE(panel->geometry(), QRect(311, 56, 410, 209));
    QCOMPARE(s.find("MdArrow1")->geometry(), QRect(179, 43, 50, 25));

    QCOMPARE(panel->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)->title(),
             QStringLiteral("Vstup - hrubé produkty"));

    // Inside the panel the production picture opens the choice of production; the mouse may
    // move onto it, choose, and a click on its note closes it. The panel's groups close it too.
    moveTo({311 + 190, 56 + 105});
    QVERIFY(view.productionModePanel.visible());
    auto* mode = s.find("Panel7");
    QVERIFY(!mode->isHidden());
    moveTo({311 + 190, 56 + 119});
    QVERIFY(view.productionModePanel.visible());
    moveTo({311 + 300, 56 + 180});
    QVERIFY(view.productionModePanel.visible());
    auto* modes = mode->findChild<QGroupBox*>(QStringLiteral("RadioGroup2"));
    QCOMPARE(modes->title(), QStringLiteral("Výroba:"));
    const QList<QRadioButton*> items = modes->findChildren<QRadioButton*>();
    QCOMPARE(items.size(), 3);
    QTest::mouseClick(items[2], Qt::LeftButton, {}, QPoint(6, items[2]->height() / 2));
    QCOMPARE(s.state().factory.productionMode.index(), 2);
    QVERIFY(view.productionModePanel.visible());
    QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(100, 75));
    QVERIFY(!view.productionModePanel.visible());
    QVERIFY(mode->isHidden());
    moveTo({311 + 190, 56 + 105});
    moveTo({311 + 60, 56 + 40});
    QVERIFY(!view.productionModePanel.visible());
    QVERIFY(view.factoryPanel.visible());

    // The output picture opens the list of what the factory gives, the current choice in bold.
    moveTo({311 + 215, 56 + 105});
    QVERIFY(view.outputSelectionPanel.visible());
    auto* output = s.find("Panel17");
    const QList<QLabel*> choices = output->findChildren<QLabel*>();
    QCOMPARE(choices.size(), 6);
    QCOMPARE(choices[1]->text(), QStringLiteral("Vývoz zlatých šperků"));
    QVERIFY(choices[0]->font().bold());
    QTest::mouseClick(s.find("Label224"), Qt::LeftButton);
    QVERIFY(!choices[0]->font().bold());
    QVERIFY(choices[1]->font().bold());
    QTest::mouseClick(choices[3], Qt::LeftButton);
    QVERIFY(!view.outputSelectionPanel.visible());

    moveTo({100, 420});
    QVERIFY(!view.factoryPanel.visible());
    QVERIFY(panel->isHidden());
}
void MapTest::mapScrollIsTheGames()
{
    Session s;
    s.play();
    s.window->resize(800, 600);
    QTRY_VERIFY(s.window->map()->verticalScrollBar()->maximum() > 0);
    QScrollBar* vertical = s.window->map()->verticalScrollBar();

    // The view tells the game how far it can scroll.
    s.window->mirror().run("test", [&] { s.state().settings.mapScroll.setScroll(0, 100000); });
    QCOMPARE(s.state().settings.mapScroll.scrollY(), vertical->maximum());
    QCOMPARE(vertical->value(), vertical->maximum());

    vertical->setValue(30);
    QCOMPARE(s.state().settings.mapScroll.scrollY(), 30);
    s.press(Qt::Key_Down);
    QCOMPARE(s.state().settings.mapScroll.scrollY(), 32);
    QCOMPARE(vertical->value(), 32);
}
// At 1920 x 1080 the whole map shows, larger than its own size and with no scroll bar; the mouse
// finds the same elements there as at the map's own size: a hover opens the factory panel, a
// click on a mine's name buys that mine.
void MapTest::aLargeWindowShowsTheWholeMapLarger()
{
    Session s({1920, 1080});
    s.play();
    s.window->resize(1920, 1080);
    qtui::MapView* view = s.window->map();
    QTRY_VERIFY(view->scale() >= 1.3);
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
    QVERIFY(!view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible());
    // The map's last pixel row and column are on the view.
    const QRect shown = view->mapFromScene(view->sceneRect().adjusted(0, 0, -1, -1)).boundingRect();
    QVERIFY2(view->viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(view->viewport()->width())
                            .arg(view->viewport()->height())));
    QVERIFY(shown.width() >= 1.3 * 904 - 1);
    QCOMPARE(s.state().settings.mapScroll.scrollY(), 0);

    const auto onView = [view](QWidget* widget, QPoint point) {
        return view->mapFromScene(QPointF(widget->mapTo(view->canvas(), point)));
    };
    const auto moveTo = [&](QPoint point) {
        const QPoint at = onView(view->canvas(), point);
        QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    };
    moveTo({500, 275});
    QVERIFY(s.state().view.factoryPanel.visible());
    moveTo({100, 420});
    QVERIFY(!s.state().view.factoryPanel.visible());

    state::GameState& st = s.state();
    s.change([&] { st.finance.money.setNum(100000); });
    auto* bauxite = s.find<QLabel>("Label6");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      onView(bauxite, bauxite->rect().center()));
    QCOMPARE(st.mines.bauxiteMineOwned.fontColour(), state::kBlue);
}

QTEST_MAIN(MapTest)
#include "MapTest.moc"
