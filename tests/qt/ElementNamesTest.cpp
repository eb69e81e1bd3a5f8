// Every widget of the game's windows that carries an element's name names an element of that
// window in the game, or a place of the map, so that what the front end shows and clicks is
// what the tables declare.
#include <algorithm>

#include <QTabBar>
#include <QWidget>

#include "Session.h"
#include "qt/BalloonWindow.h"
#include "qt/CheatWindow.h"
#include "qt/PriceListWindow.h"
#include "vehicle/MapPlaces.h"

class ElementNamesTest : public QObject {
    Q_OBJECT

private slots:
    void everyNamedWidgetIsAnElement();
};

void ElementNamesTest::everyNamedWidgetIsAnElement()
{
    Session s;
    s.play();
    const struct {
        const QWidget* window;
        QString prefix;
    } windows[] = {
        {s.window.get(), QString()},
        {s.window->map()->canvas(), QString()},
        {s.window->tabs(), QString()},
        {s.window->priceList(), QStringLiteral("TForm2.")},
        {s.window->priceList()->contents(), QStringLiteral("TForm2.")},
        {s.window->cheats(), QStringLiteral("TForm3.")},
        {s.window->cheats()->contents(), QStringLiteral("TForm3.")},
        {s.window->balloon(), QStringLiteral("TForm4.")},
    };
    QStringList unknown;
    int named = 0;
    for (const auto& window : windows) {
        QList<const QWidget*> widgets{window.window};
        for (const QWidget* child : window.window->findChildren<QWidget*>())
            widgets << child;
        for (const QWidget* widget : widgets) {
            const QString name = widget->objectName();
            // Qt names some parts of its own widgets, such as a tab bar's scroll buttons.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
                qobject_cast<const QTabBar*>(widget->parentWidget()))
                continue;
            // The balloon lies over the main window; its own widgets belong to its window.
            if (window.prefix.isEmpty() && s.window->balloon()->isAncestorOf(widget))
                continue;
            ++named;
            const std::string element = (window.prefix + name).toStdString();
            const bool place = std::any_of(vehicle::kPlaces.begin(), vehicle::kPlaces.end(),
                                           [&](const vehicle::Place& p) {
                                               return window.prefix.isEmpty() && p.frame == element;
                                           });
            if (!place && !s.state().findElement(element))
                unknown << window.prefix + name;
        }
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1String(", "))));
    QVERIFY(named > 200);
}

QTEST_MAIN(ElementNamesTest)
#include "ElementNamesTest.moc"
