#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "core/Game.h"
#include "qt/ClockDriver.h"
#include "qt/QtHost.h"
#include "state/AllState.h"

// The real clock driver with real boxes: time goes on behind a box opened inside a tick, and
// no tick comes twice.
class ClockDriverTest : public QObject {
    Q_OBJECT

private slots:
    void ticksKeepTheirRateBehindABoxOpenedByATick();
    void aStoppedClockCostsNothing();
};

namespace {

// Closes whatever box is open after the given time, noting how many fast ticks had come.
void closeBoxAfter(int milliseconds, const qtui::ClockDriver& clock, int* boxesSeen,
                   std::int64_t* ticksAtClose)
{
    QTimer::singleShot(milliseconds, [&clock, boxesSeen, ticksAtClose] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++*boxesSeen;
            *ticksAtClose = clock.delivered().timer2;
            box->close();
        }
    });
}

}  // namespace

void ClockDriverTest::ticksKeepTheirRateBehindABoxOpenedByATick()
{
    qtui::QtHost host;
    core::Game game(host, std::filesystem::temp_directory_path());
    qtui::ClockDriver clock(game, {});
    host.setBoxPump([&clock] { clock.pump(); });
    game.clock().enableAll(true);
    // The first tick of the slow timer fails on this value and reports it in a box.
    game.state().factory.powerStationPeriod.setCaption("x");
    int boxes = 0;
    std::int64_t ticksAtClose = 0;
    closeBoxAfter(1500, clock, &boxes, &ticksAtClose);
    QElapsedTimer elapsed;
    elapsed.start();
    clock.pump();
    QTest::qWait(2500);
    const std::int64_t due = elapsed.elapsed() / 10;
    QCOMPARE(boxes, 1);
    QVERIFY(!QApplication::activeModalWidget());
    // The box opened at the first slow tick, after 100 fast ones; while it stood open for
    // half a second the fast ticks went on.
    QVERIFY2(ticksAtClose >= 125, QByteArray::number(static_cast<qlonglong>(ticksAtClose)));
    // None came twice; a busy machine may have dropped a few past the backlog limit.
    const std::int64_t delivered = clock.delivered().timer2;
    QVERIFY2(delivered >= due - 30 && delivered <= due,
             QByteArray::number(static_cast<qlonglong>(delivered)) + " of " +
                 QByteArray::number(static_cast<qlonglong>(due)));
    QCOMPARE(clock.delivered().timer1, std::int64_t{2});
    QCOMPARE(game.state().clock.tickCountTim2,
             static_cast<std::int32_t>(clock.delivered().timer2 % 50));
}

void ClockDriverTest::aStoppedClockCostsNothing()
{
    qtui::QtHost host;
    core::Game game(host, std::filesystem::temp_directory_path());
    int wakes = 0;
    qtui::ClockDriver clock(game, [&wakes] { ++wakes; });
    clock.pump();
    QTest::qWait(300);
    QCOMPARE(wakes, 1);
    game.clock().enableAll(true);
    clock.pump();
    QTest::qWait(300);
    QVERIFY(wakes > 20);
}

QTEST_MAIN(ClockDriverTest)
#include "ClockDriverTest.moc"
#include "state/ClockState.h"
#include "state/FactoryState.h"
