#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Colour.h"
#include "state/Element.h"

namespace state {

// How a named value is held by its element.
enum class Attr {
    Caption,
    FontColour,
    GaugeValue,
    GaugeMax,
    Checked,
    Index,
    Position,
    SliderMax,
    Left,
    Top,
    Visible,
    Lines,
    ScrollX,
    ScrollY,
    Height
};

// One named value of the game: an attribute of an element, or a plain number or text.
struct NamedValue {
    std::string name;
    Element* element = nullptr;
    Attr attr = Attr::Caption;
    std::int32_t* number = nullptr;
    std::string* text = nullptr;
};

// Every value of a running game, each held by the element that shows it, and the view
// elements that only mirror or decorate. Members are created in a fixed order, which is the
// element list of the saved game.
class GameState {
public:
    GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Finds a value by its name; nullptr if there is none.
    const NamedValue* findValue(const std::string& name) const;
    const std::vector<NamedValue>& values() const { return values_; }

    ElementList elements;

    // Calendar, clock and game speed
    std::int32_t day = 1;
    std::int32_t month = 1;
    std::int32_t year = 2004;
    Element dateText{elements, "Button19", "1.1.2004"};
    Element quickPanelDate{elements, "Label267", "00.00.000"};
    Element timeSpeed{elements, "Label240", "1"};
    std::int32_t quarterMonthCounter = 1;
    std::int32_t tickCountTim1 = 0;
    std::int32_t tickCountTim2 = 0;
    std::int32_t tickCountTim3 = 0;
    std::int32_t tickCountTim5 = 0;
    std::int32_t tickCountTim8 = 0;
    std::int32_t tickCountTim9 = 0;
    std::int32_t tickCountTim14 = 0;
    std::int32_t tickCountTim15 = 0;
    std::int32_t reservedValue7 = 0;
    std::int32_t reservedValue17 = 0;
    std::int32_t reservedValue24 = 0;
    std::int32_t reservedValue28 = 0;
    std::int32_t gameOver = 0;
    Element bannerText{elements, "Label285", "285"};

    // Vehicle and trailer
    Element truckX{elements, "Panel1"};
    Element& truckY = truckX;
    TrackBar vehicleSpeed{elements, "TrackBar1", 1, 0, 1};
    TrackBar& maxVehicleSpeed = vehicleSpeed;
    Element savedSpeed{elements, "Label58", "0"};
    Gauge technicalState{elements, "Gauge6", 5000, 5000, kGreen};
    Gauge fuelTank{elements, "Gauge7", 6000, 6000, kOrange};
    Gauge distanceMeter{elements, "Gauge15", 0, 64, kGrey};
    Element trailerType{elements, "Label233", "Korba"};
    Element trailerLoadFactor{elements, "Label231", "0"};
    RadioGroup haulMode{elements,
                        "RadioGroup1",
                        "Odvážím:",
                        {"Rudy I. jakosti", "Rašelinné rudy( II. jakost)", "Konečné produkty"},
                        -1};
    Element canCarryGold{elements, "Label239", ""};
    Element canCarrySilver{elements, "Label247", ""};
    Element canCarryBauxite{elements, "Label248", ""};
    Element canCarryIron{elements, "Label252", ""};
    Element canCarryCoal{elements, "Label253", ""};
    Element canCarrySlag{elements, "Label254", ""};
    Element canCarryJewellery{elements, "Label257", ""};
    Element canCarryAluminium{elements, "Label258", ""};
    Element canCarryMetalProducts{elements, "Label260", ""};
    Element canCarryWater{elements, "Label263", ""};
    std::int32_t trailerSwapLatch = 0;
    std::string conversionTrailerType = "Korba";
    std::int32_t conversionScanIndex = 0;
    std::int32_t conversionActive = 0;
    Element tankerOnOffer{elements, "Button24", "1"};
    Element armouredCarOnOffer{elements, "Button31", "1"};
    std::int32_t fineMoveCounter = 0;
    std::int32_t fineMoveLimit = 0;
    std::int32_t robberyMoveCounter = 0;
    std::int32_t robberyMoveLimit = 0;
    std::int32_t emptyTankGuard = 0;
    std::int32_t breakdownGuard = 0;
    Memo trailerTable{elements, "Memo12", false};

