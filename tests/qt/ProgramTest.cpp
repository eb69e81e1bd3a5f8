// The real executable as the system runs it: the signals that ask a program to end end the
// game promptly wherever it waits, and the desktop shows the windows' own titles.
#include <csignal>

#include <QDir>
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

// A private X server for one test, with the tools that look at its windows and press keys.
class Desktop {
public:
    ~Desktop()
    {
        server_.terminate();
        server_.waitForFinished(5000);
    }

    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        xwininfo_ = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xvfb.isEmpty() || xwininfo_.isEmpty() || xdotool_.isEmpty())
            return false;
        server_.start(xvfb,
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("800x600x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted())
            return false;
        QByteArray display;
        QElapsedTimer waited;
        waited.start();
        while (!display.endsWith('\n') && waited.elapsed() < 10000) {
            server_.waitForReadyRead(100);
            display += server_.readAllStandardOutput();
        }
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display.trimmed());
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment_.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return display.endsWith('\n');
    }

    void startGame(QProcess& game, const Installation& installation) const
    {
        QProcessEnvironment environment = environment_;
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           installation.dir.filePath(QStringLiteral("home")));
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.setProcessEnvironment(environment);
        game.start(installation.executable(), {});
        QVERIFY(game.waitForStarted());
    }

    // The names of the windows on the screen, as the desktop shows them.
    QStringList windowNames() const
    {
        QProcess list;
        list.setProcessEnvironment(environment_);
        list.start(xwininfo_, {QStringLiteral("-root"), QStringLiteral("-tree")});
        list.waitForFinished(5000);
        QStringList found;
        static const QRegularExpression named(QStringLiteral("0x[0-9a-f]+ \"([^\"]*)\":"));
        for (const auto& match : named.globalMatch(QString::fromUtf8(list.readAllStandardOutput())))
            found << match.captured(1);
        return found;
    }

    bool xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.start(xdotool_, arguments);
        return tool.waitForFinished(10000) && tool.exitCode() == 0;
    }

private:
    QProcess server_;
    QProcessEnvironment environment_;
    QString xwininfo_;
    QString xdotool_;
};

const QString kOpenDialog = QStringLiteral("Načti save hry Tarvik");
const QString kMainWindow = QStringLiteral("TarvikIII");

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void signalsEndTheGame_data();
    void signalsEndTheGame();
    void desktopShowsTheWindowsOwnTitles();
    void logoutKeepsTheGameInPlay();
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
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       installation.dir.filePath(QStringLiteral("home")));
    game.setProcessEnvironment(environment);
    game.start(installation.executable(), {});
    QVERIFY(game.waitForStarted());
    QVERIFY2(waitUntilIdle(game, signal), game.readAll().constData());
    expectEndOn(game, signal);
    // No game was in play, so nothing was kept.
    QVERIFY(!QFile::exists(
        installation.dir.filePath(QStringLiteral("home/tarvik/TVK/Přerušená hra.TRV"))));
}

void ProgramTest::desktopShowsTheWindowsOwnTitles()
{
    Desktop desktop;
    if (!desktop.start())
        QSKIP("Needs Xvfb, xwininfo and xdotool");
    Installation installation(false);
    QProcess game;
    desktop.startGame(game, installation);
    QTRY_VERIFY_WITH_TIMEOUT(desktop.windowNames().contains(kOpenDialog), 30000);
    QVERIFY(desktop.windowNames().contains(kMainWindow));
    expectEndOn(game, SIGTERM);
}

void ProgramTest::logoutKeepsTheGameInPlay()
{
    Desktop desktop;
    if (!desktop.start())
        QSKIP("Needs Xvfb, xwininfo and xdotool");
    Installation installation(false);
    QProcess game;
    desktop.startGame(game, installation);
    QTRY_VERIFY_WITH_TIMEOUT(desktop.windowNames().contains(kOpenDialog), 30000);
    // The player closes the open dialog with Esc: a new game begins. The dialog's window is named
    // before it is shown, and only a shown window takes the focus.
    QVERIFY(desktop.xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                             QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                             QLatin1Char('^') + kOpenDialog + QLatin1Char('$'),
                             QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                             QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.windowNames().contains(kOpenDialog), 10000);
    // Let the clock run a moment, then log out.
    QTest::qWait(1000);
    const QString saved =
        installation.dir.filePath(QStringLiteral("home/tarvik/TVK/Přerušená hra.TRV"));
    QVERIFY(!QFile::exists(saved));
    expectEndOn(game, SIGTERM);

    QFile file(saved);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(saved));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.size() > 254);
    QCOMPARE(lines.first(), QByteArray("2\r"));
    QCOMPARE(lines.last(), QByteArray());
    // The temporary file of the atomic save is gone.
    QCOMPARE(
        QDir(installation.dir.filePath(QStringLiteral("home/tarvik/TVK"))).entryList(QDir::Files),
        QStringList{QStringLiteral("Přerušená hra.TRV")});
}

QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
