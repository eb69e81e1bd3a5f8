// The message log's view in the real main window: the lines in sight after every kind of change
// of the log, the newest line kept in sight, and scrolling by line.
#include <string>

#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "Session.h"
#include "qt/LogView.h"
#include "state/MessageState.h"
#include "ui/MessageLog.h"

class LogViewTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheLinesAfterEveryChange();
    void keepsTheNewestLineInSightAsTheRoomChanges();
};

namespace {

// A notice of the log: "<>", its date, an empty line, its text and "</>".
void writeNotices(Session& s, int from, int to)
{
    s.change([&] {
        for (int i = from; i < to; ++i)
            ui::writeNotice(*s.game, {"1.1.2004", "", "Zpráva " + std::to_string(i)});
    });
}

// The view shows the end: the last line, and the lines before it that fit.
bool showsTheEnd(const qtui::LogView* log)
{
    const QStringList shown = log->shownLines();
    return !shown.isEmpty() &&
           log->topLine() + static_cast<std::size_t>(shown.size()) == log->lineCount();
}

}  // namespace

void LogViewTest::showsTheLinesAfterEveryChange()
{
    Session s;
    s.play();
    s.press(Qt::Key_9);
    auto* log = s.find<qtui::LogView>("Memo4");
    QVERIFY(log->isVisible());
    writeNotices(s, 0, 40);
    QCOMPARE(log->lineCount(), std::size_t{200});
    QVERIFY(showsTheEnd(log));
    QVERIFY(log->topLine() > 0);
    QCOMPARE(log->shownLines().last(), QStringLiteral("</>"));
    QCOMPARE(log->shownLines().at(log->shownLines().size() - 2), QStringLiteral("Zpráva 39"));

    // The scroll bar and the wheel move by lines.
    log->verticalScrollBar()->setValue(18);
    QCOMPARE(log->shownLines().first(), QStringLiteral("Zpráva 3"));
    QWheelEvent up(QPointF(10, 10), log->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                   QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(log->viewport(), &up);
    QCOMPARE(log->topLine(), std::size_t{15});
    QCOMPARE(log->shownLines().at(3), QStringLiteral("Zpráva 3"));

    // "Smazat první" takes the first notice; the same lines stay in sight.
    QTest::mouseClick(s.find<QPushButton>("Panel10"), Qt::LeftButton);
    QCOMPARE(log->lineCount(), std::size_t{195});
    QCOMPARE(log->topLine(), std::size_t{10});
    QCOMPARE(log->shownLines().at(3), QStringLiteral("Zpráva 3"));

    // A new notice brings the end back into sight.
    writeNotices(s, 40, 41);
    QVERIFY(showsTheEnd(log));
    QCOMPARE(log->shownLines().at(log->shownLines().size() - 2), QStringLiteral("Zpráva 40"));

    // Key I shows the complete notices and leaves the incomplete one.
    s.change([&] {
        s.state().messages.messageLog.append("<>");
        s.state().messages.messageLog.append("Neúplná <b>zpráva</b>");
    });
    s.press(Qt::Key_I);
    QCOMPARE(log->shownLines(), (QStringList{"<>", "Neúplná <b>zpráva</b>"}));
    QCOMPARE(log->topLine(), std::size_t{0});

    // Lines written anew and a line taken from the middle.
    s.change([&] { s.state().messages.messageLog.setLines({"a", "b", "c"}); });
    QCOMPARE(log->shownLines(), (QStringList{"a", "b", "c"}));
    s.change([&] { s.state().messages.messageLog.erase(1); });
    QCOMPARE(log->shownLines(), (QStringList{"a", "c"}));

    QTest::mouseClick(s.find<QPushButton>("Panel11"), Qt::LeftButton);
    QCOMPARE(log->lineCount(), std::size_t{0});
    QVERIFY(log->shownLines().isEmpty());
}

void LogViewTest::keepsTheNewestLineInSightAsTheRoomChanges()
{
    Session s;
    s.play();
    auto* log = s.find<qtui::LogView>("Memo4");
    // Filled while its tab is hidden, the view shows the end once the tab is shown.
    writeNotices(s, 0, 30);
    s.press(Qt::Key_9);
    QVERIFY(showsTheEnd(log));

    // A larger font leaves room for fewer lines.
    const std::size_t top = log->topLine();
    QFont larger = log->font();
    larger.setPixelSize(larger.pixelSize() * 2);
    log->setFont(larger);
    QVERIFY(showsTheEnd(log));
    QVERIFY(log->topLine() > top);

    // A line wider than the view wraps and is in sight whole, with the newest line.
    const std::size_t largerTop = log->topLine();
    const std::string wide(400, 'x');
    s.change([&] { s.state().messages.messageLog.append(wide); });
    QVERIFY(showsTheEnd(log));
    QCOMPARE(log->shownLines().last(), QString::fromStdString(wide));
    QVERIFY(log->topLine() > largerTop + 1);

    // A view at the end stays there when resized; one scrolled away stays where it is.
    const int width = log->width();
    s.window->resize(800, 600);
    QTRY_VERIFY(log->width() != width);
    QVERIFY(showsTheEnd(log));
    log->verticalScrollBar()->setValue(0);
    s.window->resize(1024, 768);
    QTRY_COMPARE(log->width(), width);
    QCOMPARE(log->topLine(), std::size_t{0});
}

QTEST_MAIN(LogViewTest)
#include "LogViewTest.moc"