    // Cargo and dumped pile
    Gauge cargoAmount{elements, "Gauge2", 0, 30, kBlack};
    Gauge& cargoCapacity = cargoAmount;
    Element cargoProductName{elements, "Label215", "Nic"};
    Element cargoProductNumber{elements, "Label32", "6"};
    Element previousCargoProductNumber{elements, "Label51", "6"};
    std::string cargoUnit = "Tun";
    std::string previousCargoUnit = "";
    Element storedCapacity{elements, "Label230", "<>"};
    Element cargoSourceName{elements, "Label290", "Label290"};
    Gauge* cargoSourceStore = &noStore;
    std::string loadTrailerType = "";
    Gauge dumpedPile{elements, "Gauge14", 0, 30, kBlack};
    Gauge& dumpedPileVisible = dumpedPile;
    Gauge& dumpedPileX = dumpedPile;
    Gauge& dumpedPileY = dumpedPile;
    Element pileSourceName{elements, "Label291", "Label291"};
    std::string pileTrailerType = "";
    Gauge noStore{elements, "Gauge44", 0, 100, kBlack};
    std::int32_t currentProductNumber = 0;

    // Mines
    Gauge goldMineStock{elements, "Gauge1", 10, 1500, product_colour::kGold};
    Gauge silverMineStock{elements, "Gauge3", 12, 2000, product_colour::kSilver};
    Gauge bauxiteMineStock{elements, "Gauge4", 13, 2000, product_colour::kBauxite};
    Gauge ironMineStock{elements, "Gauge5", 30, 2000, product_colour::kIron};
    Gauge coalMineStock{elements, "Gauge35", 300, 2000, product_colour::kCoal};
    Gauge wellWater{elements, "Gauge13", 50, 1000, product_colour::kWater};
    Gauge goldPeatMineStock{elements, "Gauge16", 20, 2000, product_colour::kGoldPeat};
    Gauge silverPeatMineStock{elements, "Gauge19", 27, 2200, product_colour::kSilverPeat};
    Gauge bauxitePeatMineStock{elements, "Gauge18", 100, 2250, product_colour::kBauxitePeat};
    Gauge ironPeatMineStock{elements, "Gauge17", 500, 2300, product_colour::kIronPeat};
    Element goldMineOwned{elements, "Label4", "Zlato"};
    Element silverMineOwned{elements, "Label5", "Stříbro"};
    Element bauxiteMineOwned{elements, "Label6", "Bauxit"};
    Element ironMineOwned{elements, "Label7", "Železo"};
    Element wellLabelColour{elements, "Label42", "Voda"};
    Element coalMineLabelColour{elements, "Label187", "Uhlí"};
    Element goldMinePower{elements, "Label117", "100"};
    Element silverMinePower{elements, "Label125", "100"};
    Element bauxiteMinePower{elements, "Label121", "100"};
    Element ironMinePower{elements, "Label119", "100"};
    Element coalMinePower{elements, "Label214", "100"};
    Element goldMineEfficiency{elements, "Label118", "10"};
    Element silverMineEfficiency{elements, "Label124", "15"};
    Element bauxiteMineEfficiency{elements, "Label123", "25"};
    Element ironMineEfficiency{elements, "Label120", "40"};
    Element wellEfficiency{elements, "Label122", "60"};
    Element goldMineBaseOutput{elements, "Label52", "10"};
    Element silverMineBaseOutput{elements, "Label53", "12"};
    Element bauxiteMineBaseOutput{elements, "Label54", "17"};
    Element ironMineBaseOutput{elements, "Label55", "20"};
    Element wellBaseOutput{elements, "Label56", "28"};
    Element coalMineBaseOutput{elements, "Label191", "20"};
    std::int32_t quarterEventChange = 0;
    std::int32_t quarterEventMine = 0;
    Element* quarterEventLabel = nullptr;
    std::string quarterEventMineName = "";
    std::int32_t mineReportCounter = 0;

