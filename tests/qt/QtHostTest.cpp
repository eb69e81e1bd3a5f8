// The Qt host's message boxes: each kind with its icon and buttons and the answers its buttons
// give; the start-up's question about missing files comes as an error box.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "DataDir.h"
#include "SeenBox.h"
#include "app/EntryPoints.h"
#include "core/Game.h"
#include "qt/QtHost.h"

// Registering the two enums as metatypes lets them serve as columns of the data-driven test and be
// read back with QFETCH.
Q_DECLARE_METATYPE(core::BoxKind)
Q_DECLARE_METATYPE(core::Answer)

namespace {

// Notes every box that opens and presses its button with the given caption, or its first.
class BoxAnswerer : public QObject {
public:
    // Starts polling at once: a box opened by the host runs its own event loop, so the timer keeps
    // firing while the box waits and the box is answered from inside that loop.
    explicit BoxAnswerer(QString press) : press_(std::move(press))
    {
        connect(&poll_, &QTimer::timeout, this, [this] { answer(); });
        poll_.start(10);
    }

    // One entry for each distinct box, in the order the boxes opened.
    QList<SeenBox> seen;

private:
    void answer()
    {
        // Only a message box that is the active modal widget counts; any other modal window is
        // left alone.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box is answered once: the poll may see the same box again before its click has closed
        // it. Because last_ is a QPointer, it becomes null when that box is deleted, so a later
        // box at the same address is still noted.
        if (!box || box == last_)
            return;
        last_ = box;
        SeenBox noted{box->icon(), {}, box->windowTitle(), box->text(), box->textFormat()};
        // If no caption matches press_, the first button in the box's list is clicked.
        QAbstractButton* pressed = box->buttons().value(0);
        for (QAbstractButton* button : box->buttons()) {
            noted.buttons << caption(button);
            if (caption(button) == press_)
                pressed = button;
        }
        // Sorting makes the comparison independent of the order the style lays buttons out in, so
        // each expected list in the data is written sorted, e.g. "Ano" before "Ne".
        noted.buttons.sort();
        seen << noted;
        pressed->click();
    }

    QString press_;
    QTimer poll_;
    QPointer<QMessageBox> last_;
};

}  // namespace

class QtHostTest : public QObject {
    Q_OBJECT

private slots:
    void boxesShowTheirKind_data();
    void boxesShowTheirKind();
    void missingFilesAskInAnErrorBox();
    void boxTextIsPlainText();
};

// Each row gives a box kind, its expected icon as an int, its sorted captions, the caption to
// press and the answer that press must return.
void QtHostTest::boxesShowTheirKind_data()
{
    QTest::addColumn<core::BoxKind>("kind");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("press");
    QTest::addColumn<core::Answer>("answer");
    using core::Answer;
    using core::BoxKind;
    const QStringList ok{QStringLiteral("OK")};
    const QStringList okCancel{QStringLiteral("OK"), QStringLiteral("Storno")};
    const QStringList yesNo{QStringLiteral("Ano"), QStringLiteral("Ne")};
    QTest::newRow("plain") << BoxKind::Plain << int(QMessageBox::NoIcon) << ok << "OK"
                           << Answer::Ok;
    QTest::newRow("information") << BoxKind::Info << int(QMessageBox::Information) << ok << "OK"
                                 << Answer::Ok;
    QTest::newRow("error") << BoxKind::Error << int(QMessageBox::Critical) << ok << "OK"
                           << Answer::Ok;
    QTest::newRow("confirmation, OK")
        << BoxKind::Confirm << int(QMessageBox::Question) << okCancel << "OK" << Answer::Ok;
    QTest::newRow("confirmation, Storno")
        << BoxKind::Confirm << int(QMessageBox::Question) << okCancel << "Storno" << Answer::Cancel;
    QTest::newRow("error that asks, OK")
        << BoxKind::ErrorQuestion << int(QMessageBox::Critical) << okCancel << "OK" << Answer::Ok;
    QTest::newRow("error that asks, Storno") << BoxKind::ErrorQuestion << int(QMessageBox::Critical)
                                             << okCancel << "Storno" << Answer::Cancel;
    QTest::newRow("yes or no, Ano")
        << BoxKind::YesNo << int(QMessageBox::Question) << yesNo << "Ano" << Answer::Yes;
    QTest::newRow("yes or no, Ne")
        << BoxKind::YesNo << int(QMessageBox::Question) << yesNo << "Ne" << Answer::No;
}

void QtHostTest::boxesShowTheirKind()
{
    QFETCH(core::BoxKind, kind);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    QFETCH(QString, press);
    QFETCH(core::Answer, answer);
    qtui::QtHost host;
    BoxAnswerer answerer(press);
    // The host turns the "\r" line break into "\n", so "první\rdruhý" shows as two lines, as
    // checked below.
    QCOMPARE(host.showBox(kind, "Titulek", "první\rdruhý"), answer);
    QCOMPARE(answerer.seen.size(), 1);
    const SeenBox& box = answerer.seen.first();
    QCOMPARE(int(box.icon), icon);
    QCOMPARE(box.buttons, buttons);
    QCOMPARE(box.title, QStringLiteral("Titulek"));
    QCOMPARE(box.text, QStringLiteral("první\ndruhý"));
    QCOMPARE(box.format, Qt::PlainText);
}

// With korba.bmp left out of the data link, start-up shows a plain "Nenalezeno: " box, then a
// critical OK/Storno question.
void QtHostTest::missingFilesAskInAnErrorBox()
{
    QTemporaryDir dir;
    linkData(dir.filePath(QStringLiteral("Tarvik")), QStringLiteral("korba.bmp"));
    qtui::QtHost host;
    core::Game game(host, dir.path().toStdString());
    BoxAnswerer answerer(QStringLiteral("Storno"));
    app::startUp(game);
    // Both boxes are pressed with Storno; the first has no such button, so its first button is
    // clicked.
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen[0].icon, QMessageBox::NoIcon);
    QVERIFY(answerer.seen[0].text.startsWith(QStringLiteral("Nenalezeno: ")));
    QCOMPARE(answerer.seen[1].icon, QMessageBox::Critical);
    QCOMPARE(answerer.seen[1].buttons,
             QStringList({QStringLiteral("OK"), QStringLiteral("Storno")}));
    QVERIFY(answerer.seen[1].text.startsWith(
        QStringLiteral("Nebyly nalezeny všechny soubory potřebné k chodu!\n")));
    // Storno goes on with the game.
    QVERIFY(!game.ending);
}

// Markup in the text and in the title must reach the box unchanged, with only "\r" turned into
// "\n".
void QtHostTest::boxTextIsPlainText()
{
    // A notice of a shared saved game, shown again by the key I, is the characters it holds.
    qtui::QtHost host;
    BoxAnswerer answerer(QStringLiteral("OK"));
    const std::string notice = "<h1 style=\"color:red\">Pozor</h1>\r<img src=\"/etc/hostname\">";
    host.showBox(core::BoxKind::Info, "Zpráva <b>1</b>", notice);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen[0].format, Qt::PlainText);
    QCOMPARE(answerer.seen[0].text,
             QStringLiteral("<h1 style=\"color:red\">Pozor</h1>\n<img src=\"/etc/hostname\">"));
    QCOMPARE(answerer.seen[0].title, QStringLiteral("Zpráva <b>1</b>"));
}

QTEST_MAIN(QtHostTest)
#include "QtHostTest.moc"
