// The grid of the performance page and its calculation, cell by cell as the selection
// evaluates a model.
#include "datasheet/PerformancePage.h"

#include "datasheet/PerformanceUnits.h"
#include "platform/NumberFormat.h"
#include "selection/ModelEvaluation.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"
#include "units/UnitKinds.h"
#include "units/UnitSets.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Rows of a block, from its first row.
enum BlockRow {
    RowTc = 0,
    RowT0,
    RowCapacity,
    RowEvaporatorCapacity,
    RowPower,
    RowCurrent,
    RowMassFlow,
    RowCop,
    RowCondensing, // condensing units: where the balance settles
    RowLimits,     // condensing units: the limits note
};

double value(const RowValues& values, ResultRow row) {
    return values[static_cast<size_t>(row)];
}

// Limits converted to the user's unit may miss the typed whole number by a rounding.
constexpr double kLimitsSlack = 1e-6;

} // namespace

bool PerformancePage::withinLimits(double t0, double tc) const {
    if (!std::isfinite(t0) || !std::isfinite(tc))
        return false;
    const LimitsRectangle r = m_request.limits();
    if (t0 < r.EvapMin - kLimitsSlack || t0 > r.EvapMax + kLimitsSlack ||
        tc < r.CondMin - kLimitsSlack || tc > r.CondMax + kLimitsSlack)
        return false;
    const PerformanceUnits units(m_context.Units);
    return !m_request.Envelope ||
           m_request.Envelope->contains(units.celsius(t0), units.celsius(tc));
}

void PerformancePage::resetGrid() {
    m_grid.clear(2, m_rowsPerBlock);
    const Language l = m_context.Lang;
    const auto plain = [l](int text) { return RemoveChars(l.text(text), QStringLiteral("&:")); };
    QString condensing = m_view.CondensingCaption;
    condensing.chop(1);
    QStringList captions{
        WithUnit(condensing, unitOf(TUserParams::TemperatureIndex)),
        WithUnit(plain(TextId::EvaporatingTemperature), unitOf(TUserParams::TemperatureIndex)),
        WithUnit(plain(TextId::RefrigeratingCapacity), unitOf(TUserParams::CapacityIndex)),
        WithUnit(plain(TextId::EvaporatorCapacity), unitOf(TUserParams::CapacityIndex)),
        WithUnit(plain(TextId::QuantityPowerInput), unitOf(TUserParams::PowerInputIndex)),
        WithUnit(plain(TextId::CurrentInput), QStringLiteral("A")),
        WithUnit(plain(TextId::QuantityMassFlow), unitOf(TUserParams::MassFlowIndex)),
        WithUnit(plain(TextId::Cop), QStringLiteral("-")),
    };
    if (m_request.traits().IsUnit)
        captions << WithUnit(plain(TextId::CondensingTemperature),
                             unitOf(TUserParams::TemperatureIndex))
                 << QString();
    for (int row = 0; row < m_rowsPerBlock; ++row)
        m_grid.setCell(0, row, captions.value(row));
}

void PerformancePage::readCounts(PerformanceRange& t0, PerformanceRange& tc) {
    const QChar sep = m_context.Separator;
    tc = PerformanceRange::read(m_in.TcStart, m_in.TcEnd, m_in.TcStep, sep);
    t0 = PerformanceRange::read(m_in.T0Start, m_in.T0End, m_in.T0Step, sep);
    m_view.Blocks = QString::number(t0.Count) + QStringLiteral(" x ") + QString::number(tc.Count);
}

void PerformancePage::rebuild() {
    resetGrid();
    PerformanceRange t0, tc;
    readCounts(t0, tc);
    if (t0.Count < 1 || tc.Count < 1)
        return;
    const QList<double> columns = tc.values();
    m_grid.setColumnCount(static_cast<int>(columns.size()) + 1);
    for (int j = 0; j < columns.size(); ++j)
        m_grid.setCell(j + 1, 0, format(columns[j], 10));
}