    // Factory
    Gauge factoryWater{elements, "Gauge12", 1000, 1000, product_colour::kWater};
    Gauge factoryGoldPeat{elements, "Gauge21", 0, 2500, product_colour::kGoldPeat};
    Gauge factorySilverPeat{elements, "Gauge22", 0, 2500, product_colour::kSilverPeat};
    Gauge factoryBauxitePeat{elements, "Gauge23", 0, 2500, product_colour::kBauxitePeat};
    Gauge factoryIronPeat{elements, "Gauge24", 0, 2500, product_colour::kIronPeat};
    Gauge factoryGold{elements, "Gauge26", 0, 1800, product_colour::kGold};
    Gauge factorySilver{elements, "Gauge27", 0, 1800, product_colour::kSilver};
    Gauge factoryBauxite{elements, "Gauge28", 0, 1800, product_colour::kBauxite};
    Gauge factoryIron{elements, "Gauge29", 0, 1800, product_colour::kIron};
    Gauge factoryCoal{elements, "Gauge34", 0, 1800, product_colour::kCoal};
    Gauge factoryGoldJewellery{elements, "Gauge32", 0, 1500, product_colour::kGoldJewellery};
    Gauge factorySilverJewellery{elements, "Gauge31", 0, 1500, product_colour::kSilverJewellery};
    Gauge factoryAluminium{elements, "Gauge30", 0, 1500, product_colour::kAluminium};
    Gauge factoryMetalProducts{elements, "Gauge25", 0, 1500, product_colour::kMetalProducts};
    Gauge factorySlag{elements, "Gauge33", 0, 4500, product_colour::kSlag};
    Element factoryElectricity{elements, "Label182", "0"};
    RadioGroup productionMode{elements,
                              "RadioGroup2",
                              "Typ výroby",
                              {"Meziprodukty na produkty(rašel. na čisté rudy)",
                               "Produkty na výrobky(rudy na výrobky)",
                               "Zastavit výrobu(nevyrábí se)"},
                              0};
    Element factoryOutputSelection{elements, "Label224", "Dodávka\rsurovin"};
    std::int32_t factoryOutputIndex = 0;
    Element powerStationCount{elements, "Label210", "0"};
    Element powerStationsLeft{elements, "Button32", "1"};
    Element powerStationOutput{elements, "Label218", "2700"};
    Element powerStationPeriod{elements, "Label219", "15"};
    Element powerStationPeriodMs{elements, "Label212", "15000"};
    Element waterConnectionButton{elements, "Button25", "1"};
    Element electricityConnectionButton{elements, "Button26", "1"};
    Element pipelineActive{elements, "Label43", "Voda:"};
    std::int32_t processingAmount = 0;
    std::int32_t processingStep = 0;
    std::int32_t processingLimit = 0;
    std::int32_t processingShortfallCount = 0;
    std::int32_t processingFlag = 0;

    // Exports
    Gauge goldExportFrequency{elements, "Gauge8", 50000, 100000, product_colour::kGold};
    Gauge silverExportFrequency{elements, "Gauge9", 50000, 100000, product_colour::kSilver};
    Gauge bauxiteExportFrequency{elements, "Gauge10", 50000, 100000, product_colour::kBauxite};
    Gauge ironExportFrequency{elements, "Gauge11", 50000, 100000, product_colour::kIron};
    Gauge coalExportFrequency{elements, "Gauge37", 50000, 100000, product_colour::kCoal};
    Gauge slagExportFrequency{elements, "Gauge36", 50000, 100000, product_colour::kSlag};
    Gauge waterExportFrequency{elements, "Gauge42", 50000, 100000, product_colour::kWater};
    Gauge goldJewelleryExportFrequency{elements, "Gauge38", 50000, 100000,
                                       product_colour::kGoldJewellery};
    Gauge silverJewelleryExportFrequency{elements, "Gauge39", 50000, 100000,
                                         product_colour::kSilverJewellery};
    Gauge aluminiumExportFrequency{elements, "Gauge41", 50000, 100000, product_colour::kAluminium};
    Gauge metalProductsExportFrequency{elements, "Gauge40", 50000, 100000,
                                       product_colour::kMetalProducts};

