#pragma once

#include "productdata/LoadedModel.h"
#include "selection/SelectionFamily.h"

// What the two compressor families share: a list of loaded compressor records, their result rows
// and the evaluation of one compressor at the design point.
class CompressorFamily : public SelectionFamily {
public:
    const QList<ResultRow>& rows() const override;
    int modelRowText() const override { return TextId::CompressorType; }

    int modelCount() const override { return static_cast<int>(m_models.size()); }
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

protected:
    bool valid(int index) const { return index >= 0 && index < modelCount(); }

    QString m_refrigerant;
    QList<LoadedModel> m_models;
};
