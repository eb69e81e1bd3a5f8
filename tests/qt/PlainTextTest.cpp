// Text from a saved game in the real window: a caption that looks like HTML shows as the
// characters it holds, in labels, buttons, group titles and hints alike.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>

#include "Session.h"
#include "app/Refresh.h"
#include "app/SavedGame.h"
#include "qt/BalloonWindow.h"
#include "qt/CheatWindow.h"
#include "qt/PriceListWindow.h"
#include "qt/SplashWindow.h"
#include "qt/TabPanel.h"
#include "state/SettingsState.h"
#include "state/VehicleState.h"
#include "state/ViewState.h"

namespace {

const char* const kMarkup = R"(<b style="color:red;font-size:40px">X</b>)";

// The labels under the widget that would take their text for rich text.
QStringList richLabels(const QWidget* top)
{
    QStringList rich;
    for (const QLabel* label : top->findChildren<QLabel*>())
        if (label->textFormat() != Qt::PlainText)
            rich << label->objectName() + QLatin1Char('/') + label->text();
    return rich;
}

// What a tool tip shows of its text, as the rich-text engine lays it out.
QString shownHint(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

}  // namespace

class PlainTextTest : public QObject {
    Q_OBJECT

private slots:
    void loadedTrailerCaptionShowsAsText();
    void everyLabelShowsPlainText();
    void captionsKeepTheirAmpersands();
    void tabHintWithMarkupIsEscaped();
};

void PlainTextTest::loadedTrailerCaptionShowsAsText()
{
    Session s;
    s.play();
    const std::string saved = s.dir.filePath(QStringLiteral("markup.TRV")).toStdString();
    s.change([&] { s.state().vehicle.trailerType.setCaption(kMarkup); });
    QCOMPARE(app::saveGameTo(*s.game, saved), std::string());
    s.change([&] { s.state().vehicle.trailerType.setCaption("Korba"); });
    QCOMPARE(s.find<QLabel>("Label233")->text(), QStringLiteral("Korba"));

    s.change([&] { app::Button20Click(*s.game, saved); });
    QCOMPARE(s.state().vehicle.trailerType.caption(), std::string(kMarkup));
    // The vehicle's trailer, and the type in the trailer view, which the clock's refresh copies.
    s.change([&] { app::showCounters(*s.game); });
    s.press(Qt::Key_0, Qt::ControlModifier);
    for (const char* name : {"Label233", "Panel13"}) {
        auto* label = s.find<QLabel>(name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QString::fromLatin1(kMarkup));
        // Laid out as the characters, the caption is a line of ordinary height, not a 40-pixel X.
        QVERIFY2(label->sizeHint().height() < 30,
                 qPrintable(QString::number(label->sizeHint().height())));
    }
}

void PlainTextTest::everyLabelShowsPlainText()
{
    Session s;
    s.play();
    s.change([&] {
        s.state().view.statusBar.setCaption("<h1>Stav</h1>");
        s.state().view.trailerTypePanel.setCaption("<img src=\"/etc/hostname\">");
    });
    QCOMPARE(s.find<QLabel>("StatusBar1")->text(), QStringLiteral("<h1>Stav</h1>"));
    QCOMPARE(s.find<QLabel>("Panel13")->text(), QStringLiteral("<img src=\"/etc/hostname\">"));

    qsizetype labels = 0;
    for (const QWidget* part : s.windowParts())
        labels += part->findChildren<QLabel*>().size();
    QVERIFY(labels > 100);
    QPointer<qtui::SplashWindow> splash = new qtui::SplashWindow(*s.game);
    QList<const QWidget*> windows{s.window->priceList()->contents(), s.window->cheats()->contents(),
                                  s.window->balloon(), splash.data()};
    for (const QWidget* part : s.windowParts())
        windows << part;
    for (const QWidget* window : windows) {
        const QStringList rich = richLabels(window);
        QVERIFY2(rich.isEmpty(), qPrintable(rich.join(QStringLiteral(", "))));
    }
    delete splash;
}

void PlainTextTest::captionsKeepTheirAmpersands()
{
    Session s;
    s.play();
    s.change([&] {
        s.state().view.trailerViewBack.setCaption("Zpět & dál");
        s.state().settings.soundsOn.setCaption("Zvuk &hudba");
        s.state().view.vehicleGroup.setCaption("<b>Vůz</b> &a");
    });
    // A "&" would make the next letter an access key, a shortcut the game never asked for.
    auto* back = s.find<QAbstractButton>("Panel14");
    auto* sound = s.find<QCheckBox>("CheckBox2");
    auto* group = s.find<QGroupBox>("GroupBox1");
    for (const QString& shown : {back->text(), sound->text(), group->title()})
        QVERIFY2(QKeySequence::mnemonic(shown).isEmpty(), qPrintable(shown));
    QCOMPARE(back->text().replace(QStringLiteral("&&"), QStringLiteral("&")),
             QStringLiteral("Zpět & dál"));
    QCOMPARE(group->title().replace(QStringLiteral("&&"), QStringLiteral("&")),
             QStringLiteral("<b>Vůz</b> &a"));
}

void PlainTextTest::tabHintWithMarkupIsEscaped()
{
    Session s;
    s.play();
    QTabWidget* tabs = s.window->tabs()->pageControl();
    QCOMPARE(tabs->tabToolTip(0), QStringLiteral("Vozidlo"));
    s.change([&] {
        s.state().view.vehicleTab.setCaption("<h1 style=\"color:red\">Vo&zidlo</h1><table>");
    });
    // The tab names itself by its caption without the access key, as written.
    QCOMPARE(shownHint(tabs->tabToolTip(0)),
             QStringLiteral("<h1 style=\"color:red\">Vozidlo</h1><table>"));
}

QTEST_MAIN(PlainTextTest)
#include "PlainTextTest.moc"
