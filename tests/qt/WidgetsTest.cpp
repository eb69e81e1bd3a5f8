// The small pieces of the front end: key names, colours, captions, the gauge's painting and
// the mirror's rule of touching only what changed.
#include <sstream>

#include <QDir>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "core/Game.h"
#include "core/ScriptedHost.h"
#include "qt/Colours.h"
#include "qt/Keys.h"
#include "qt/Mirror.h"
#include "qt/Widgets.h"
#include "state/AllState.h"

// Exercises the Qt front end's small helpers and widgets under QTest, one private slot per
// behaviour. Each slot builds its own objects, so no state passes between slots. Key naming and
// hint text are table-driven through paired _data slots. Colour conversion, caption line breaks
// and the gauge are checked on direct values and grabbed pixels. The mirror and picture tests
// start a core::Game over a ScriptedHost that logs to a string stream; the picture test first
// writes its images into a temporary folder that the game is rooted at.
class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void keyNames_data();
    void keyNames();
    void colours();
    void captionsBreakLines();
    void hintsShowAsWritten_data();
    void hintsShowAsWritten();
    void gaugePaintsItsShare();
    void mirrorTouchesOnlyChangedElements();
    void picturesShowTheirSharpCopiesEnlarged();
};

// Each row gives a Qt key code, a modifier mask and the expected name; an empty name means the key
// gets no name at all.
void WidgetsTest::keyNames_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("name");
    const int none = Qt::NoModifier;
    QTest::newRow("arrow") << int(Qt::Key_Left) << none << "Left";
    // The keypad flag is ignored for an arrow, so a keypad Down is named like the plain arrow,
    // while a keypad 7 further down yields nothing.
    QTest::newRow("keypad arrow") << int(Qt::Key_Down) << int(Qt::KeypadModifier) << "Down";
    QTest::newRow("insert") << int(Qt::Key_Insert) << none << "Insert";
    QTest::newRow("space") << int(Qt::Key_Space) << none << "Space";
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "Tab";
    QTest::newRow("F1") << int(Qt::Key_F1) << none << "F1";
    QTest::newRow("F10") << int(Qt::Key_F10) << none << "F10";
    QTest::newRow("letter") << int(Qt::Key_P) << none << "P";
    QTest::newRow("digit") << int(Qt::Key_7) << none << "7";
    QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "";
    // A modifier is written before the key and joined to it by "+".
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << "Ctrl+N";
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << int(Qt::ControlModifier) << "Ctrl+0";
    QTest::newRow("Alt+1") << int(Qt::Key_1) << int(Qt::AltModifier) << "Alt+1";
    QTest::newRow("Shift+P") << int(Qt::Key_P) << int(Qt::ShiftModifier) << "Shift+P";
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "";
}

void WidgetsTest::keyNames()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, name);
    // keyName returns a std::string, which is converted here so that QCOMPARE can print both sides
    // as QString on failure.
    QCOMPARE(QString::fromStdString(qtui::keyName(key, Qt::KeyboardModifiers(modifiers))), name);
}

void WidgetsTest::colours()
{
    QPalette palette;
    palette.setColor(QPalette::Mid, QColor(1, 2, 3));
    palette.setColor(QPalette::Button, QColor(4, 5, 6));
    // Red lies in the lowest byte.
    QCOMPARE(qtui::toQColor(0xFF0000, palette), QColor(0, 0, 255));
    QCOMPARE(qtui::toQColor(0xFF, palette), QColor(255, 0, 0));
    // 54741 is 0xD5D5, so red and green both take 0xD5 from the two low bytes and blue is 0.
    QCOMPARE(qtui::toQColor(54741, palette), QColor(0xD5, 0xD5, 0));
    // 2920949 is 0x2C91F5: the low byte 0xF5 is red, 0x91 is green and 0x2C is blue.
    QCOMPARE(qtui::toQColor(2920949, palette), QColor(0xF5, 0x91, 0x2C));
    // The two system colours are not byte-packed; they pick entries from the given palette, the
    // workspace from Mid and the button face from Button.
    QCOMPARE(qtui::toQColor(state::kAppWorkspace, palette), QColor(1, 2, 3));
    QCOMPARE(qtui::toQColor(state::kButtonFace, palette), QColor(4, 5, 6));
}

