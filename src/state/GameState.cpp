#include "state/GameState.h"

namespace state {

GameState::GameState()
{
    truckX.setLeft(23);
    truckX.setTop(272);
    dumpedPile.setLeft(144);
    dumpedPile.setTop(144);
    dumpedPile.setVisible(false);
    chanceTab.setVisible(false);
    trailerGroup.setVisible(false);
    priceListWindow.setVisible(false);
    // The price fields are read-only until the cheat window unlocks them.
    for (Element* field : priceListElements.all())
        field->setEnabled(field == &priceListWindow || field == &mainWindow);
    ironMineOwned.setFontColour(kBlue);
    wellLabelColour.setFontColour(kGrey);
    coalMineLabelColour.setFontColour(kGrey);
    positionsText.setLines({
        "Zlatý důl    : Osa X : 120    Osa Y : 80",
        "Stříbrný důl : Osa X : 672    Osa Y : 80",
        "Měděný důl   : Osa X : 608    Osa Y : 256",
        "Železný důl  : Osa X : 368    Osa Y : 152",
        "Továrna      : Osa X : 472    Osa Y : 288",
        "Vodní vrt    : Osa X : 520    Osa Y : 48",
        std::string(65, '-'),
        "Další hodnoty jsou přibližné:",
        "Uhlný důl   : Osa X: 600 Osa Y: 212",
        "Skládka odpadu a strusky : ",
        "Osa X: 651 Osa Y: 205",
        "Město:",
        " - příjem pro měď",
        "Osa X: 160 Osa Y: 248",
        " - příjem pro šperky",
        "Osa X: 280 Osa Y: 176",
        " - příjem pro hutnické výrobky",
        "Osa X: 416 Osa Y: 248",
    });

    bindInt("Day", day);
    bindInt("Month", month);
    bindInt("Year", year);
    bindElement("DateText", dateText, Attr::Caption);
    bindElement("QuickPanelDate", quickPanelDate, Attr::Caption);
    bindElement("TimeSpeed", timeSpeed, Attr::Caption);
    bindInt("QuarterMonthCounter", quarterMonthCounter);
    bindInt("TickCountTim1", tickCountTim1);
    bindInt("TickCountTim2", tickCountTim2);
    bindInt("TickCountTim3", tickCountTim3);
    bindInt("TickCountTim5", tickCountTim5);
    bindInt("TickCountTim8", tickCountTim8);
    bindInt("TickCountTim9", tickCountTim9);
    bindInt("TickCountTim14", tickCountTim14);
    bindInt("TickCountTim15", tickCountTim15);
    bindInt("ReservedValue7", reservedValue7);
    bindInt("ReservedValue17", reservedValue17);
    bindInt("ReservedValue24", reservedValue24);
    bindInt("ReservedValue28", reservedValue28);
    bindInt("GameOver", gameOver);
    bindElement("BannerText", bannerText, Attr::Caption);
    bindElement("TruckX", truckX, Attr::Left);
    bindElement("TruckY", truckY, Attr::Top);
    bindElement("VehicleSpeed", vehicleSpeed, Attr::Position);
    bindElement("MaxVehicleSpeed", maxVehicleSpeed, Attr::SliderMax);
    bindElement("SavedSpeed", savedSpeed, Attr::Caption);
    bindElement("TechnicalState", technicalState, Attr::GaugeValue);
    bindElement("FuelTank", fuelTank, Attr::GaugeValue);
    bindElement("DistanceMeter", distanceMeter, Attr::GaugeValue);
    bindElement("TrailerType", trailerType, Attr::Caption);
    bindElement("TrailerLoadFactor", trailerLoadFactor, Attr::Caption);
    bindElement("HaulMode", haulMode, Attr::Index);
    bindElement("CanCarryGold", canCarryGold, Attr::Caption);
    bindElement("CanCarrySilver", canCarrySilver, Attr::Caption);
    bindElement("CanCarryBauxite", canCarryBauxite, Attr::Caption);
    bindElement("CanCarryIron", canCarryIron, Attr::Caption);
    bindElement("CanCarryCoal", canCarryCoal, Attr::Caption);
    bindElement("CanCarrySlag", canCarrySlag, Attr::Caption);
    bindElement("CanCarryJewellery", canCarryJewellery, Attr::Caption);
    bindElement("CanCarryAluminium", canCarryAluminium, Attr::Caption);
    bindElement("CanCarryMetalProducts", canCarryMetalProducts, Attr::Caption);
    bindElement("CanCarryWater", canCarryWater, Attr::Caption);
    bindInt("TrailerSwapLatch", trailerSwapLatch);
    bindText("ConversionTrailerType", conversionTrailerType);
    bindInt("ConversionScanIndex", conversionScanIndex);
    bindInt("ConversionActive", conversionActive);
    bindElement("TankerOnOffer", tankerOnOffer, Attr::Caption);
    bindElement("ArmouredCarOnOffer", armouredCarOnOffer, Attr::Caption);
    bindInt("FineMoveCounter", fineMoveCounter);
    bindInt("FineMoveLimit", fineMoveLimit);
    bindInt("RobberyMoveCounter", robberyMoveCounter);
    bindInt("RobberyMoveLimit", robberyMoveLimit);
    bindInt("EmptyTankGuard", emptyTankGuard);
    bindInt("BreakdownGuard", breakdownGuard);
    bindElement("TrailerTable", trailerTable, Attr::Lines);
    bindElement("CargoAmount", cargoAmount, Attr::GaugeValue);
    bindElement("CargoCapacity", cargoCapacity, Attr::GaugeMax);
    bindElement("CargoProductName", cargoProductName, Attr::Caption);
    bindElement("CargoProductNumber", cargoProductNumber, Attr::Caption);
    bindElement("PreviousCargoProductNumber", previousCargoProductNumber, Attr::Caption);
    bindText("CargoUnit", cargoUnit);
    bindText("PreviousCargoUnit", previousCargoUnit);
    bindElement("StoredCapacity", storedCapacity, Attr::Caption);
    bindElement("CargoSourceName", cargoSourceName, Attr::Caption);
    bindText("LoadTrailerType", loadTrailerType);
    bindElement("DumpedPile", dumpedPile, Attr::GaugeValue);
    bindElement("DumpedPileVisible", dumpedPileVisible, Attr::Visible);
    bindElement("DumpedPileX", dumpedPileX, Attr::Left);
    bindElement("DumpedPileY", dumpedPileY, Attr::Top);
    bindElement("PileSourceName", pileSourceName, Attr::Caption);
    bindText("PileTrailerType", pileTrailerType);
    bindElement("NoStore", noStore, Attr::GaugeValue);
    bindInt("CurrentProductNumber", currentProductNumber);
    bindElement("GoldMineStock", goldMineStock, Attr::GaugeValue);
    bindElement("SilverMineStock", silverMineStock, Attr::GaugeValue);
    bindElement("BauxiteMineStock", bauxiteMineStock, Attr::GaugeValue);
    bindElement("IronMineStock", ironMineStock, Attr::GaugeValue);
    bindElement("CoalMineStock", coalMineStock, Attr::GaugeValue);
    bindElement("WellWater", wellWater, Attr::GaugeValue);
    bindElement("GoldPeatMineStock", goldPeatMineStock, Attr::GaugeValue);
    bindElement("SilverPeatMineStock", silverPeatMineStock, Attr::GaugeValue);
    bindElement("BauxitePeatMineStock", bauxitePeatMineStock, Attr::GaugeValue);
    bindElement("IronPeatMineStock", ironPeatMineStock, Attr::GaugeValue);
    bindElement("GoldMineOwned", goldMineOwned, Attr::FontColour);
    bindElement("SilverMineOwned", silverMineOwned, Attr::FontColour);
    bindElement("BauxiteMineOwned", bauxiteMineOwned, Attr::FontColour);
    bindElement("IronMineOwned", ironMineOwned, Attr::FontColour);
    bindElement("WellLabelColour", wellLabelColour, Attr::FontColour);
    bindElement("CoalMineLabelColour", coalMineLabelColour, Attr::FontColour);
    bindElement("GoldMinePower", goldMinePower, Attr::Caption);
    bindElement("SilverMinePower", silverMinePower, Attr::Caption);
    bindElement("BauxiteMinePower", bauxiteMinePower, Attr::Caption);
    bindElement("IronMinePower", ironMinePower, Attr::Caption);
    bindElement("CoalMinePower", coalMinePower, Attr::Caption);
    bindElement("GoldMineEfficiency", goldMineEfficiency, Attr::Caption);
    bindElement("SilverMineEfficiency", silverMineEfficiency, Attr::Caption);
    bindElement("BauxiteMineEfficiency", bauxiteMineEfficiency, Attr::Caption);
    bindElement("IronMineEfficiency", ironMineEfficiency, Attr::Caption);
    bindElement("WellEfficiency", wellEfficiency, Attr::Caption);
    bindElement("GoldMineBaseOutput", goldMineBaseOutput, Attr::Caption);
    bindElement("SilverMineBaseOutput", silverMineBaseOutput, Attr::Caption);
    bindElement("BauxiteMineBaseOutput", bauxiteMineBaseOutput, Attr::Caption);
    bindElement("IronMineBaseOutput", ironMineBaseOutput, Attr::Caption);
    bindElement("WellBaseOutput", wellBaseOutput, Attr::Caption);
    bindElement("CoalMineBaseOutput", coalMineBaseOutput, Attr::Caption);
    bindInt("QuarterEventChange", quarterEventChange);
    bindInt("QuarterEventMine", quarterEventMine);
    bindText("QuarterEventMineName", quarterEventMineName);
    bindInt("MineReportCounter", mineReportCounter);
    bindElement("FactoryWater", factoryWater, Attr::GaugeValue);
    bindElement("FactoryGoldPeat", factoryGoldPeat, Attr::GaugeValue);
    bindElement("FactorySilverPeat", factorySilverPeat, Attr::GaugeValue);
    bindElement("FactoryBauxitePeat", factoryBauxitePeat, Attr::GaugeValue);
    bindElement("FactoryIronPeat", factoryIronPeat, Attr::GaugeValue);
    bindElement("FactoryGold", factoryGold, Attr::GaugeValue);
    bindElement("FactorySilver", factorySilver, Attr::GaugeValue);
    bindElement("FactoryBauxite", factoryBauxite, Attr::GaugeValue);
    bindElement("FactoryIron", factoryIron, Attr::GaugeValue);
    bindElement("FactoryCoal", factoryCoal, Attr::GaugeValue);
    bindElement("FactoryGoldJewellery", factoryGoldJewellery, Attr::GaugeValue);
    bindElement("FactorySilverJewellery", factorySilverJewellery, Attr::GaugeValue);
    bindElement("FactoryAluminium", factoryAluminium, Attr::GaugeValue);
    bindElement("FactoryMetalProducts", factoryMetalProducts, Attr::GaugeValue);
    bindElement("FactorySlag", factorySlag, Attr::GaugeValue);
    bindElement("FactoryElectricity", factoryElectricity, Attr::Caption);
    bindElement("ProductionMode", productionMode, Attr::Index);
    bindElement("FactoryOutputSelection", factoryOutputSelection, Attr::Caption);
    bindInt("FactoryOutputIndex", factoryOutputIndex);
    bindElement("PowerStationCount", powerStationCount, Attr::Caption);
    bindElement("PowerStationsLeft", powerStationsLeft, Attr::Caption);
    bindElement("PowerStationOutput", powerStationOutput, Attr::Caption);
    bindElement("PowerStationPeriod", powerStationPeriod, Attr::Caption);
    bindElement("PowerStationPeriodMs", powerStationPeriodMs, Attr::Caption);
    bindElement("WaterConnectionButton", waterConnectionButton, Attr::Caption);
    bindElement("ElectricityConnectionButton", electricityConnectionButton, Attr::Caption);
    bindElement("PipelineActive", pipelineActive, Attr::FontColour);
    bindInt("ProcessingAmount", processingAmount);
    bindInt("ProcessingStep", processingStep);
    bindInt("ProcessingLimit", processingLimit);
    bindInt("ProcessingShortfallCount", processingShortfallCount);
    bindInt("ProcessingFlag", processingFlag);
    bindElement("GoldExportFrequency", goldExportFrequency, Attr::GaugeValue);
    bindElement("SilverExportFrequency", silverExportFrequency, Attr::GaugeValue);
    bindElement("BauxiteExportFrequency", bauxiteExportFrequency, Attr::GaugeValue);
    bindElement("IronExportFrequency", ironExportFrequency, Attr::GaugeValue);
    bindElement("CoalExportFrequency", coalExportFrequency, Attr::GaugeValue);
    bindElement("SlagExportFrequency", slagExportFrequency, Attr::GaugeValue);
    bindElement("WaterExportFrequency", waterExportFrequency, Attr::GaugeValue);
    bindElement("GoldJewelleryExportFrequency", goldJewelleryExportFrequency, Attr::GaugeValue);
    bindElement("SilverJewelleryExportFrequency", silverJewelleryExportFrequency, Attr::GaugeValue);
    bindElement("AluminiumExportFrequency", aluminiumExportFrequency, Attr::GaugeValue);
    bindElement("MetalProductsExportFrequency", metalProductsExportFrequency, Attr::GaugeValue);
    bindElement("CapacityUpgradePrice", capacityUpgradePrice, Attr::Caption);
    bindElement("SpeedUpgradePrice", speedUpgradePrice, Attr::Caption);
    bindElement("NewEnginePrice", newEnginePrice, Attr::Caption);
    bindElement("NewTankPrice", newTankPrice, Attr::Caption);
    bindElement("TankerPrice", tankerPrice, Attr::Caption);
    bindElement("ArmouredCarPrice", armouredCarPrice, Attr::Caption);
    bindElement("WaterConnectionPrice", waterConnectionPrice, Attr::Caption);
    bindElement("ElectricityConnectionPrice", electricityConnectionPrice, Attr::Caption);
    bindElement("PowerStationPrice", powerStationPrice, Attr::Caption);
    bindElement("Money", money, Attr::Caption);
    bindElement("MonthlyProfitTax", monthlyProfitTax, Attr::Caption);
    bindElement("ProfitTaxRatePercent", profitTaxRatePercent, Attr::Caption);
    bindElement("TaxPenalty", taxPenalty, Attr::Caption);
    bindInt("PenaltyRatePercent", penaltyRatePercent);
    bindElement("PenaltyInfo", penaltyInfo, Attr::Caption);
    bindElement("UnpaidTaxMonths", unpaidTaxMonths, Attr::Caption);
    bindElement("StkTechnicalFee", stkTechnicalFee, Attr::Caption);
    bindElement("StkEcologicalFee", stkEcologicalFee, Attr::Caption);
    bindElement("HighwayStickerFee", highwayStickerFee, Attr::Caption);
    bindElement("HighwayStickerRatePercent", highwayStickerRatePercent, Attr::Caption);
    bindElement("StkTechnicalButton", stkTechnicalButton, Attr::Caption);
    bindElement("StkEcologicalButton", stkEcologicalButton, Attr::Caption);
    bindElement("HighwayStickerButton", highwayStickerButton, Attr::Caption);
    bindElement("EcoBonusKc", ecoBonusKc, Attr::Caption);
    bindElement("EcoBonusHaler", ecoBonusHaler, Attr::Caption);
    bindInt("BankruptcyCounter", bankruptcyCounter);
    bindInt("BankruptFlag", bankruptFlag);
    bindElement("StatementYear", statementYear, Attr::Caption);
    bindElement("StatementFuel", statementFuel, Attr::Caption);
    bindElement("StatementRepairs", statementRepairs, Attr::Caption);
    bindElement("StatementNecessaryExpenses", statementNecessaryExpenses, Attr::Caption);
    bindElement("StatementProfit", statementProfit, Attr::Caption);
    bindElement("StatementBalance", statementBalance, Attr::Caption);
    bindElement("Statement2Year", statement2Year, Attr::Caption);
    bindElement("Statement2Fuel", statement2Fuel, Attr::Caption);
    bindElement("Statement2Repairs", statement2Repairs, Attr::Caption);
    bindElement("Statement2NecessaryExpenses", statement2NecessaryExpenses, Attr::Caption);
    bindElement("Statement2Profit", statement2Profit, Attr::Caption);
    bindElement("Statement2Balance", statement2Balance, Attr::Caption);
    bindElement("Statement3Year", statement3Year, Attr::Caption);
    bindElement("Statement3Fuel", statement3Fuel, Attr::Caption);
    bindElement("Statement3Repairs", statement3Repairs, Attr::Caption);
    bindElement("Statement3NecessaryExpenses", statement3NecessaryExpenses, Attr::Caption);
    bindElement("Statement3Profit", statement3Profit, Attr::Caption);
    bindElement("Statement3Balance", statement3Balance, Attr::Caption);
    bindElement("Statement4Year", statement4Year, Attr::Caption);
    bindElement("Statement4Fuel", statement4Fuel, Attr::Caption);
    bindElement("Statement4Repairs", statement4Repairs, Attr::Caption);
    bindElement("Statement4NecessaryExpenses", statement4NecessaryExpenses, Attr::Caption);
    bindElement("Statement4Profit", statement4Profit, Attr::Caption);
    bindElement("Statement4Balance", statement4Balance, Attr::Caption);
    bindElement("MailFilterButton", mailFilterButton, Attr::Caption);
    bindElement("SecurityEscortButton", securityEscortButton, Attr::Caption);
    bindElement("JuniorAccountantButton", juniorAccountantButton, Attr::Caption);
    bindElement("SeniorAccountantButton", seniorAccountantButton, Attr::Caption);
    bindElement("MailFilterPrice", mailFilterPrice, Attr::Caption);
    bindElement("SecurityEscortPrice", securityEscortPrice, Attr::Caption);
    bindElement("JuniorAccountantSalary", juniorAccountantSalary, Attr::Caption);
    bindElement("SeniorAccountantSalary", seniorAccountantSalary, Attr::Caption);
    bindElement("StartingSalaries", startingSalaries, Attr::Caption);
    bindElement("ReportsFromMines", reportsFromMines, Attr::Checked);
    bindElement("ReportsFromFactory", reportsFromFactory, Attr::Checked);
    bindElement("ReportsOnExtraction", reportsOnExtraction, Attr::Checked);
    bindElement("BalloonHelpOn", balloonHelpOn, Attr::Checked);
    bindElement("SoundsOn", soundsOn, Attr::Checked);
    bindElement("QuickPanelOn", quickPanelOn, Attr::Checked);
    bindElement("TabIconsOnly", tabIconsOnly, Attr::Checked);
    bindElement("StockView", stockView, Attr::Index);
    bindElement("StockViewAll", stockViewAll, Attr::Checked);
    bindElement("HelpTextVisible", helpTextVisible, Attr::Visible);
    bindElement("BottomPanelExpanded", bottomPanelExpanded, Attr::Height);
    bindElement("MapScrollX", mapScrollX, Attr::ScrollX);
    bindElement("MapScrollY", mapScrollY, Attr::ScrollY);
    bindInt("BalloonTourStep", balloonTourStep);
    bindElement("MessageLog", messageLog, Attr::Lines);
    bindInt("NoticePostedFlag", noticePostedFlag);
    bindElement("MessageReplayBuffer", messageReplayBuffer, Attr::Lines);
    bindElement("HelpText", helpText, Attr::Lines);
}

void GameState::bindElement(const char* name, Element& element, Attr attr)
{
    values_.push_back(NamedValue{name, &element, attr, nullptr, nullptr});
}

void GameState::bindInt(const char* name, std::int32_t& value)
{
    values_.push_back(NamedValue{name, nullptr, Attr::Caption, &value, nullptr});
}

void GameState::bindText(const char* name, std::string& value)
{
    values_.push_back(NamedValue{name, nullptr, Attr::Caption, nullptr, &value});
}

const NamedValue* GameState::findValue(const std::string& name) const
{
    for (const NamedValue& value : values_)
        if (value.name == name)
            return &value;
    return nullptr;
}

}  // namespace state
