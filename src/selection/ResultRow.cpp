#include "selection/ResultRow.h"

QString resultRowKey(ResultRow row) {
    switch (row) {
    case ResultRow::Model:
        return {};
    case ResultRow::Capacity:
        return QStringLiteral("capacity");
    case ResultRow::Capacity20:
        return QStringLiteral("capacity_20");
    case ResultRow::EvaporatorCapacity:
        return QStringLiteral("evaporator_capacity");
    case ResultRow::PowerInput:
        return QStringLiteral("power_input");
    case ResultRow::CondenserCapacity:
        return QStringLiteral("condenser_capacity");
    case ResultRow::Frequency:
        return QStringLiteral("frequency");
    case ResultRow::Current:
        return QStringLiteral("current");
    case ResultRow::MassFlow:
        return QStringLiteral("mass_flow");
    case ResultRow::COP:
        return QStringLiteral("cop");
    case ResultRow::CondensingTemperature:
        return QStringLiteral("condensing_temperature");
    case ResultRow::DischargeTemperature:
        return QStringLiteral("discharge_temperature");
    }
    return {};
}