    // Upgrade prices
    Element capacityUpgradePrice{elements, "Label61", "900"};
    Element speedUpgradePrice{elements, "Label63", "1000"};
    Element newEnginePrice{elements, "Label60", "6500"};
    Element newTankPrice{elements, "Label62", "5000"};
    Element tankerPrice{elements, "Label65", "27000"};
    Element armouredCarPrice{elements, "Label31", "105000"};
    Element waterConnectionPrice{elements, "Label67", "31000"};
    Element electricityConnectionPrice{elements, "Label69", "95000"};
    Element powerStationPrice{elements, "Label152", "30000"};

    // Money, taxes and fees
    Element money{elements, "Label2", "0"};
    Element monthlyProfitTax{elements, "Label78", "0"};
    Element profitTaxRatePercent{elements, "Label128", "10"};
    Element taxPenalty{elements, "Label265", "0"};
    std::int32_t penaltyRatePercent = 3;
    Element penaltyInfo{elements, "Label264", "00000% (000000) z"};
    Element unpaidTaxMonths{elements, "Button27", "0"};
    Element stkTechnicalFee{elements, "Label81", "2500"};
    Element stkEcologicalFee{elements, "Label84", "2000"};
    Element highwayStickerFee{elements, "Label87", "6000"};
    Element highwayStickerRatePercent{elements, "Label89", "3"};
    Element stkTechnicalButton{elements, "Button28", "0"};
    Element stkEcologicalButton{elements, "Button29", "1"};
    Element highwayStickerButton{elements, "Button30", "0"};
    Element ecoBonusKc{elements, "Label242", "0"};
    Element ecoBonusHaler{elements, "Label243", "0"};
    std::int32_t bankruptcyCounter = 0;
    std::int32_t bankruptFlag = 0;

    // Bank statement
    Element statementYear{elements, "Label92", "2004"};
    Element statementFuel{elements, "Label93", "0"};
    Element statementRepairs{elements, "Label94", "0"};
    Element statementNecessaryExpenses{elements, "Label95", "0"};
    Element statementProfit{elements, "Label96", "0"};
    Element statementBalance{elements, "Label97", "0"};
    Element statement2Year{elements, "Label98", "     "};
    Element statement2Fuel{elements, "Label99", "     "};
    Element statement2Repairs{elements, "Label100", "     "};
    Element statement2NecessaryExpenses{elements, "Label101", "     "};
    Element statement2Profit{elements, "Label102", "     "};
    Element statement2Balance{elements, "Label103", "     "};
    Element statement3Year{elements, "Label104", "     "};
    Element statement3Fuel{elements, "Label105", "     "};
    Element statement3Repairs{elements, "Label106", "     "};
    Element statement3NecessaryExpenses{elements, "Label107", "     "};
    Element statement3Profit{elements, "Label108", "     "};
    Element statement3Balance{elements, "Label109", "     "};
    Element statement4Year{elements, "Label110", "     "};
    Element statement4Fuel{elements, "Label111", "     "};
    Element statement4Repairs{elements, "Label112", "     "};
    Element statement4NecessaryExpenses{elements, "Label113", "     "};
    Element statement4Profit{elements, "Label114", "     "};
    Element statement4Balance{elements, "Label115", "     "};

    // Services
    Element mailFilterButton{elements, "Button43", "1"};
    Element securityEscortButton{elements, "Button44", "1"};
    Element juniorAccountantButton{elements, "Button45", "1"};
    Element seniorAccountantButton{elements, "Button46", "1"};
    Element mailFilterPrice{elements, "Label269", "500"};
    Element securityEscortPrice{elements, "Label272", "30"};
    Element juniorAccountantSalary{elements, "Label276", "250"};
    Element seniorAccountantSalary{elements, "Label279", "600"};
    Element startingSalaries{elements, "Label284", "3"};
    CheckBox reportsFromMines{elements, "CheckBox5", "Dolů", true};
    CheckBox reportsFromFactory{elements, "CheckBox6", "Továrny", true};
    CheckBox reportsOnExtraction{elements, "CheckBox7", "O těžbě", true};

