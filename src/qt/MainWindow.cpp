#include "qt/MainWindow.h"
#include "app/EntryPoints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/Game.h"
#include "qt/BalloonWindow.h"
#include "qt/BannerView.h"
#include "qt/CheatWindow.h"
#include "qt/Keys.h"
#include "qt/MapView.h"
#include "qt/PriceListWindow.h"
#include "qt/QuickPanel.h"
#include "qt/ScaledView.h"
#include "qt/TabPanel.h"
#include "qt/Widgets.h"
#include "state/PriceListState.h"
#include "state/SettingsState.h"
#include "state/ViewState.h"

namespace qtui {
namespace {

// Keys that Qt would use to move the focus or scroll the map; the game alone decides on them.
bool reservedKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

}  // namespace

MainWindow::MainWindow(core::Game& game, QWidget* parent)
    : QMainWindow(parent, Qt::FramelessWindowHint)
    , mirror_(game)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Přeprava - Okolí"));

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    map_ = new MapView(mirror_, central);
    banner_ = new BannerView(mirror_, central);
    quickPanel_ = new QuickPanel(mirror_);
    quickView_ = new ScaledView(quickPanel_, central);
    tabs_ = new TabPanel(mirror_);
    // The keys drive the truck; nothing on the tabs takes them.
    for (QWidget* widget : tabs_->findChildren<QWidget*>())
        widget->setFocusPolicy(Qt::NoFocus);
    tabsView_ = new ScaledView(tabs_, central);
    column->addWidget(map_, 1);
    column->addWidget(banner_, 1);
    column->addWidget(quickView_);
    column->addWidget(tabsView_);
    setCentralWidget(central);
    // The window keeps the size it is given, the screen's: what its parts need never makes it
    // grow, not even for a moment while they show and hide.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    // The play area covers the banner; with the map hidden the banner shows.
    const state::ScrollBox& scroll = mirror_.state().settings.mapScroll;
    mirror_.bind(scroll, [this, &scroll] { banner_->setVisible(!scroll.visible()); });

    priceList_ = std::make_unique<PriceListWindow>(mirror_);
    // The balloon stands over the main window, the cheat window on its own.
    balloon_ = new BalloonWindow(mirror_, this);
    cheats_ = std::make_unique<CheatWindow>(mirror_);
    bindVisibility();
    addStatusBar();

    qApp->installEventFilter(this);
    flush();
}

void MainWindow::bindVisibility()
{
    // The program shows the window once play starts; the state only hides it while the price
    // list is open and brings it back afterwards.
    const state::Element& shown = mirror_.state().priceList.mainWindow;
    mirror_.bind(shown, [this, &shown, last = shown.visible()]() mutable {
        if (shown.visible() == last)
            return;
        last = shown.visible();
        if (!last) {
            hide();
            return;
        }
        show();
        raise();
        activateWindow();
    });
}

void MainWindow::addStatusBar()
{
    // One panel: the factory's output selection on one line; a click steps it as the factory
    // label on the map does.
    auto* panel = new ClickLabel;
    panel->setObjectName(QString::fromStdString(mirror_.state().view.statusBar.name()));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(panel, 1);
    connect(panel, &ClickLabel::clicked, this,
            [this] { mirror_.click(mirror_.state().view.statusBar); });
    const state::Element& selection = mirror_.state().view.statusBar;
    mirror_.bind(selection, [panel, &selection] {
        panel->setText(QString::fromStdString(selection.caption()).replace(u'\r', u' '));
    });
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::startUp()
{
    app::startUp(mirror_.game());
    flush();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: return keyPressed(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ToolTip: return !tooltipAllowed(watched);
    default: return false;
    }
}

bool MainWindow::owns(const QWidget* widget) const { return shownWindow(widget) == this; }

void MainWindow::resizeEvent(QResizeEvent* event)
{
    const double scale = enlargement(event->size());
    quickView_->setScale(scale);
    tabsView_->setScale(scale);
    balloon_->setScale(scale);
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * scale);
    statusBar()->setFont(font);
    QMainWindow::resizeEvent(event);
}

bool MainWindow::keyPressed(QObject* receiver, QKeyEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || !owns(widget))
        return false;
    // A key that nobody takes travels up to the parents; only its first delivery counts.
    QWidget* focus = QApplication::focusWidget();
    if (widget != (focus && focus->window() == this ? focus : this))
        return false;
    const std::string name = keyName(*event);
    const bool handled = !name.empty() && mirror_.key(name);
    if (!handled && !reservedKey(event->key()))
        return false;
    event->accept();
    return true;
}

bool MainWindow::tooltipAllowed(QObject* receiver)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || !owns(widget))
        return true;
    // Hints show only with the balloon help on; where the tabs show icons, they name themselves.
    if (mirror_.game().state().settings.balloonHelpOn.checked())
        return true;
    if (widget == static_cast<QWidget*>(tabs_->pageControl()->tabBar()) &&
        tabs_->pageControl()->bar()->compact())
        return true;
    return widget == static_cast<QWidget*>(tabs_->pageControl()->tabBar()) &&
           mirror_.game().state().settings.tabIconsOnly.checked();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    core::Game& game = mirror_.game();
    if (!game.ending) {
        app::requestClose(game);
        flush();
    }
    if (game.ending)
        event->accept();
    else
        event->ignore();
}

}  // namespace qtui
