// The Qt host's file dialogs, played through on the real dialog: the save dialog asks before
// replacing the file that the game will write, and both are Qt's own, in Czech.
#include <deque>
#include <functional>

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "SeenBox.h"
#include "qt/QtHost.h"

namespace {

// Plays the player at a file dialog: each step waits until its window is the active modal one
// and then acts. The steps run from timers of their own, so a step may open a box and the next
// step still comes to answer it. Whatever is still open after five seconds is closed.
class DialogScript : public QObject {
public:
    using Step = std::function<void(QWidget* modal)>;

    DialogScript()
    {
        poll();
        QTimer::singleShot(5000, this, [this] {
            timedOut = true;
            steps_.clear();
            for (int i = 0; i < 10; ++i)
                if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    modal->reject();
        });
    }

    // The save or open dialog: types the name over its file name and presses Enter, as the
    // player does in the field that has the focus.
    void type(const QString& name)
    {
        steps_.push_back({isFileDialog, [name](QWidget* dialog) {
                              auto* edit =
                                  dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                              dialog->activateWindow();
                              QVERIFY(QTest::qWaitForWindowActive(dialog));
                              edit->setFocus();
                              edit->selectAll();
                              QTest::keyClicks(edit, name);
                              QTest::keyClick(edit, Qt::Key_Return);
                          }});
    }
    // The dialog, looked at while it is the window in front.
    void inspectDialog(std::function<void(QFileDialog*)> look)
    {
        steps_.push_back(
            {isFileDialog, [look](QWidget* w) { look(static_cast<QFileDialog*>(w)); }});
    }
    // A box over the dialog: notes it and presses the button with the caption.
    void answer(const QString& press)
    {
        steps_.push_back(
            {[](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
             [this, press](QWidget* w) {
                 auto* box = static_cast<QMessageBox*>(w);
                 boxes << SeenBox{
                     box->icon(), {}, box->windowTitle(), box->text(), box->textFormat()};
                 for (QAbstractButton* button : box->buttons()) {
                     boxes.last().buttons << caption(button);
                     if (caption(button) == press)
                         button->click();
                 }
             }});
    }
    void waitUntil(std::function<bool()> condition)
    {
        steps_.push_back({[condition](QWidget*) { return condition(); }, [](QWidget*) {}});
    }

    bool done() const { return steps_.empty(); }
    bool timedOut = false;
    QList<SeenBox> boxes;

private:
    static bool isFileDialog(QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; }

    struct Entry {
        std::function<bool(QWidget*)> ready;
        Step act;
    };

    void poll()
    {
        // The next look is due before this step acts, which may hold on in a box of its own.
        QTimer::singleShot(10, this, [this] { poll(); });
        QWidget* modal = QApplication::activeModalWidget();
        if (steps_.empty() || !modal || !modal->isVisible() || !steps_.front().ready(modal))
            return;
        const Step act = steps_.front().act;
        steps_.pop_front();
        act(modal);
    }

    std::deque<Entry> steps_;
};

core::FileDialog saveDialogIn(const QTemporaryDir& dir)
{
    return {"Uložit hru", "Save hry Tarvik|*.TRV", dir.path().toStdString(), ""};
}

void makeFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("hra");
}

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void saveAsksAboutTheFileWritten();
    void saveAsksOnceForAFullName_data();
    void saveAsksOnceForAFullName();
    void saveOpensATypedFolder();
    void openDialogIsQtsOwn();
};

void FileDialogsTest::saveAsksAboutTheFileWritten()
{
    QTemporaryDir dir;
    makeFile(dir.filePath(QStringLiteral("g1.TRV")));
    makeFile(dir.filePath(QStringLiteral("g3.trv")));
    qtui::QtHost host;
    int pumped = 0;
    host.setBoxPump([&pumped] { ++pumped; });

    // "g1" is saved as g1.TRV, so the dialog asks; "Ne" keeps it open for another name, and a
    // name of no file is taken without a question. The clock goes on behind the dialog.
    {
        DialogScript script;
        script.waitUntil([&pumped] { return pumped > 3; });
        script.type(QStringLiteral("g1"));
        script.answer(QStringLiteral("Ne"));
        script.type(QStringLiteral("g2"));
        const std::optional<std::string> chosen = host.saveDialog(saveDialogIn(dir));
        QVERIFY(!script.timedOut);
        QVERIFY(script.done());
        QCOMPARE(chosen.value_or(""), dir.filePath(QStringLiteral("g2")).toStdString());
        QCOMPARE(script.boxes.size(), 1);
        const SeenBox& box = script.boxes[0];
        QCOMPARE(box.title, QStringLiteral("Uložit hru"));
        QCOMPARE(box.text, QStringLiteral("Soubor „g1.TRV“ již existuje.\nChcete jej nahradit?"));
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QStringList({QStringLiteral("Ano"), QStringLiteral("Ne")}));
    }
    // "Ano" gives the name as typed; the game adds the extension.
    {
        DialogScript script;
        script.type(QStringLiteral("g1"));
        script.answer(QStringLiteral("Ano"));
        const std::optional<std::string> chosen = host.saveDialog(saveDialogIn(dir));
        QVERIFY(!script.timedOut);
        QCOMPARE(chosen.value_or(""), dir.filePath(QStringLiteral("g1")).toStdString());
        QCOMPARE(script.boxes.size(), 1);
    }
    // The game writes over a file whose extension differs only in case, and names it.
    {
        DialogScript script;
        script.type(QStringLiteral("g3.txt"));
        script.answer(QStringLiteral("Ano"));
        const std::optional<std::string> chosen = host.saveDialog(saveDialogIn(dir));
        QVERIFY(!script.timedOut);
        QCOMPARE(chosen.value_or(""), dir.filePath(QStringLiteral("g3.txt")).toStdString());
        QCOMPARE(script.boxes.size(), 1);
        QCOMPARE(script.boxes[0].text,
                 QStringLiteral("Soubor „g3.trv“ již existuje.\nChcete jej nahradit?"));
    }
}

