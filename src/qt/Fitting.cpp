#include "qt/Fitting.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace qtui {

Fitting::Fitting(QWidget* widget, std::vector<Form> forms, Measure needed, Measure room)
    : QObject(widget)
    , forms_(std::move(forms))
    , needed_(std::move(needed))
    , room_(std::move(room))
{
    widget->installEventFilter(this);
}

void Fitting::fit()
{
    if (fitting_ || forms_.empty())
        return;
    fitting_ = true;
    const QSize room = room_();
    QLayout* layout = static_cast<QWidget*>(parent())->layout();
    // The last form stays even if it does not fit: it is the best there is.
    for (const Form& form : forms_) {
        form();
        // The layout learns the new sizes of everything in it before it is measured.
        if (layout)
            layout->activate();
        const QSize needs = needed_();
        if (needs.width() <= room.width() && needs.height() <= room.height())
            break;
    }
    fittedNeeds_ = needed_();
    fittedRoom_ = room;
    fitting_ = false;
}

bool Fitting::eventFilter(QObject*, QEvent* event)
{
    // Measured once the widget has handled the event and its layout is up to date.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) &&
        !checkPending_) {
        checkPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                checkPending_ = false;
                if (needed_() != fittedNeeds_ || room_() != fittedRoom_)
                    fit();
            },
            Qt::QueuedConnection);
    }
    return false;
}

std::vector<Fitting::Form> fontForms(QWidget* widget, const std::vector<int>& pixelSizes)
{
    std::vector<Fitting::Form> forms;
    forms.reserve(pixelSizes.size());
    for (const int size : pixelSizes)
        forms.emplace_back([widget, size] {
            // Only the size is set here; everything else of the font is still inherited.
            QFont font;
            font.setPixelSize(size);
            widget->setFont(font);
        });
    return forms;
}

QSize layoutNeeds(const QWidget* widget)
{
    return widget->layout() ? widget->layout()->totalMinimumSize() : QSize();
}

Fitting* fitFont(QWidget* widget, const std::vector<int>& pixelSizes, Fitting::Measure room)
{
    return new Fitting(
        widget, fontForms(widget, pixelSizes), [widget] { return layoutNeeds(widget); },
        std::move(room));
}

}  // namespace qtui
