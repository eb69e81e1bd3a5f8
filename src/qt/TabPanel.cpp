/*
 * Builds the bottom panel of tabs and keeps it in step with the game state through Mirror.
 * TabPanel looks up a state::TabSheet for each entry of ui::kTabs, builds one page per sheet, and
 * binds the sheets, the icons-only setting, the page control and the panel element, so that each
 * change redraws the affected tabs. Clicks on tabs go to the game through app::clickElement, and
 * the page control's state is then flushed back, so the game decides which tab is shown. TabBar
 * narrows tabs to icon width: all of them in icons-only mode, or all but the current one in the
 * compact form when the captions do not fit. It paints such tabs itself. PageControl passes its
 * width to TabBar::fitTo on every resize.
 */
#include "qt/TabPanel.h"
#include "app/EntryPoints.h"

#include <algorithm>

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionTab>
#include <QStylePainter>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Fitting.h"
#include "qt/LogView.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Pages.h"
#include "qt/Widgets.h"
#include "state/CommandState.h"
#include "state/MessageState.h"
#include "state/SettingsState.h"
#include "state/ViewState.h"
#include "ui/Tabs.h"

namespace qtui {
namespace {

// The caption without its access-key marks, for a tooltip.
QString plainCaption(const std::string& caption)
{
    QString text = QString::fromStdString(caption);
    // "&&" stands for a literal ampersand. It is parked as \x01 so that removing the single marks
    // does not eat it, then restored. For example, "&Load && go" becomes "Load & go".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The hint of a tab, empty for most.
QString tabHint(int index)
{
    // The index must lie within ui::kTabs, as it is not checked. The view is read with its
    // explicit length, so it need not end in a null character.
    const std::string_view hint = ui::kTabs[static_cast<std::size_t>(index)].hint;
    return QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size()));
}

}  // namespace

TabBar::TabBar(QWidget* parent) : QTabBar(parent)
{
    // In the compact form the current tab is the wide one.
    connect(this, &QTabBar::currentChanged, this, [this] {
        // Only the compact form depends on which tab is current; in the other modes the widths
        // stay the same.
        if (compact_)
            relayout();
    });
}

void TabBar::setIconsOnly(bool iconsOnly)
{
    if (iconsOnly == iconsOnly_)
        return;
    iconsOnly_ = iconsOnly;
    relayout();
}

void TabBar::fitTo(int width)
{
    // The base class's hints are summed, not the overridden ones, so the full captions are
    // measured whatever the current mode. Hidden tabs do not count. Captions of 90, 120 and 100 px
    // in a 300 px bar give 310 > 300, which means compact.
    int captions = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i))
            captions += QTabBar::tabSizeHint(i).width();
    const bool compact = captions > width;
    if (compact == compact_)
        return;
    compact_ = compact;
    relayout();
}

void TabBar::relayout()
{
    // The tab sizes are cached; a change of the hint alone does not renew them.
    setIconSize(iconSize());
    // This lets the enclosing layout ask for the new size hint.
    updateGeometry();
}

void TabBar::setShowsCurrent(bool shows)
{
    if (shows == showsCurrent_)
        return;
    showsCurrent_ = shows;
    relayout();
    // The painting of the selection depends on showsCurrent_ even when no width changes, so a
    // repaint is needed as well.
    update();
}

bool TabBar::iconOnly(int index) const
{
    // In icons-only mode every tab is an icon. In the compact form every tab is, except the
    // current one while a current tab is shown.
    return iconsOnly_ || (compact_ && (index != currentIndex() || !showsCurrent_));
}

QSize TabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    // Only the width is replaced, so the row keeps the style's height.
    if (iconOnly(index))
        size.setWidth(TabPanel::kIconWidth);
    return size;
}