void FileDialogsTest::saveAsksOnceForAFullName_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Ano") << "Ano" << true;
    QTest::newRow("Ne") << "Ne" << false;
}

void FileDialogsTest::saveAsksOnceForAFullName()
{
    QFETCH(QString, press);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    makeFile(dir.filePath(QStringLiteral("g1.TRV")));
    qtui::QtHost host;
    DialogScript script;
    script.type(QStringLiteral("g1.TRV"));
    script.answer(press);
    // After "Ne" the dialog is still there, and is left by its closing.
    if (!saved)
        script.inspectDialog([](QFileDialog* dialog) { dialog->reject(); });
    const std::optional<std::string> chosen = host.saveDialog(saveDialogIn(dir));
    QVERIFY(!script.timedOut);
    QVERIFY(script.done());
    // Qt's own question does not come as well.
    QCOMPARE(script.boxes.size(), 1);
    if (saved)
        QCOMPARE(chosen.value_or(""), dir.filePath(QStringLiteral("g1.TRV")).toStdString());
    else
        QVERIFY(!chosen);
}

void FileDialogsTest::saveOpensATypedFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("hry")));
    makeFile(dir.filePath(QStringLiteral("hry.TRV")));
    qtui::QtHost host;
    DialogScript script;
    QString opened;
    script.type(QStringLiteral("hry"));
    script.inspectDialog([&opened](QFileDialog* dialog) { opened = dialog->directory().path(); });
    script.type(QStringLiteral("g1"));
    const std::optional<std::string> chosen = host.saveDialog(saveDialogIn(dir));
    QVERIFY(!script.timedOut);
    QCOMPARE(opened, dir.filePath(QStringLiteral("hry")));
    QCOMPARE(chosen.value_or(""), dir.filePath(QStringLiteral("hry/g1")).toStdString());
    QVERIFY(script.boxes.isEmpty());
}

void FileDialogsTest::openDialogIsQtsOwn()
{
    QTemporaryDir dir;
    makeFile(dir.filePath(QStringLiteral("g1.TRV")));
    qtui::QtHost host;
    int pumped = 0;
    host.setBoxPump([&pumped] { ++pumped; });
    DialogScript script;
    QStringList filters;
    bool native = true;
    QString date;
    const QString file = dir.filePath(QStringLiteral("g1.TRV"));
    script.waitUntil([&pumped] { return pumped > 3; });
    script.inspectDialog([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        // The date of change as the list shows it.
        auto* proxy = qobject_cast<QAbstractProxyModel*>(dialog->proxyModel());
        QVERIFY(proxy);
        auto* files = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
        QVERIFY(files);
        QTRY_VERIFY(files->lastModified(files->index(file)).isValid());
        date = proxy->mapFromSource(files->index(file, 3)).data().toString();
    });
    script.type(QStringLiteral("g1.TRV"));
    const std::optional<std::string> chosen =
        host.openDialog({"Načíst hru", "Save hry Tarvik|*.TRV", dir.path().toStdString(), ""});
    QVERIFY(!script.timedOut);
    QCOMPARE(chosen.value_or(""), dir.filePath(QStringLiteral("g1.TRV")).toStdString());
    QCOMPARE(filters, QStringList{QStringLiteral("Save hry Tarvik (*.TRV *.trv)")});
    QVERIFY(!native);
    QCOMPARE(date, QLocale(QLocale::Czech, QLocale::Czechia)
                       .toString(QFileInfo(file).lastModified(), QLocale::ShortFormat));
    QVERIFY(script.boxes.isEmpty());
}

QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
