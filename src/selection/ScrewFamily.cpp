#include "selection/ScrewFamily.h"

#include "productdata/CompressorFile.h"
#include "productdata/DataFileCache.h"
#include "productdata/RecordFile.h"

#include <QFile>

#include <cmath>

namespace {

// A screw compressor takes the supply entry of the chosen supply's text, or else the one of its
// frequency.
int matchScrewSupply(const CompressorRecord& record, const QString& supplyText, double frequency) {
    const auto normal = [](QString s) { return s.remove(QLatin1Char(' ')).toUpper(); };
    const QString wanted = normal(supplyText);
    for (int e = 0; e < static_cast<int>(record.Supplies.size()); ++e) {
        if (normal(record.Supplies[e].SupplyText.Text) == wanted)
            return e;
    }
    for (int e = 0; e < static_cast<int>(record.Supplies.size()); ++e) {
        if (std::fabs(record.Supplies[e].SupplyFrequency.Value - frequency) < 1)
            return e;
    }
    return -1;
}

} // namespace

LoadOutcome ScrewFamily::load(const LoadRequest& request, const SelectionContext& context) {
    m_refrigerant = request.Refrigerant;
    m_models.clear();
    LoadOutcome outcome;
    const QString path = CompressorFileName(
        context.DataFolder, request.Economiser ? QStringLiteral("SCE") : ScrewPrefix,
        request.Refrigerant);
    if (!std::isfinite(request.FrequencyHz))
        return outcome;
    const double f = std::round(request.FrequencyHz);
    QList<CompressorRecord> records;
    if (!path.isEmpty() && QFile::exists(path) &&
        !ReadCompressorRecords(path, records, context.Files)) {
        outcome.ReadFailed = true;
        outcome.FailedPath = path;
    }
    const QString supplyText = request.SupplyList.value(request.SupplyIndex);
    for (auto& r : records) {
        const int entry = matchScrewSupply(r, supplyText, f);
        if (entry >= 0)
            m_models.append(LoadedModel{std::move(r), {QLatin1Char(' '), 0, entry}, true});
    }
    RecordFile::stableSortBy(
        m_models, [](const LoadedModel& m) { return m.Record.Displacement50Item.Value; });
    for (auto& m : m_models)
        ConvertModelUnits(m.Record, context.Units);
    return outcome;
}

void ScrewFamily::evaluate(int index, const DesignPoint& point, const SelectionContext& context,
                           RowValues& values) {
    CompressorFamily::evaluate(index, point, context, values);
    // The heat to reject is the capacity plus the shaft power, both in watts.
    const double q = values[static_cast<size_t>(ResultRow::Capacity)];
    const double power = values[static_cast<size_t>(ResultRow::PowerInput)];
    values[static_cast<size_t>(ResultRow::CondenserCapacity)] =
        q > 0 && power > 0 ? q + power : -1.0;
}