    // Settings and view
    CheckBox balloonHelpOn{elements, "CheckBox1", "Zapojit systém bublinkové nápovědy", false};
    CheckBox soundsOn{elements, "CheckBox2", "Zvuk", true};
    CheckBox quickPanelOn{elements, "CheckBox4", "Panel rychlých akcí", true};
    CheckBox tabIconsOnly{elements, "CheckBox8", "Zobrazovat pouze ikony karet", false};
    RadioGroup stockView{elements, "RadioGroup3", "Zásoby:", {" v dolech", " v továrně"}, 0};
    CheckBox stockViewAll{elements, "CheckBox3", "Vše", true};
    Memo helpTextVisible{elements, "Memo3", false};
    Panel bottomPanelExpanded{elements, "Panel2", 108};
    // The map is 904 x 683; the view of a 778 x 432 window shows 778 x 295 of it.
    ScrollBox mapScrollX{elements, "ScrollBox1", 904 - 778, 683 - 295};
    ScrollBox& mapScrollY = mapScrollX;
    std::int32_t balloonTourStep = 0;

    // Messages
    Memo messageLog{elements, "Memo4", true};
    std::int32_t noticePostedFlag = 0;
    Memo messageReplayBuffer{elements, "Memo5", false};
    Memo& helpText = helpTextVisible;

    // Mirrors and words that the periodic refresh writes
    Element statusBar{elements, "StatusBar1", "Dodávka\rsurovin"};
    Element cargoText{elements, "Label24", "0\\30Tun"};
    Element trailerTypePanel{elements, "Panel13", "Korba"};
    Element robberyCounterText{elements, "Label288", "0"};
    Element robberyLimitText{elements, "Label289", "0"};
    Element loadTrailerText{elements, "Label234"};
    Element pileTrailerText{elements, "Label235"};
    Element fineLimitText{elements, "Label246", "0"};
    Element fineCounterText{elements, "Label245", "0"};
    Element speedText{elements, "Label26", "1\\ 1Kliknutí"};
    Element technicalText{elements, "Label28", "5000\\5000Jednotek"};
    Element fuelText{elements, "Label30", "6000\\6000Litrů"};
    Element vehicleMoney{elements, "Label72", "0"};
    Element factoryMoney{elements, "Label75", "0"};
    Element statementMoney{elements, "Label207", "0"};
    Element statementMoney2{elements, "Label204", "0"};
    Element servicesMoney{elements, "Label274", "0"};
    Element productionModeButton{elements, "Button42", "V.t.: 1"};
    Element ecoBonusGroup{elements, "GroupBox23", "Zisk z ekologických výhod za rok"};
    Element stocksGroup{elements, "GroupBox5", "Zásoby surovin a zboží v dolech"};

    // The product captions of the factory panel, blue while their routes are evaluated
    Element slagCaption{elements, "Label166", "Struska a od.:"};
    Element goldJewelleryCaption{elements, "Label167", "Zlat. šperky:"};
    Element silverJewelleryCaption{elements, "Label168", "Stříb. šperky:"};
    Element aluminiumCaption{elements, "Label169", "Čistý hliník:"};
    Element metalProductsCaption{elements, "Label170", "Hutnické výr.:"};

    // Trailer view of the tab "Vozidlo" and the bands of the tab "Vylepšení"
    Element vehicleGroup{elements, "GroupBox1", "Vozidlo"};
    Element trailerGroup{elements, "GroupBox2", "Přípojné vozidlo"};
    Element trailerViewBack{elements, "Panel14", "<<"};
    Element vehicleUpgradesBand{elements, "CoolBand1", "Vozidla"};
    Element factoryUpgradesBand{elements, "CoolBand2", "Továrny"};
    Element vehicleUpgradesCommand{elements, "Vylvozidlo1", "Vyl-vozidlo"};
    Element cheatUpgradesButton{elements, "Button18"};

    // Hidden data texts of the main window
    Memo conversionTable{elements, "Memo11", false};
    Memo positionsText{elements, "Memo2", false};

