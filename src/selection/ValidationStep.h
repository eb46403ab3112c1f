#pragma once

// The checks of the selection inputs, in the order they run; the values are the step numbers
// of the validation, which is why 7 to 9 are missing. A failed step adds one message line.
enum class ValidationStep {
    NoModels = 0,               // no model for the refrigerant and supply
    EvaporatingMissing = 1,     // evaporating temperature is not a number
    CondensingMissing = 2,      // condensing (or ambient, water inlet) temperature
    SuctionMissing = 3,         // suction gas temperature or superheat
    UsefulSuperheatMissing = 4, // evaporator superheat
    LiquidMissing = 5,          // liquid temperature or subcooling
    FrequencyMissing = 6,       // operating frequency
    EvaporatingTooHigh = 10,    // above the highest temperature of the refrigerant
    EvaporatingTooLow = 11,     // below the lowest temperature of the refrigerant
    CondensingTooHigh = 12,     // above the highest temperature of the refrigerant
    CondensingTooLow = 13,      // below the lowest temperature of the refrigerant
    CondensingNotAbove = 14,    // condensing not far enough above evaporating
    SuctionSuperheatNegative = 15,
    UsefulSuperheatNegative = 16,
    SuperheatShareInvalid = 17, // the evaporator's share of the suction superheat
    SubcoolingNegative = 18,
    LiquidBelowEvaporating = 19,
    FrequencyBelowRange = 20,   // below the chosen model's lowest frequency
    FrequencyAboveRange = 21,   // above the chosen model's highest frequency
    RefrigerantNotDefined = 30, // the property library does not know the refrigerant
};
