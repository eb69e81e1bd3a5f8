// The real executable as the system runs it: the signals that ask a program to end end the
// game promptly wherever it waits, and the desktop shows the windows' own titles.
#include <csignal>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "DataDir.h"

namespace {

// A copy of the executable beside the data directory: the whole of it, or without a picture
// that the start-up list names, so that the start stops at the box that reports it.
struct Installation {
    QTemporaryDir dir;

    explicit Installation(bool pictureMissing)
    {
        QFile::copy(QStringLiteral(TARVIK_EXE), executable());
        linkData(dir.filePath(QStringLiteral("Tarvik")),
                 pictureMissing ? QStringLiteral("korba.bmp") : QString());
    }

    QString executable() const { return dir.filePath(QStringLiteral("tarvik")); }
};

QByteArray procFile(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the process has a handler of its own for the signal.
bool catches(qint64 pid, int signal)
{
    const QByteArray status = procFile(pid, "status");
    const qsizetype at = status.indexOf("SigCgt:");
    if (at < 0)
        return false;
    const QByteArray mask = status.mid(at + 7, status.indexOf('\n', at) - at - 7).trimmed();
    return (mask.toULongLong(nullptr, 16) >> (signal - 1)) & 1;
}

// The processor time the process has used, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    const QByteArray stat = procFile(pid, "stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // After the name come the state and ten more fields, then the user and system times.
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// Waits until the game handles the signal and stands idle, waiting for the player.
bool waitUntilIdle(QProcess& game, int signal)
{
    QElapsedTimer waited;
    waited.start();
    qint64 last = -1;
    int quiet = 0;
    while (waited.elapsed() < 20000 && game.state() == QProcess::Running) {
        const qint64 used = cpuTicks(game.processId());
        quiet = catches(game.processId(), signal) && used == last ? quiet + 1 : 0;
        if (quiet == 5)
            return true;
        last = used;
        QTest::qWait(100);
    }
    return false;
}

// Sends the signal and expects the game to end by itself within two seconds.
void expectEndOn(QProcess& game, int signal)
{
    QElapsedTimer took;
    took.start();
    QCOMPARE(::kill(static_cast<pid_t>(game.processId()), signal), 0);
    QVERIFY2(game.waitForFinished(2000), game.readAll().constData());
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(took.elapsed() < 2000);
}

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void signalsEndTheGame_data();
    void signalsEndTheGame();
    void desktopShowsTheWindowsOwnTitles();
};

void ProgramTest::signalsEndTheGame_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("pictureMissing");
    const struct {
        const char* name;
        int number;
    } signals_[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto& signal : signals_) {
        QTest::addRow("%s in the open dialog", signal.name) << signal.number << false;
        QTest::addRow("%s over a box", signal.name) << signal.number << true;
    }
}

void ProgramTest::signalsEndTheGame()
{
    QFETCH(int, signal);
    QFETCH(bool, pictureMissing);
    Installation installation(pictureMissing);
    QProcess game;
    game.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), installation.dir.filePath(QStringLiteral("home")));
    game.setProcessEnvironment(environment);
    game.start(installation.executable(), {});
    QVERIFY(game.waitForStarted());
    QVERIFY2(waitUntilIdle(game, signal), game.readAll().constData());
    expectEndOn(game, signal);
}

void ProgramTest::desktopShowsTheWindowsOwnTitles()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    if (xvfb.isEmpty() || xwininfo.isEmpty())
        QSKIP("Needs Xvfb and xwininfo");
    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    QVERIFY(server.waitForStarted());
    QByteArray display;
    QTRY_VERIFY_WITH_TIMEOUT((display += server.readAllStandardOutput()).endsWith('\n'), 10000);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display.trimmed());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

    Installation installation(false);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), installation.dir.filePath(QStringLiteral("home")));
    QProcess game;
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.setProcessEnvironment(environment);
    game.start(installation.executable(), {});
    QVERIFY(game.waitForStarted());
    // The names of the windows on the screen, as the desktop shows them.
    const auto names = [&] {
        QProcess list;
        list.setProcessEnvironment(environment);
        list.start(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
        list.waitForFinished(5000);
        QStringList found;
        static const QRegularExpression named(QStringLiteral("0x[0-9a-f]+ \"([^\"]*)\":"));
        for (const auto& match : named.globalMatch(QString::fromUtf8(list.readAllStandardOutput())))
            found << match.captured(1);
        return found;
    };
    const QString openDialog = QStringLiteral("Načti save hry Tarvik");
    QTRY_VERIFY_WITH_TIMEOUT(names().contains(openDialog), 30000);
    QVERIFY(names().contains(QStringLiteral("TarvikIII")));
    expectEndOn(game, SIGTERM);
    server.terminate();
    QVERIFY(server.waitForFinished(5000));
}

QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