void WidgetsTest::captionsBreakLines()
{
    // A carriage return becomes one line break in each of its three forms: the real character, the
    // two characters backslash and r, and a CR LF pair.
    QCOMPARE(qtui::multiLine("Vývoz\rzlatých\ršperků"), QStringLiteral("Vývoz\nzlatých\nšperků"));
    QCOMPARE(qtui::multiLine("Dodávka\\rsurovin"), QStringLiteral("Dodávka\nsurovin"));
    QCOMPARE(qtui::multiLine("pro vás \r\ntovárna"), QStringLiteral("pro vás \ntovárna"));
}

void WidgetsTest::hintsShowAsWritten_data()
{
    QTest::addColumn<QString>("hint");
    QTest::newRow("plain") << QStringLiteral("Zde můžete zvolit, co má pro vás \ntovárna udělat");
    QTest::newRow("entity") << QStringLiteral("a &amp; b &lt;i&gt;");
    QTest::newRow("markup") << QStringLiteral("<b style='font-size:40px'>Pozor</b> & <i>ne</i>");
    // Leading spaces, a tab and a blank line must survive, and an image tag must come back as its
    // own text rather than being loaded as a picture.
    QTest::newRow("picture and lines")
        << QStringLiteral("<img src=\"/etc/hostname\">\n  dva  řádky\n\n\tkonec ");
    QTest::newRow("markup after the first line") << QStringLiteral("Řádek\n<h1>velký</h1>");
}

void WidgetsTest::hintsShowAsWritten()
{
    QFETCH(QString, hint);
    const QString tip = qtui::hintText(hint);
    // A tool tip is rich text where Qt guesses so; laid out, it must give back every character.
    QString shown = tip;
    // Only text that Qt would treat as rich is laid out as HTML; plain text is compared exactly as
    // returned.
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        shown = document.toPlainText();
    }
    QCOMPARE(shown, hint);
    // A hint without markup stays as it is.
    if (!Qt::mightBeRichText(hint))
        QCOMPARE(tip, hint);
}

void WidgetsTest::gaugePaintsItsShare()
{
    qtui::GaugeBar bar;
    // At 102 pixels across with 25 of 100 filled, the coloured share ends near a quarter of the
    // width, so x=10 falls inside it and x=60 falls in the white background.
    bar.resize(102, 10);
    bar.setBackground(Qt::white);
    bar.setState(25, 100, QColor(0, 0, 255));
    const QImage image = bar.grab().toImage();
    QCOMPARE(image.pixelColor(10, 5), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(60, 5), QColor(Qt::white));
    // A zero maximum leaves the bar unfilled instead of painting a share for the value 7.
    bar.setState(7, 0, QColor(0, 0, 255));
    QCOMPARE(bar.grab().toImage().pixelColor(10, 5), QColor(Qt::white));
}