void TabBar::paintEvent(QPaintEvent* event)
{
    // With full captions and a shown current tab, the style paints everything.
    if (!iconsOnly_ && !compact_ && showsCurrent_) {
        QTabBar::paintEvent(event);
        return;
    }
    // The style would place the icon after its padding, beyond a narrow tab's edge; here it
    // sits in the middle. The current tab is drawn last, over its neighbours.
    QStylePainter p(this);
    const auto paintTab = [&](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        // When no tab is active, the selected look is removed, so every tab is drawn alike.
        if (!showsCurrent_) {
            option.state &= ~QStyle::State_Selected;
            option.selectedPosition = QStyleOptionTab::NotAdjacent;
        }
        // A tab that keeps its caption, such as the current one in the compact form, is drawn
        // whole by the style.
        if (!iconOnly(index)) {
            p.drawControl(QStyle::CE_TabBarTab, option);
            return;
        }
        // Text and icon are cleared so that the shape is drawn without them; the icon is then
        // painted centred over it.
        option.text.clear();
        option.icon = QIcon();
        p.drawControl(QStyle::CE_TabBarTabShape, option);
        const bool open = showsCurrent_ && index == currentIndex();
        // Every tab but the open one has its icon area starting 2 px lower.
        const QRect area = tabRect(index).adjusted(0, open ? 0 : 2, 0, 0);
        tabIcon(index).paint(&p, area, Qt::AlignCenter,
                             isTabEnabled(index) ? QIcon::Normal : QIcon::Disabled);
        // Without its caption, a highlighted tab shows its warning as a red frame.
        if (tabTextColor(index) == QColor(Qt::red)) {
            // The test above depends on showTab setting exactly Qt::red for a highlighted sheet.
            p.setPen(QPen(QColor(Qt::red), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(area.adjusted(3, 1, -3, -3));
        }
    };
    // The current tab is skipped here and painted after the loop.
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i) && i != currentIndex())
            paintTab(i);
    // currentIndex() is -1 when there are no tabs, so the last paint is skipped then.
    if (currentIndex() >= 0 && isTabVisible(currentIndex()))
        paintTab(currentIndex());
}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent), bar_(new TabBar)
{
    // The bar is set before any tab is added, because TabPanel adds its pages only after this
    // constructor has run.
    setTabBar(bar_);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
}

void PageControl::resizeEvent(QResizeEvent* event)
{
    // The compact form is decided against the full widget width before the base class lays out the
    // bar.
    bar_->fitTo(width());
    QTabWidget::resizeEvent(event);
}

TabPanel::TabPanel(Mirror& mirror, QWidget* parent)
    : QFrame(parent)
    , mirror_(mirror)
    , pages_(new PageControl(this))
{
    setFrameStyle(QFrame::NoFrame);
    QFont small = font();
    small.setPixelSize(kPixelSize);
    // Pages and tab bar inherit this pixel size unless they set a font of their own.
    setFont(small);

    // Icon i is loaded from the numbered file karta<i>.png; a sheet's imageIndex selects among
    // these in showTab.
    for (int i = 0; i < static_cast<int>(icons_.size()); ++i)
        icons_[static_cast<std::size_t>(i)] =
            QIcon(mirror_.pictures().get("Tarvik\\Ikony\\karta" + std::to_string(i) + ".png"));

    state::GameState& s = mirror_.state();
    // Each ui::kTabs entry must name a TabSheet element; the reference dynamic_cast throws
    // std::bad_cast for any other type.
    for (std::size_t i = 0; i < ui::kTabs.size(); ++i)
        sheets_[i] =
            &dynamic_cast<state::TabSheet&>(*s.elements.find(std::string(ui::kTabs[i].element)));
    for (state::TabSheet* sheet : sheets_) {
        // The page is created without a parent and addTab adopts it. Its tab text stays empty
        // until showTab runs.
        auto* page = new QWidget;
        page->setObjectName(QString::fromStdString(sheet->name()));
        pages_->addTab(page, QString());
    }
    // page(i) depends on the tabs having been added in ui::kTabs order.
    buildVehiclePage(mirror_, page(ui::kVehicleTab));
    buildStocksPage(mirror_, page(ui::kStocksTab));
    buildExportPage(mirror_, page(ui::kExportTab));
    buildUpgradesPage(mirror_, page(ui::kUpgradesTab));
    buildTaxesPage(mirror_, page(ui::kTaxesTab));
    buildStatementPage(mirror_, page(ui::kStatementTab));
    buildInformationPage(mirror_, page(ui::kInformationTab));
    buildServicesPage(mirror_, page(ui::kServicesTab));
    buildMessagesPage(page(ui::kMessagesTab));
    buildMenuPage(page(ui::kMenuTab));
    buildChancePage(mirror_, page(ui::kChanceTab));
    // A page too wide for a small screen takes a smaller font rather than being cut; the
    // upgrades page has a way of its own.
    for (int i = 0; i < kTabCount; ++i) {
        QWidget* sheet = page(i);
        if (i != ui::kUpgradesTab)
            fitFont(sheet, kPagePixelSizes, [sheet] { return pageRoom(sheet); });
    }
    // The bindings come after the pages exist, since showTab sets each tab's text, icon and
    // visibility by index.
    bindTabs();

    // Filtering both widgets lets eventFilter see right clicks on the bar and on the page area
    // below it.
    pages_->tabBar()->installEventFilter(this);
    pages_->installEventFilter(this);
    // tabBarClicked fires even for the current tab, so the game hears every click.
    connect(pages_, &QTabWidget::tabBarClicked, this, [this](int index) { tabChosen(index); });
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        // currentChanged also fires when the page control binding sets the index during a flush.
        // The flushing check and the comparison with activeIndex keep that echo from being sent
        // back as a click.
        if (!mirror_.flushing() && index != mirror_.state().view.pageControl.activeIndex())
            tabChosen(index);
    });
}

