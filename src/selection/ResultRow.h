#pragma once

#include <QString>

// What a row of the result table shows. Each product family has its own order of rows (see
// SelectionFamily::rows); code asks for a row by what it shows, never by its number.
enum class ResultRow {
    Model,                 // the column heads: model names
    Capacity,              // refrigerating capacity
    Capacity20,            // capacity at 20 °C suction gas temperature, no subcooling (*)
    EvaporatorCapacity,    // capacity the evaporator uses (useful superheat only)
    PowerInput,            // shaft or electrical power input
    CondenserCapacity,     // heat rejected (screw compressors: capacity plus power input)
    Frequency,             // operating frequency
    Current,               // current input
    MassFlow,              // refrigerant mass flow
    COP,                   // coefficient of performance
    CondensingTemperature, // condensing units: the balance temperature
    DischargeTemperature,  // gas leaving the compressor, from its energy balance
};

inline constexpr int kResultRowCount = static_cast<int>(ResultRow::DischargeTemperature) + 1;

// The rows that show a temperature (converted like one, negative values included).
inline bool isTemperatureRow(ResultRow row) {
    return row == ResultRow::CondensingTemperature || row == ResultRow::DischargeTemperature;
}

// The key of a row in the command line's JSON output ("capacity", "capacity_20", ...); empty for
// the model row.
QString resultRowKey(ResultRow row);
