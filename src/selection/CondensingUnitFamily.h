#pragma once

#include "productdata/CondensingUnitFile.h"
#include "selection/SelectionFamily.h"

// Condensing units: data files "CU<refrigerant>" with their compressors, air- or water-cooled;
// nine result rows ending with the condensing temperature the condenser balance finds.
class CondensingUnitFamily : public SelectionFamily {
public:
    static constexpr FamilyTraits Traits{.Family = ProductFamily::CondensingUnit,
                                         .BuiltInName = "Verflüssigungssatz",
                                         .ProductText = 12,
                                         .IsUnit = true,
                                         .HasLiquidInput = false};
    const FamilyTraits& traits() const override { return Traits; }
    const QList<ResultRow>& rows() const override;
    int modelRowText() const override { return TextId::MenuCondensingUnit; }

    LoadOutcome load(const LoadRequest& request, const SelectionContext& context) override;
    int modelCount() const override { return static_cast<int>(m_units.size()); }
    QString modelName(int index) const override;
    const CompressorRecord& compressor(int index) const override;
    int supplyListIndex(int index) const override;
    int supplyEntryIndex(int index) const override;
    bool limitsOk(int index) const override;
    bool checkLimits(int index, double t0, double tc) override;
    void resetLimits() override;
    LimitTexts limitTexts(int index, const QString& unit, const QString& t0Caption,
                          const QString& tcCaption, QChar separator) const override;
    void convertUnits(TUserParams& units) override;
    void evaluate(int index, const DesignPoint& point, const SelectionContext& context,
                  RowValues& values) override;

    // The cooling medium may enter up to 20 K below the evaporating temperature.
    bool condensingTooLow(double t0, double tc) const override { return tc <= t0 - 20; }
    int condensingCaption() const override {
        return m_coolingMedium == 1 ? TextId::WaterInletTemperature : TextId::AmbientTemperature;
    }
    QStringList notes(const QString& refrigerant, int chosen, bool compoundShown,
                      Language language) const override;

    const TVC1& unit(int index) const { return m_units[index]; }

private:
    bool valid(int index) const { return index >= 0 && index < modelCount(); }

    QString m_refrigerant;
    QList<TVC1> m_units;
    int m_coolingMedium = 0;
};