void TabPanel::bindTabs()
{
    state::GameState& s = mirror_.state();
    for (int i = 0; i < kTabCount; ++i)
        mirror_.bind(*sheets_[static_cast<std::size_t>(i)], [this, i] { showTab(i); });
    const state::CheckBox& iconsOnly = s.settings.tabIconsOnly;
    // setIconsOnly runs first because showTab reads the bar's mode when it sets each caption.
    mirror_.bind(iconsOnly, [this, &iconsOnly] {
        pages_->bar()->setIconsOnly(iconsOnly.checked());
        for (int i = 0; i < kTabCount; ++i)
            showTab(i);
    });
    const state::PageControl& control = s.view.pageControl;
    pages_->setObjectName(QString::fromStdString(control.name()));
    mirror_.bind(control, [this, &control] {
        // A negative activeIndex means no tab is active. The current index is then left unchanged,
        // and the bar draws no tab as current.
        if (control.activeIndex() >= 0)
            pages_->setCurrentIndex(control.activeIndex());
        pages_->bar()->setShowsCurrent(control.activeIndex() >= 0);
        pages_->setVisible(control.visible());
    });
    const state::Panel& panel = s.settings.bottomPanel;
    setObjectName(QString::fromStdString(panel.name()));
    mirror_.bind(panel, [this, &panel] {
        // Collapsed to the row of tabs, the panel is at least as tall as the row, so that the
        // tabs show whole in any font.
        const int row = pages_->tabBar()->sizeHint().height() + kPageMargin;
        // For example, if panel.height() is 20 but the tab row plus margin needs 30, the panel
        // gets 30.
        setFixedHeight(std::max(panel.height(), row));
        setVisible(panel.visible());
    });
}

void TabPanel::showTab(int index)
{
    const state::TabSheet& sheet = *sheets_[static_cast<std::size_t>(index)];
    const bool iconsOnly = pages_->bar()->iconsOnly();
    const QString caption = QString::fromStdString(sheet.caption());
    // In the compact form the caption stays, and TabBar decides how wide the tab is.
    pages_->setTabText(index, iconsOnly ? QString() : caption);
    const int icon = sheet.imageIndex();
    // An imageIndex outside icons_, including -1, gives no icon.
    pages_->setTabIcon(index, icon >= 0 && icon < static_cast<int>(icons_.size())
                                  ? icons_[static_cast<std::size_t>(icon)]
                                  : QIcon());
    // A tab drawn as its icon alone, in icons-only mode or in the compact form, is named by its
    // hint.
    QString tip = tabHint(index);
    if (tip.isEmpty())
        tip = plainCaption(sheet.caption());
    pages_->setTabToolTip(index, hintText(tip));
    // Red is the marker that TabBar::paintEvent looks for; an invalid QColor restores the style's
    // colour.
    pages_->tabBar()->setTabTextColor(index, sheet.highlighted() ? QColor(Qt::red) : QColor());
    pages_->setTabVisible(index, sheet.visible());
    pages_->setTabEnabled(index, sheet.enabled());
    // A change of caption or visibility alters the summed widths, so the compact form is decided
    // again.
    pages_->bar()->fitTo(pages_->width());
}