void PerformancePage::calculate() {
    PerformanceRange t0, tc;
    readCounts(t0, tc);
    if (m_grid.columnCount() < 2 || t0.Count < 1 || tc.Count < 1)
        return;
    // The hourglass while the table fills; restored however the calculation ends.
    struct WaitCursor {
        const bool shown = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
        WaitCursor() {
            if (shown)
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
        ~WaitCursor() {
            if (shown)
                QGuiApplication::restoreOverrideCursor();
        }
    } wait;
    m_grid.clearPoints();
    m_blockCaptions.clear();
    for (int row = 0; row < m_rowsPerBlock; ++row)
        m_blockCaptions << m_grid.cell(0, row);
    const QList<double> blocks = t0.values();
    for (int i = 0; i < blocks.size(); ++i)
        fillBlock(i * (m_rowsPerBlock + 1), blocks[i], i);
    if (!m_context.AutoCalc)
        m_conditionsChanged = true;
}

void PerformancePage::fillBlock(int a, double t0Value, int block) {
    m_grid.setRowCount(a + m_rowsPerBlock + 1);
    for (int row = 0; row < m_rowsPerBlock; ++row)
        m_grid.setCell(0, a + row, m_blockCaptions.value(row));

    const QChar sep = m_context.Separator;
    const auto number = [sep](const QString& text, double& value) {
        return NumberFormat::parse(text, value, false, sep) && std::isfinite(value);
    };
    // The temperatures are read back from their texts, as the user would type them: the table
    // then repeats the selection's numbers for the values it shows.
    const QString t0Text = format(t0Value, 10);
    double t0 = t0Value;
    number(t0Text, t0);
    const PerformanceUnits units(m_context.Units);
    TUserParams& u = m_context.Units;
    const bool unit = m_request.traits().IsUnit;
    const CompressorRecord& compressor = m_request.compressor();
    const QString limitText = m_context.Lang.text(TextId::OperationLimitsExceeded);

    for (int c = 1; c < m_grid.columnCount(); ++c) {
        PerformancePoint point;
        point.Block = block;
        point.Column = c;
        point.T0 = t0;
        const QString tcText = m_grid.cell(c, 0);
        double tc = NAN;
        number(tcText, tc);
        point.Tc = tc;
        QStringList texts(m_rowsPerBlock, QStringLiteral("-"));
        texts[RowTc] = tcText;
        texts[RowT0] = t0Text;
        if (unit)
            texts[RowLimits].clear();

        try {
            double suction = 0, evap = 0, liquid = 0, f = 0;
            const bool read = number(m_in.Suction, suction) && number(m_in.EvapSuperheat, evap) &&
                              number(m_in.Liquid, liquid) && number(m_in.Frequency, f) &&
                              std::isfinite(tc);
            const double superheat =
                m_in.SuctionSuperheat ? suction : units.difference(suction, t0);
            const double useful = m_in.EvapPercent ? evap * superheat / 100 : evap;
            const double subcooling = m_in.LiquidSubcooling ? liquid : units.difference(tc, liquid);
            // Compressors need a condensing temperature 2 K above the evaporation; a unit's
            // cooling medium may enter below it, as far as its selection allows.
            const bool apart = unit ? units.celsius(tc) > units.celsius(t0) - 20
                                    : units.difference(tc, t0) >= units.differenceFromKelvin(2);
            if (read && apart && superheat >= 0 && useful >= 0 && subcooling >= 0) {
                DesignPoint d;
                d.T0 = units.celsius(t0);
                d.Tc = units.celsius(tc);
                d.Superheat = units.differenceToKelvin(superheat);
                d.Useful = units.differenceToKelvin(useful);
                d.Subcooling = units.differenceToKelvin(subcooling);
                d.Frequency = f;
                RowValues values;
                values.fill(NAN);
                if (unit) {
                    const SelectionContext context{u, m_context.Properties, QString(),
                                                   m_context.Lang, sep};
                    EvaluateCondensingUnit(*m_request.Unit, m_request.RefrigerantName, d, context,
                                           values);
                } else {
                    EvaluateCompressor(compressor, m_request.SupplyIndex, m_request.RefrigerantName,
                                       d, m_context.Properties, values,
                                       {.Capacity20 = false,
                                        .Discharge = m_request.traits().HasDischargeTemperature});
                }
                const auto shown = [&](ResultRow row, int parameter, int baseUnit, int digits,
                                       int textRow, double& out) {
                    double v = value(values, row);
                    if (!(v > 0) || !std::isfinite(v))
                        return;
                    if (parameter >= 0)
                        v = units.toUser(parameter, baseUnit, v);
                    out = v;
                    // Whole numbers stay whole (12345 W, not 1.235E4 W).
                    const int whole = v >= 1 ? static_cast<int>(std::floor(std::log10(v))) + 1 : 1;
                    texts[textRow] = format(v, std::max(digits, whole));
                };
                const int capacity = TUserParams::CapacityIndex;
                const int power = TUserParams::PowerInputIndex;
                shown(ResultRow::Capacity, capacity, KindUnit::Watt, 4, RowCapacity,
                      point.Capacity);
                shown(ResultRow::EvaporatorCapacity, capacity, KindUnit::Watt, 4,
                      RowEvaporatorCapacity, point.EvaporatorCapacity);
                shown(ResultRow::PowerInput, power, KindUnit::Watt, 4, RowPower, point.PowerInput);
                shown(ResultRow::Current, -1, 0, 3, RowCurrent, point.Current);
                shown(ResultRow::MassFlow, TUserParams::MassFlowIndex, KindUnit::KgPerSecond, 4,
                      RowMassFlow, point.MassFlow);
                shown(ResultRow::COP, -1, 0, 3, RowCop, point.COP);
                const double discharge = value(values, ResultRow::DischargeTemperature);
                if (std::isfinite(discharge))
                    point.DischargeTemperature =
                        units.toUser(TUserParams::TemperatureIndex, KindUnit::Celsius, discharge);
                const double balance = value(values, ResultRow::CondensingTemperature);
                if (unit && value(values, ResultRow::COP) > 0 && std::isfinite(balance)) {
                    point.CondensingTemperature =
                        units.toUser(TUserParams::TemperatureIndex, KindUnit::Celsius, balance);
                    texts[RowCondensing] = format(point.CondensingTemperature, 4);
                    if (point.CondensingTemperature > compressor.CondTempMaxItem.Value + 1)
                        texts[RowLimits] = limitText;
                }
            }
        } catch (const std::exception&) {
            // This column keeps its dashes; the others go on.
        }

        for (int row = a > 0 ? 0 : 1; row < m_rowsPerBlock; ++row)
            m_grid.setCell(c, a + row, texts[row]);
        // A unit's point lies where its balance settles; without one only the evaporation counts.
        if (unit && !std::isfinite(point.CondensingTemperature)) {
            const LimitsRectangle r = m_request.limits();
            point.WithinLimits = t0 >= r.EvapMin - kLimitsSlack && t0 <= r.EvapMax + kLimitsSlack;
        } else {
            point.WithinLimits = withinLimits(t0, unit ? point.CondensingTemperature : tc);
        }
        if (!point.WithinLimits) {
            // The values are still shown; the limit note of a unit keeps its own colour.
            const int last = unit ? RowCondensing : RowCop;
            for (int row = RowT0; row <= last; ++row)
                m_grid.markOutside(c, a + row);
        }
        point.Cells = texts;
        m_grid.addPoint(std::move(point));
        m_tableFilled = true;
    }
}
