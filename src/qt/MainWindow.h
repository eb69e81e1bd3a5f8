#pragma once

#include <memory>

#include <QMainWindow>

#include "qt/Mirror.h"

namespace core {
class Game;
}

namespace qtui {

class BalloonWindow;
class BannerView;
class CheatWindow;
class MapView;
class PriceListWindow;
class QuickPanel;
class ScaledView;
class TabPanel;

// TForm1, the borderless main window: the map, the quick-action strip and the tabs, with the
// banner behind them. Keys pressed anywhere in it go to the game.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(core::Game& game, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The game's part of the window's creation: the data-file check and a new game.
    void startUp();
    // Brings every widget up to date with the state; run after each event that reached the game.
    void flush() { mirror_.flush(); }
    Mirror& mirror() { return mirror_; }

    MapView* map() const { return map_; }
    // The quick-action strip and the tabs: windows of their own, each shown through a view that
    // enlarges it on large screens.
    QuickPanel* quickPanel() const { return quickPanel_; }
    TabPanel* tabs() const { return tabs_; }
    ScaledView* tabsView() const { return tabsView_; }
    PriceListWindow* priceList() const { return priceList_.get(); }
    CheatWindow* cheats() const { return cheats_.get(); }
    BalloonWindow* balloon() const { return balloon_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The window's own widgets and those that its views show inside it.
    bool owns(const QWidget* widget) const;
    bool keyPressed(QObject* receiver, QKeyEvent* event);
    bool tooltipAllowed(QObject* receiver);
    void bindVisibility();
    void addStatusBar();

    Mirror mirror_;
    MapView* map_;
    BannerView* banner_;
    QuickPanel* quickPanel_;
    ScaledView* quickView_;
    TabPanel* tabs_;
    ScaledView* tabsView_;
    std::unique_ptr<PriceListWindow> priceList_;
    std::unique_ptr<CheatWindow> cheats_;
    BalloonWindow* balloon_;
};

}  // namespace qtui