void TabPanel::tabChosen(int index)
{
    // tabBarClicked reports -1 for a click outside any tab.
    if (index < 0 || index >= kTabCount)
        return;
    app::clickElement(mirror_.game(), sheets_[static_cast<std::size_t>(index)]->name());
    // The game decides which tab is active; the strip shows that even if it refused.
    mirror_.invalidate(mirror_.state().view.pageControl);
    mirror_.flush();
}

bool TabPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton)
        return false;
    // A right click on the row of tabs collapses the panel to that row.
    if (watched == pages_ && mouse->position().y() > pages_->tabBar()->height())
        return false;
    // Returning true keeps the press from reaching the watched widget.
    mirror_.rightClick(mirror_.state().view.pageControl);
    return true;
}

void TabPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The pages sit 1 px in from each side and 2 px from the top; kPageMargin of the height is
    // left free.
    pages_->setGeometry(1, 2, width() - 2, height() - kPageMargin);
}

void TabPanel::buildMessagesPage(QWidget* page)
{
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* log = new LogView(page);
    // A scroll bar that is always shown keeps the log's width steady as lines are added.
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The log takes all spare width, and the command buttons keep their own.
    layout->addWidget(log, 1);
    bindLog(mirror_, mirror_.state().messages.messageLog, log);
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setSpacing(2);
    const state::CommandState& c = mirror_.state().commands;
    for (const state::Element* command : {&c.deleteFirstNoticeButton, &c.deleteAllNoticesButton}) {
        QPushButton* button = commandButton(mirror_, *command, page);
        fitWidthToText(button, 80);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

void TabPanel::buildMenuPage(QWidget* page)
{
    state::GameState& s = mirror_.state();
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 0, 2, 0);
    row->setSpacing(8);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(1);
    for (const state::Element* command :
         {&s.commands.quitButton, &s.commands.loadButton, &s.commands.saveButton}) {
        QPushButton* button = commandButton(mirror_, *command, page);
        // A fixed size lines up the three buttons whatever their captions.
        button->setFixedSize(110, 22);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);

    auto* checks = new QVBoxLayout;
    checks->setSpacing(0);
    for (const state::CheckBox* setting : {&s.settings.balloonHelpOn, &s.settings.soundsOn,
                                           &s.settings.quickPanelOn, &s.settings.tabIconsOnly}) {
        auto* box = new SettingCheckBox(page);
        // Four of them stand in the page's height; a box needs no room for a focus frame here.
        box->setFixedHeight(kRowHeight);
        box->setFocusPolicy(Qt::NoFocus);
        // The click goes to the game through the mirror; setting points into the game state, not
        // into the page.
        connect(box, &QCheckBox::clicked, this, [this, setting] { mirror_.click(*setting); });
        bindCheckBox(mirror_, *setting, box);
        checks->addWidget(box);
    }
    checks->addStretch(1);
    row->addLayout(checks);

    auto* helpPanel = new VerticalCaption(page);
    nameAndHint(s.view.helpPanel, helpPanel);
    helpPanel->setFixedWidth(18);
    connect(helpPanel, &VerticalCaption::clicked, this,
            [this] { mirror_.click(mirror_.state().view.helpPanel); });
    const state::Element& panelElement = s.view.helpPanel;
    // The caption and visibility of the help strip are taken from the element each time the
    // binding runs.
    mirror_.bind(panelElement, [helpPanel, &panelElement] {
        helpPanel->setText(QString::fromStdString(panelElement.caption()));
        helpPanel->setVisible(panelElement.visible());
    });
    row->addWidget(helpPanel);

    auto* help = new QPlainTextEdit(page);
    bindMemo(mirror_, s.settings.helpMemo, help);
    // The help text takes the room when shown; the stretch behind it keeps the row in place
    // when it is hidden.
    row->addWidget(help, 1000);
    row->addStretch(1);
}

}  // namespace qtui
