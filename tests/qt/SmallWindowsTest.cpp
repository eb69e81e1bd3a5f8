// The balloon help window and the cheat window in the real front end.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

#include "Session.h"
#include "qt/BalloonWindow.h"
#include "qt/CheatWindow.h"
#include "qt/TabPanel.h"
#include "state/BalloonState.h"
#include "state/CheatState.h"
#include "state/FinanceState.h"
#include "state/SettingsState.h"
#include "state/ViewState.h"

class SmallWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void balloonHasItsShape();
    void balloonGrowsWithTheWindow();
    void balloonTourByMouse();
    void cheatWindowIsModal();
};

void SmallWindowsTest::balloonHasItsShape()
{
    Session s;
    s.play();
    s.press(Qt::Key_B, Qt::ControlModifier);
    qtui::BalloonWindow* balloon = s.window->balloon();
    QVERIFY(QTest::qWaitForWindowExposed(balloon));
    // The first text's header: 420 × 150 at left 240, top 100, a stem of 15 at the bottom left.
    QCOMPARE(balloon->geometry(), QRect(240, 100, 420, 150));
    const int w = 420;
    const int h = 150;
    const int e = 20;
    const int i = 15;
    struct Case {
        const char* name;
        QPoint at;
        bool balloon;
    };
    const auto check = [&](const std::vector<Case>& cases) {
        const QImage image = balloon->grab().toImage();
        QCOMPARE(image.size(), QSize(w, h));
        for (const Case& c : cases) {
            const QColor pixel = image.pixelColor(c.at);
            const bool white = pixel.alpha() == 255 && pixel.rgb() == QColor(Qt::white).rgb();
            if (white != c.balloon)
                QFAIL(qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                     .arg(QLatin1String(c.name))
                                     .arg(c.at.x())
                                     .arg(c.at.y())
                                     .arg(pixel.name(QColor::HexArgb))));
        }
    };
    // Inside the stem, just right of its straight edge, the balloon's colour; beside the stem
    // and in the corners around the body, nothing.
    check({
        {"stem", QPoint(e + 2, h - i + 2), true},
        {"stem's base", QPoint(e + i / 2, h - i - 2), true},
        {"left of the stem", QPoint(e - 3, h - 3), false},
        {"right of the stem", QPoint(e + i + 3, h - 5), false},
        {"under the body", QPoint(w / 2, h - 5), false},
        {"top left corner", QPoint(1, 1), false},
        {"body", QPoint(w / 2, 3), true},
    });
    // The outline is drawn in the border colour inside the window.
    QCOMPARE(balloon->body()->grab().toImage().pixelColor(w / 2, 0).rgb(), QColor(Qt::black).rgb());

    // Without a stem the balloon is a plain rounded rectangle.
    s.change([&] { s.state().balloon.balloonShape.setPosition(state::BalloonPosition::None); });
    QTest::qWait(10);
    check({
        {"where the stem was", QPoint(e + 2, h - 4), true},
        {"bottom of the body", QPoint(w / 2, h - 5), true},
        {"top left corner", QPoint(1, 1), false},
        {"bottom right corner", QPoint(w - 2, h - 2), false},
    });
}

void SmallWindowsTest::balloonTourByMouse()
{
    Session s;
    s.play();
    s.press(Qt::Key_F10);
    auto* box = s.find<QCheckBox>("CheckBox1");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    qtui::BalloonWindow* balloon = s.window->balloon();
    QVERIFY(QTest::qWaitForWindowExposed(balloon));
    QVERIFY(balloon->text()->toPlainText().startsWith(QStringLiteral("Vítejte ve hře")));
    // The keys still belong to the main window.
    s.press(Qt::Key_2);
    QCOMPARE(s.state().view.pageControl.activeIndex(), 2);
    QTest::mouseClick(balloon->text()->viewport(), Qt::LeftButton);
    QVERIFY(balloon->text()->toPlainText().startsWith(QStringLiteral("Mapa")));
    QCOMPARE(s.state().settings.balloonTourStep, 2);
    QTest::mouseDClick(balloon->text()->viewport(), Qt::LeftButton);
    QVERIFY(!balloon->isVisible());
    QCOMPARE(s.state().settings.balloonTourStep, 11);
}

void SmallWindowsTest::cheatWindowIsModal()
{
    Session s;
    s.play();
    auto* open = s.find<QPushButton>("Button13");
    QVERIFY(open);
    QVERIFY(open->isHidden());
    QVERIFY(s.find("GroupBox40")->isHidden());
    s.press(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(open->isVisible());
    QCOMPARE(s.window->tabs()->pageControl()->currentIndex(), 6);
    QVERIFY(s.window->tabs()->pageControl()->isTabVisible(10));
    QVERIFY(!s.find("GroupBox40")->isHidden());
    QTest::mouseClick(open, Qt::LeftButton);
    qtui::CheatWindow* cheats = s.window->cheats();
    QVERIFY(QTest::qWaitForWindowExposed(cheats));
    QCOMPARE(cheats->windowModality(), Qt::ApplicationModal);
    QCOMPARE(cheats->contents()->findChildren<QPushButton*>().size(), 22);
    auto* money = cheats->contents()->findChild<QPushButton*>(QStringLiteral("Button2"));
    QVERIFY(money);
    QCOMPARE(money->text(), QStringLiteral("+1000 Kč"));
    QTest::mouseClick(money, Qt::LeftButton);
    QCOMPARE(s.state().finance.money.caption(), std::string("1000"));
    // "Maximalizuj kapacitu" goes while the tanker is attached.
    auto* capacity = cheats->contents()->findChild<QPushButton*>(QStringLiteral("Button18"));
    QVERIFY(capacity);
    s.change([&] { s.state().cheats.capacityButton.setVisible(false); });
    QVERIFY(capacity->isHidden());
    // The window has no border: Escape leaves it as "Opustit podvodníka" does.
    QTest::keyClick(money, Qt::Key_Escape);
    QVERIFY(!cheats->isVisible());
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(cheats));
    QTest::mouseClick(cheats->contents()->findChild<QPushButton*>(QStringLiteral("Button1")),
                      Qt::LeftButton);
    QVERIFY(!cheats->isVisible());
    QVERIFY(s.window->isVisible());
}

// In a window of 1920 x 1080 the balloon and its text are a quarter larger, at the same place,
// and the text stays inside the body.
void SmallWindowsTest::balloonGrowsWithTheWindow()
{
    Session s({1920, 1080});
    s.play();
    const qreal ownSize = s.window->balloon()->text()->font().pointSizeF();
    s.window->resize(1920, 1080);
    s.press(Qt::Key_B, Qt::ControlModifier);
    qtui::BalloonWindow* balloon = s.window->balloon();
    QVERIFY(QTest::qWaitForWindowExposed(balloon));
    QCOMPARE(balloon->size(), QSize(525, 188));
    QCOMPARE(balloon->text()->font().pointSizeF(), ownSize * 1.25);
    QVERIFY((QRegion(balloon->text()->geometry()) - balloon->body()->mask()).isEmpty());
    QVERIFY(balloon->body()->mask().boundingRect().width() > 500);
}

QTEST_MAIN(SmallWindowsTest)
#include "SmallWindowsTest.moc"