void WidgetsTest::mirrorTouchesOnlyChangedElements()
{
    std::ostringstream log;
    core::ScriptedHost host(log, ".");
    core::Game game(host, ".");
    qtui::Mirror mirror(game);
    state::GameState& s = game.state();
    int moneyUpdates = 0;
    int dateUpdates = 0;
    mirror.bind(s.finance.money, [&] { ++moneyUpdates; });
    mirror.bind(s.clock.dateText, [&] { ++dateUpdates; });

    // The first flush runs every binding once, because nothing has been shown yet; a second flush
    // with no change runs none of them.
    mirror.flush();
    QCOMPARE(moneyUpdates, 1);
    QCOMPARE(dateUpdates, 1);
    mirror.flush();
    QCOMPARE(moneyUpdates, 1);

    // Changing the money caption alters only that element, so only its binding runs on the next
    // flush.
    s.finance.money.setNum(500);
    mirror.flush();
    QCOMPARE(moneyUpdates, 2);
    QCOMPARE(dateUpdates, 1);

    // invalidate marks the date as stale without changing it, and the click on an unknown name
    // still ends in an update that runs only the date binding.
    mirror.invalidate(s.clock.dateText);
    mirror.click("Nothing");
    QCOMPARE(moneyUpdates, 2);
    QCOMPARE(dateUpdates, 2);

    // A binding that changes its element while the widgets are updated is run once more.
    mirror.bind(s.clock.timeSpeed, [&] {
        // The check for "2" below holds only if the new game's speed caption reads "1". The
        // binding's own change then forces the extra run, which sees "2" and stops.
        if (s.clock.timeSpeed.is("1"))
            mirror.run("test", [&] { s.clock.timeSpeed.setCaption("2"); });
    });
    mirror.flush();
    QCOMPARE(s.clock.timeSpeed.caption(), std::string("2"));
    QVERIFY(!mirror.flushing());
}

// A picture's sharp copy "name@2x.ext" is taken at the picture's own size and drawn where the
// picture is enlarged by 1.5 or more; a copy with no more pixels than the picture is no copy.
void WidgetsTest::picturesShowTheirSharpCopiesEnlarged()
{
    QTemporaryDir dir;
    // The files sit in a subfolder, while the cache is asked with backslash-separated names, so
    // those names must resolve to that folder.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Tarvik")));
    const auto write = [&](const char* name, int size, Qt::GlobalColor colour) {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(dir.filePath(QStringLiteral("Tarvik/") + QLatin1String(name))));
    };
    write("a.png", 4, Qt::red);
    // Picture a has a copy with twice the pixels, b has no copy, and c's copy is the same 4 by 4
    // as the picture, so only a yields a sharp pixmap.
    write("a@2x.png", 8, Qt::blue);
    write("b.png", 4, Qt::red);
    write("c.png", 4, Qt::red);
    write("c@2x.png", 4, Qt::blue);
    std::ostringstream log;
    core::ScriptedHost host(log, dir.path().toStdString());
    core::Game game(host, dir.path().toStdString());
    qtui::PictureCache pictures(game);

    const QPixmap sharp = pictures.sharp("Tarvik\\a.png");
    // The 8 by 8 copy carries ratio 2, so it lays out at 4 by 4, like the picture.
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(4, 4));
    QVERIFY(pictures.sharp("Tarvik\\b.png").isNull());
    QVERIFY(pictures.sharp("Tarvik\\c.png").isNull());
    // A missing picture or an empty name gives a null pixmap rather than an error.
    QVERIFY(pictures.sharp("Tarvik\\d.png").isNull());
    QVERIFY(pictures.sharp("").isNull());

    qtui::PictureBox box;
    box.resize(4, 4);
    // The box is given both the plain picture and its sharp copy, and it chooses between them on
    // each paint.
    box.setPixmap(pictures.get("Tarvik\\a.png"), sharp);
    QImage own(4, 4, QImage::Format_RGB32);
    // At ratio 1 the box draws the plain red picture.
    box.render(&own);
    QCOMPARE(QColor(own.pixel(2, 2)), QColor(Qt::red));
    QImage enlarged(8, 8, QImage::Format_RGB32);
    // A device ratio of 2 enlarges the box past 1.5, so the blue sharp copy is drawn instead.
    enlarged.setDevicePixelRatio(2);
    box.render(&enlarged);
    QCOMPARE(QColor(enlarged.pixel(5, 5)), QColor(Qt::blue));
}

QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
#include "state/ClockState.h"
#include "state/FinanceState.h"
