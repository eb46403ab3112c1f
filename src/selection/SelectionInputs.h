#pragma once

#include <QString>

// The inputs of a selection window as the user typed them: texts in the user's units, the
// indexes of the lists and radio groups. The window and the command-line tool fill it alike.
struct SelectionInputs {
    QString Refrigerant;                    // text of the refrigerant entry
    int SelectionMode = 1;                  // 0 by required capacity, 1 by model
    QString RequiredCapacity = "10";        // edRefCap
    int ModelIndex = -1;                    // chosen entry of the model list, -1 none
    int SupplyIndex = 0;                    // entry of the supply list
    QString Frequency = "50";               // edFrequency
    bool FrequencyFixed = false;            // chbFrequency checked
    bool FrequencyCheckVisible = false;     // chbFrequency shown (speed-controlled supply)
    QString EvaporatingTemperature = "-10"; // edt0
    int SuctionMode = 0;                    // 0 suction gas temperature, 1 suction gas superheat
    QString Suction = "20";                 // edtV1
    QString UsefulSuperheat = "7";          // edDt0
    QString CondensingTemperature = "30";   // edtC (condensing units: cooling medium inlet)
    int LiquidMode = 1;                     // 0 liquid temperature, 1 liquid subcooling
    QString Liquid = "0";                   // edtEx1
    bool Compound = true;                   // the program switch for compound sets
    int CompoundCount = 2;                  // seVNumber
};

// Supply list entries 2 and 11 are speed controlled.
inline bool isSpeedControlled(int supplyIndex) {
    return supplyIndex == 2 || supplyIndex == 11;
}