    // Banner, play area and tabs
    Element bannerHint{elements, "Label286", "Pro pokračování klikněte na velký nápis."};
    Picture bannerPicture{elements, "Image29"};
    Element quickPanel{elements, "Panel15"};
    Element speedButton{elements, "Button41", "Rych.:xx"};
    Picture warningSign{elements, "Image27", false};
    Element helpPanel{elements, "Panel3", "N á p o v ě d a"};
    PageControl pageControl{elements, "PageControl1"};
    TabSheet vehicleTab{elements, "TabSheet1", "Vo&zidlo", 0};
    TabSheet stocksTab{elements, "TabSheet2", "Zásoby &surovin v dolech", 1};
    TabSheet exportTab{elements, "TabSheet3", "Výv&oz", 2};
    TabSheet upgradesTab{elements, "TabSheet4", "Vy&lepšení", 3};
    TabSheet taxesTab{elements, "TabSheet5", "&Daně", 4};
    TabSheet statementTab{elements, "TabSheet6", "&Bankovní výkaz", 0};
    TabSheet informationTab{elements, "TabSheet7", "&Informace", 5};
    TabSheet messagesTab{elements, "TabSheet9", "Zprá&vy(0)", 10};
    TabSheet servicesTab{elements, "TabSheet8", "Služby", 12};
    TabSheet menuTab{elements, "TabSheet10", "&Menu, nápověda", 7};
    TabSheet chanceTab{elements, "TabSheet11", "Náhody", 13};

    // Pictures on the map and on the factory panel
    Picture factoryPicture{elements, "Image1"};
    Picture servicePicture{elements, "Image2"};
    Picture petrolPicture{elements, "Image3"};
    Picture townPicture{elements, "Image5"};
    Picture factoryArrowPicture{elements, "Image8"};
    Picture dumpPicture{elements, "Image9"};
    Picture productionModePicture{elements, "Image10"};
    Picture outputSelectionPicture{elements, "Image11"};
    Picture tipperPicture{elements, "Image12"};
    Picture tankerPicture{elements, "Image13"};
    Picture armouredCarPicture{elements, "Image14"};
    Picture ecoCertificatePicture{elements, "Image25"};
    Picture technicalCheckPicture{elements, "Image26"};
    Picture robberyPicture{elements, "Image28"};
    Picture truckPicture{elements, "Image4"};
    Picture factoryElectricityPicture{elements, "Image6"};
    Picture factoryWaterPicture{elements, "Image7"};
    // Trailer suitability marks, in the order of the ten CanCarry values
    Picture goldMark{elements, "Image15"};
    Picture silverMark{elements, "Image18"};
    Picture bauxiteMark{elements, "Image19"};
    Picture ironMark{elements, "Image16"};
    Picture coalMark{elements, "Image20"};
    Picture slagMark{elements, "Image24"};
    Picture jewelleryMark{elements, "Image21"};
    Picture aluminiumMark{elements, "Image22"};
    Picture metalProductsMark{elements, "Image23"};
    Picture waterMark{elements, "Image17"};

    // The price-list window holds the unit prices and the two percentages; its fields are not
    // saved, every program start begins with the same prices.
    ElementList priceListElements;
    Element goldPrice{priceListElements, "Edit1", "150"};
    Element silverPrice{priceListElements, "Edit2", "100"};
    Element bauxitePrice{priceListElements, "Edit3", "70"};
    Element ironPrice{priceListElements, "Edit4", "50"};
    Element peatPercent{priceListElements, "TForm2.Label6", "50"};
    Element orePercent{priceListElements, "TForm2.Label17", "100"};
    Element goldJewelleryPrice{priceListElements, "Edit8", "170"};
    Element silverJewelleryPrice{priceListElements, "Edit7", "130"};
    Element aluminiumPrice{priceListElements, "Edit6", "100"};
    Element metalProductsPrice{priceListElements, "Edit5", "70"};
    Element slagPrice{priceListElements, "Edit9", "45"};
    Element coalPrice{priceListElements, "Edit10", "47"};
    Element waterPrice{priceListElements, "Edit11", "0"};
    Element priceListWindow{priceListElements, "TForm2", "Přeprava - Ceník"};
    // The main window hides while the price list is open.
    Element mainWindow{priceListElements, "TForm1", "Přeprava - Okolí"};

private:
    void bindElement(const char* name, Element& element, Attr attr);
    void bindInt(const char* name, std::int32_t& value);
    void bindText(const char* name, std::string& value);

    std::vector<NamedValue> values_;
};

}  // namespace state
