#pragma once

class QWidget;

namespace qtui {

class Mirror;

// The contents of the tab pages, each built once into its page and bound to the state.
void buildVehiclePage(Mirror& mirror, QWidget* page);
void buildStocksPage(Mirror& mirror, QWidget* page);
void buildExportPage(Mirror& mirror, QWidget* page);
void buildUpgradesPage(Mirror& mirror, QWidget* page);
void buildTaxesPage(Mirror& mirror, QWidget* page);
void buildStatementPage(Mirror& mirror, QWidget* page);
void buildInformationPage(Mirror& mirror, QWidget* page);
void buildServicesPage(Mirror& mirror, QWidget* page);
void buildChancePage(Mirror& mirror, QWidget* page);

}  // namespace qtui
