// The tab "Služby": the mail filter, the security agency and the two accountants with their
// prices, the message filter once it is paid for, and the money to pay with.
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Pages.h"
#include "qt/Widgets.h"
#include "state/FinanceState.h"
#include "state/ServiceState.h"
#include "state/ViewState.h"

namespace qtui {
namespace {

constexpr const char* kOtherMessages = "Ostatní zprávy, např. od účetního\r\n(STK,dálniční "
                                       "známka), z daňového\r\núřadu(upomínky,vyhlášení "
                                       "nucené\r\nsprávy) se zasílají dále.";
constexpr const char* kConfirmStrip = "P\r\no\r\nt\r\nv.";

// Moving the mouse over the page or one of its captions tells the game, which closes the
// message filter. The mouse may cross the filter itself and the buttons without closing it.
class PageHover : public QObject {
public:
    PageHover(Mirror& mirror, QWidget* page, QWidget* filter)
        : QObject(page)
        , mirror_(mirror)
        , page_(page)
        , filter_(filter)
    {
        track(page);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove)
            return false;
        const QPoint at =
            page_->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        QWidget* under = page_->childAt(at);
        if (!under)
            under = page_;
        // A move that a child passed on to its parent has been told already.
        if (watched != under)
            return false;
        // The innermost widget that answers is told; a caption speaks for the page.
        for (QWidget* w = under; w; w = w->parentWidget()) {
            const QString name = w->objectName();
            if (!name.isEmpty() && mirror_.hover(name.toStdString()))
                break;
            if (w == page_ || w == filter_ || qobject_cast<QAbstractButton*>(w))
                break;
        }
        return false;
    }

private:
    void track(QWidget* widget)
    {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        for (QObject* child : widget->children())
            if (child->isWidgetType())
                track(static_cast<QWidget*>(child));
    }

    Mirror& mirror_;
    QWidget* page_;
    QWidget* filter_;
};

// A service: its name, its price with the unit, and the button that buys it. The button's
// caption is the element's value: "1" on offer, "0" bought.
void addService(Mirror& mirror, QGridLayout* grid, int row, const char* name,
                const state::Element& price, const char* unit, const state::Element& button,
                QWidget* page)
{
    grid->addWidget(captionLabel(name, page), row, 0);
    auto* amount = new TextLabel(page);
    reserveWidth(amount, "100000");
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bindLabel(mirror, price, amount);
    grid->addWidget(amount, row, 1);
    grid->addWidget(captionLabel(unit, page), row, 2);
    QPushButton* buy = commandButton(mirror, button, page);
    fitWidthToText(buy, 26);
    bindButton(mirror, button, buy);
    grid->addWidget(buy, row, 3);
}

// "Zasílat zprávy z/o:": which notices come, opened for a price; the narrow strip at its side
// closes it.
QGroupBox* messageFilter(Mirror& mirror, QWidget* page)
{
    state::GameState& s = mirror.state();
    auto* group = new QGroupBox(page);
    bindGroup(mirror, s.view.mailFilterGroup, group);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(3, 0, 1, 0);
    row->setSpacing(4);
    auto* checks = new QVBoxLayout;
    checks->setSpacing(0);
    // A click on a filter goes to the game, which turns it over.
    for (state::CheckBox* filter : {&s.services.reportsFromMines, &s.services.reportsFromFactory,
                                    &s.services.reportsOnExtraction}) {
        auto* box = new SettingCheckBox(group);
        box->setFixedHeight(kRowHeight - 2);
        box->setFocusPolicy(Qt::NoFocus);
        const std::string element = filter->name();
        QObject::connect(box, &QCheckBox::clicked, box,
                         [&mirror, element] { mirror.click(element); });
        bindCheckBox(mirror, *filter, box);
        checks->addWidget(box);
    }
    checks->addStretch(1);
    row->addLayout(checks);
    row->addWidget(new TextLabel(multiLine(kOtherMessages), group), 0, Qt::AlignTop);
    auto* strip = new VerticalCaption(group);
    strip->setObjectName(QString::fromStdString(mirror.state().view.mailFilterStripCaption.name()));
    strip->setText(multiLine(kConfirmStrip).split(QLatin1Char('\n')).join(QLatin1Char(' ')));
    strip->setFixedWidth(16);
    strip->setCursor(Qt::PointingHandCursor);
    QObject::connect(strip, &VerticalCaption::clicked, strip,
                     [&mirror] { mirror.click(mirror.state().view.mailFilterStripCaption); });
    row->addWidget(strip);
    return group;
}

}  // namespace

void buildServicesPage(Mirror& mirror, QWidget* page)
{
    state::GameState& s = mirror.state();
    const state::ServiceState& sv = s.services;
    // The open filter needs every pixel of the page's height in the usual font.
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 1, 4, 0);
    row->setSpacing(0);

    auto* offers = new QGridLayout;
    offers->setHorizontalSpacing(3);
    offers->setVerticalSpacing(1);
    addService(mirror, offers, 0, "Pošta: Filtrace zásilek", sv.mailFilterPrice, "Kč",
               sv.mailFilterButton, page);
    addService(mirror, offers, 1, "Bezpečnostní agentura", sv.securityEscortPrice, "Kč",
               sv.securityEscortButton, page);
    offers->setRowStretch(2, 1);
    row->addLayout(offers);
    // The filter opens right beside the button that opens it, so that the mouse reaches it
    // without crossing the page, which would close it again. While it is open it takes the
    // place of the accountants.
    QGroupBox* filter = messageFilter(mirror, page);
    row->addWidget(filter);
    row->addSpacing(10);

    auto* accountants = new QWidget(page);
    auto* staff = new QGridLayout(accountants);
    staff->setContentsMargins(0, 0, 0, 0);
    staff->setHorizontalSpacing(3);
    staff->setVerticalSpacing(1);
    addService(mirror, staff, 0, "Účetní - začátečník", sv.juniorAccountantSalary, "Kč/měsíc",
               sv.juniorAccountantButton, accountants);
    addService(mirror, staff, 1, "Účetní - vystudovaný", sv.seniorAccountantSalary, "Kč/měsíc",
               sv.seniorAccountantButton, accountants);
    staff->addWidget(captionLabel("Nástupní platy:", accountants), 2, 0);
    auto* salaries = new TextLabel(accountants);
    salaries->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bindLabel(mirror, sv.startingSalaries, salaries);
    staff->addWidget(salaries, 2, 1);
    staff->setRowStretch(3, 1);
    row->addWidget(accountants);
    row->addSpacing(10);
    const state::Element& filterElement = s.view.mailFilterGroup;
    mirror.bind(filterElement, [&filterElement, accountants] {
        accountants->setVisible(!filterElement.visible());
    });

    addMoneyColumn(mirror, s.view.servicesMoney, page, row);
    row->addStretch(1);
    new PageHover(mirror, page, filter);
}

}  // namespace qtui
