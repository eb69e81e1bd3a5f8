#pragma once

#include <array>

#include <QFrame>
#include <QTabBar>
#include <QTabWidget>

#include "ui/Tabs.h"

namespace state {
class TabSheet;
}

namespace qtui {

class Mirror;

// The tab strip: with icons only, every tab is 22 pixels wide. Where the captions of all tabs
// do not fit its width, it takes the compact form: the current tab shows its caption, the
// others only their icons.
class TabBar : public QTabBar {
public:
    explicit TabBar(QWidget* parent = nullptr);
    void setIconsOnly(bool iconsOnly);
    bool iconsOnly() const { return iconsOnly_; }
    // Chooses the compact form when the captions need more than the width.
    void fitTo(int width);
    bool compact() const { return compact_; }
    // With the panel collapsed no page is open, and no tab looks open either.
    void setShowsCurrent(bool shows);
    bool showsCurrent() const { return showsCurrent_; }

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool iconOnly(int index) const;
    void relayout();

    bool iconsOnly_ = false;
    bool compact_ = false;
    bool showsCurrent_ = true;
};

// PageControl1: the eleven tabs of the company's affairs.
class PageControl : public QTabWidget {
public:
    explicit PageControl(QWidget* parent = nullptr);
    TabBar* bar() const { return bar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TabBar* bar_;
};

// Panel2 docked at the bottom of the window, holding the tabs. Tab changes, the right click
// that collapses the panel and the settings of the menu tab all go through the game.
class TabPanel : public QFrame {
public:
    TabPanel(Mirror& mirror, QWidget* parent = nullptr);

    static constexpr int kTabCount = ui::kTabCount;
    static constexpr int kIconWidth = 22;
    // The tab icons "karta0.png" to "karta14.png" of the data folder's "Ikony".
    static constexpr int kIconCount = 15;
    // The font of the tabs.
    static constexpr int kPixelSize = 11;
    // The panel's height beyond its pages: the pages stand 2 pixels below its top edge and 1
    // above its bottom edge.
    static constexpr int kPageMargin = 3;

    PageControl* pageControl() const { return pages_; }
    QWidget* page(int index) const { return pages_->widget(index); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenuPage(QWidget* page);
    void buildMessagesPage(QWidget* page);
    void bindTabs();
    void showTab(int index);
    void tabChosen(int index);

    Mirror& mirror_;
    PageControl* pages_;
    std::array<state::TabSheet*, kTabCount> sheets_{};
    std::array<QIcon, kIconCount> icons_;
};

}  // namespace qtui
