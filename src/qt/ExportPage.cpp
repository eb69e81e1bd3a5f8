// The tab "Vývoz": how often each product goes abroad, as a gauge with its name and a word
// that rates it.
#include <QGridLayout>
#include <QLabel>

#include "core/Game.h"
#include "qt/Bindings.h"
#include "qt/Mirror.h"
#include "qt/PageParts.h"
#include "qt/Pages.h"
#include "qt/Widgets.h"
#include "state/ExportState.h"

namespace qtui {

void buildExportPage(Mirror& mirror, QWidget* page)
{
    const state::ExportState& e = mirror.state().exports;
    // Each product's name with references to its gauge and rating; the order here is the order in
    // the grid, down each column.
    const struct {
        const char* name;
        const state::Gauge& gauge;
        const state::Element& rating;
    } products[] = {
        {"Zlato:", e.goldExportFrequency, e.goldExportRating},
        {"Stříbro:", e.silverExportFrequency, e.silverExportRating},
        {"Bauxit:", e.bauxiteExportFrequency, e.bauxiteExportRating},
        {"Železo:", e.ironExportFrequency, e.ironExportRating},
        {"Uhlí:", e.coalExportFrequency, e.coalExportRating},
        {"Voda:", e.waterExportFrequency, e.waterExportRating},
        {"Struska:", e.slagExportFrequency, e.slagExportRating},
        {"Zlaté šperky:", e.goldJewelleryExportFrequency, e.goldJewelleryExportRating},
        {"Stříbrné šperky:", e.silverJewelleryExportFrequency, e.silverJewelleryExportRating},
        {"Čistý hliník:", e.aluminiumExportFrequency, e.aluminiumExportRating},
        {"Hutnické výrobky:", e.metalProductsExportFrequency, e.metalProductsExportRating},
    };
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    // Four products a column: name, gauge and rating.
    constexpr int kPerColumn = 4;
    int i = 0;
    for (const auto& product : products) {
        // Product i goes to row i % 4 in the block of three columns starting at i / 4 * 3: the
        // sixth product (i = 5) lands in row 1, columns 3 to 5. The eleven products fill blocks at
        // columns 0, 3 and 6, the last with three rows.
        const int row = i % kPerColumn;
        const int column = i / kPerColumn * 3;
        grid->addWidget(captionLabel(product.name, page), row, column);
        auto* bar = new GaugeBar(page);
        bar->setFixedSize(60, 13);
        bindGauge(mirror, product.gauge, bar);
        grid->addWidget(bar, row, column + 1);
        auto* rating = new TextLabel(page);
        // The rating's width is held for the text "<Nevyvážen>".
        reserveWidth(rating, "<Nevyvážen>");
        bindLabel(mirror, product.rating, rating);
        grid->addWidget(rating, row, column + 2);
        ++i;
    }
    for (int row = 0; row < kPerColumn; ++row)
        grid->setRowMinimumHeight(row, kRowHeight - 2);
    // The stretching row below the four product rows keeps them at the top.
    grid->setRowStretch(kPerColumn, 1);
    // Column 9 is the first one no product uses; it takes the spare width so the blocks stay at
    // the left.
    grid->setColumnStretch(9, 1);
}

}  // namespace qtui
