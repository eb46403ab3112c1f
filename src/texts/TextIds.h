#pragma once

// Names of the numbered texts of the text table (texts/TextTable.cpp), for Language::text and
// LoadText. A name says what the text is, from its English wording; the number is the text's
// place in every language block. Add a name here when code starts to use a text.
//
// KV_TEXT_IDS(X) calls X(name, number) for every named text, in ascending order of number.
// clang-format off
#define KV_TEXT_IDS(X) \
    /* Main menu captions and hints */ \
    X(MenuFile, 1) \
    X(MenuNew, 2) \
    X(MenuOpen, 3) \
    X(MenuClose, 4) \
    X(MenuSave, 5) \
    X(MenuSaveAs, 6) \
    X(MenuPrint, 7) \
    X(MenuPrinterSetup, 8) \
    X(MenuExit, 9) \
    X(MenuSeparatingHoodCompressor, 10) \
    X(MenuScrewCompressor, 11) \
    X(MenuCondensingUnit, 12) \
    X(HintFileCommands, 13) \
    X(HintOpenFile, 14) \
    X(HintCloseFile, 15) \
    X(HintSaveFile, 16) \
    X(HintSaveFileWithNewName, 17) \
    X(HintExit, 18) \
    X(MenuEdit, 20) \
    X(MenuCut, 21) \
    X(MenuCopy, 22) \
    X(MenuPaste, 23) \
    X(HintMoveToClipboard, 25) \
    X(HintCopyToClipboard, 26) \
    X(HintPasteClipboard, 27) \
    X(MenuOptions, 30) \
    X(MenuSettings, 31) \
    X(MenuLanguage, 32) \
    X(MenuUnitsOfMeasure, 33) \
    X(MenuConvert, 34) \
    X(MenuFix, 35) \
    X(HintSelectLanguage, 36) \
    X(MenuDeutsch, 37) \
    X(MenuEnglish, 38) \
    X(MenuFrancais, 39) \
    X(MenuWindow, 40) \
    X(MenuCascade, 41) \
    X(MenuArrangeHorizontally, 42) \
    X(MenuArrangeVertically, 43) \
    X(MenuMinimizeAll, 44) \
    X(MenuArrangeIcons, 45) \
    X(MenuHelp, 50) \
    X(MenuHelpTopics, 51) \
    X(MenuInfo, 52) \
    X(MenuSparePartsList, 53) \
    X(MenuUpdate, 54) \
    X(HintHelpTopics, 55) \
    X(Erase, 56) \
    /* Buttons of the selection windows */ \
    X(ButtonCalculate, 100) \
    X(ButtonData, 101) \
    X(ButtonPrint, 102) \
    X(ButtonInquiry, 103) \
    X(ButtonSave, 104) \
    X(ButtonExport, 105) \
    X(ButtonHelp, 106) \
    X(ButtonClose, 107) \
    X(ButtonEnable, 108) \
    /* Input and result captions of the selection windows */ \
    X(Input, 110) \
    X(Refrigerant, 111) \
    X(ElectricalSupply, 112) \
    X(OperatingFrequency, 113) \
    X(EvaporatingTemperature, 114) \
    X(EvaporatorSuperheat, 115) \
    X(ShareOfEvaporatorSuperheat, 116) \
    X(CondensingTemperature, 117) \
    X(Result, 118) \
    X(Selection, 119) \
    X(CapacityDeviation, 120) \
    X(AmbientTemperature, 121) \
    X(Fixed, 122) \
    X(CoolingMedium, 123) \
    X(Air, 124) \
    X(Water, 125) \
    X(WaterInletTemperature, 126) \
    X(SelectionCriteria, 140) \
    X(SuctionGas, 141) \
    X(ExpansionValveInlet, 142) \
    X(RefrigeratingCapacity, 150) \
    X(CompressorType, 151) \
    X(SuctionGasTemperature, 152) \
    X(SuctionGasSuperheat, 153) \
    X(LiquidTemperature, 154) \
    X(LiquidSubcooling, 155) \
    X(EvaporatorCapacity, 156) \
    X(CurrentInput, 157) \
    X(Cop, 158) \
    X(CondenserCapacity, 159) \
    /* Refrigerant comparison */ \
    X(Compare, 170) \
    X(TemperatureGlide, 171) \
    X(Gwp, 172) \
    X(Co2eChargeKg, 173) \
    X(MenuCompare, 174) \
    X(RefrigerantComparison, 175) \
    /* Quantity kinds of the units of measure */ \
    X(QuantityPowerInput, 200) \
    X(QuantityRefrigeratingCapacity, 201) \
    X(QuantityMassFlow, 202) \
    X(QuantityVolumeFlow, 203) \
    X(QuantityDisplacement, 204) \
    X(QuantityTemperature, 205) \
    X(QuantityTemperatureDifference, 206) \
    X(QuantityPressure, 207) \
    X(QuantitySpeed, 208) \
    X(QuantityMainsFrequency, 209) \
    X(QuantityMass, 211) \
    X(QuantityVolume, 212) \
    X(QuantityLength, 213) \
    /* Options dialog */ \
    X(OptionsTitle, 220) \
    X(PersonalData, 221) \
    X(UnitsOfMeasure, 222) \
    X(General, 223) \
    X(Ok, 230) \
    X(Cancel, 231) \
    X(DialogHelp, 232) \
    X(Name, 240) \
    X(Company, 241) \
    X(Address, 242) \
    X(Phone, 243) \
    X(Fax, 244) \
    X(EMail, 245) \
    X(PostalAddress, 246) \
    X(DeliveryAddress, 247) \
    X(SaveWindowPositionOnExit, 248) \
    X(CalculateAutomatically, 249) \
    X(ProgramSettings, 250) \
    X(InvitationForTenders, 251) \
    X(Tender, 252) \
    X(SystemOfUnits, 260) \
    X(SiUnits, 261) \
    X(ImperialUnits, 262) \
    X(UserDefinedUnits, 263) \
    /* Inquiry window */ \
    X(InquiryTitle, 270) \
    X(Sender, 271) \
    X(InquiryHeading, 272) \
    X(Recipient, 273) \
    X(Subject, 274) \
    X(Product, 275) \
    X(Model, 276) \
    X(Pieces, 277) \
    X(DesignConditions, 278) \
    X(InquiryEvaporatingTemperature, 279) \
    X(InquiryCondensingTemperature, 280) \
    X(InquiryRefrigeratingCapacity, 281) \
    X(InquirySuctionGasTemperature, 282) \
    X(InquiryLiquidTemperature, 283) \
    X(Comment, 284) \
    X(Type, 285) \
    X(Compressor, 286) \
    X(Condenser, 287) \
    X(Receiver, 288) \
    X(Fan, 289) \
    X(Send, 290) \
    X(AddCustomerData, 291) \
    X(Customer, 292) \
    X(Message, 293) \
    /* Data sheet */ \
    X(AllSections, 300) \
    X(DesignData, 301) \
    X(PerformanceData, 302) \
    X(OperatingLimits, 303) \
    X(Dimensions, 304) \
    X(TechnicalData, 305) \
    X(Accessories, 306) \
    X(Notes, 307) \
    X(Start, 308) \
    X(End, 309) \
    X(Step, 310) \
    X(TemperatureRanges, 311) \
    X(OperatingConditions, 312) \
    X(Legend, 313) \
    X(ZoomIn, 314) \
    X(ZoomOut, 315) \
    X(OperatingPoint, 316) \
    X(MechanicalData, 317) \
    X(ElectricalData, 318) \
    X(Lubricant, 319) \
    X(PrintAsFaxForm, 320) \
    X(SubjectToTechnicalChanges, 321) \
    X(PerformanceCurves, 322) \
    X(AirCooled, 330) \
    X(WaterCooled, 331) \
    X(SuctionGasCooled, 332) \
    /* Electrical supply designations */ \
    X(SupplyZ, 400) \
    X(SupplyY, 401) \
    X(SupplyX, 402) \
    X(SupplyW, 403) \
    X(SupplyV, 404) \
    X(SupplyU, 405) \
    X(SupplySpecialVoltage, 406) \
    X(SupplySpeedControlled, 407) \
    X(SupplyE, 408) \
    X(SinglePhase, 411) \
    X(ThreePhase, 412) \
    X(AllTypes, 413) \
    X(SpeedControlled, 414) \
    /* Notes under results and tables */ \
    X(NoteSuctionGas20CWithoutSubcooling, 500) \
    X(PerformanceDataEn12900, 501) \
    X(ValuesForCompoundSet, 502) \
    X(CompoundCompressors, 503) \
    X(Number, 504) \
    X(StandardRatingConditions, 505) \
    X(DischargeGasTemperature, 520) \
    X(DischargeTemperatureCalculated, 521) \
    /* Messages: codes 0 to 18 of BuildMessage */ \
    X(Error, 800) \
    X(Warning, 801) \
    X(NoValueAllocated, 802) \
    X(InvalidValue, 803) \
    X(SeriousError, 804) \
    X(ProgrammeWillBeTerminated, 805) \
    X(FileNotFound, 806) \
    X(ErrorOrUserTermination, 807) \
    X(Value, 808) \
    X(TooMuchData, 809) \
    X(RefrigerantNotDefined, 810) \
    X(OperationLimitsExceeded, 811) \
    X(NoPictureAvailable, 812) \
    X(PleaseContactKryonvel, 813) \
    X(TemperaturesAreDewPoints, 814) \
    X(ContactForProductInformation, 815) \
    X(AutomaticInquiry, 816) \
    X(CompoundNeedsAdditionalCooling, 817) \
    X(CondenserForMaximumFrequency, 818) \
    X(OutsideOperatingLimits, 840) \
    /* Intro screen and personal data prompt */ \
    X(IntroAbout, 900) \
    X(IntroHomepageAddress, 901) \
    X(IntroMailAddress, 902) \
    X(IntroSeparatingHood, 903) \
    X(IntroSeparatingHoodSecondLine, 904) \
    X(IntroScrewCompressors, 905) \
    X(IntroCondensingUnits, 907) \
    X(IntroCondensingUnitsSecondLine, 908) \
    X(IntroHomepage, 909) \
    X(Contact, 910) \
    X(PersonalDataRequest, 911) \
    X(PersonalDataUse, 912) \
    /* Program title */ \
    X(ProgramTitle, 999)
// clang-format on

namespace TextId {

#define KV_TEXT_ID_CONSTANT(name, number) inline constexpr int name = number;
KV_TEXT_IDS(KV_TEXT_ID_CONSTANT)
#undef KV_TEXT_ID_CONSTANT

// The menu caption of product family 1 (separating hood compressor), 2 (screw compressor) or
// 3 (condensing unit); window titles and product captions use it too.
constexpr int familyCaption(int family) {
    return MenuSeparatingHoodCompressor - 1 + family;
}

struct NamedText {
    const char* name;
    int number;
};

// Every named text, in ascending order of number.
#define KV_TEXT_ID_ENTRY(name, number) NamedText{#name, number},
inline constexpr NamedText kNamed[] = {KV_TEXT_IDS(KV_TEXT_ID_ENTRY)};
#undef KV_TEXT_ID_ENTRY

} // namespace TextId
