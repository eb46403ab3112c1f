#include "selection/SeparatingHoodFamily.h"

#include "productdata/CompressorFile.h"
#include "units/TUserParams.h"

LoadOutcome SeparatingHoodFamily::load(const LoadRequest& request,
                                       const SelectionContext& context) {
    m_refrigerant = request.Refrigerant;
    const QString path =
        CompressorFileName(context.DataFolder, SeparatingHoodPrefix, request.Refrigerant);
    auto result = LoadCompressorFile(path, request.SupplyIndex, request.SupplyList, &context.Units,
                                     context.Files);
    m_models = std::move(result.Models);
    return {result.ReadFailed, result.Path};
}

QStringList SeparatingHoodFamily::notes(const QString& refrigerant, int chosen, bool compoundShown,
                                        Language language) const {
    QStringList lines = SelectionFamily::notes(refrigerant, chosen, compoundShown, language);
    const QString arrow = QStringLiteral("-> ");
    if (compoundShown)
        lines << arrow + language.text(TextId::CompoundNeedsAdditionalCooling);
    if (chosen >= 0 && supplyListIndex(chosen) == 11)
        lines << arrow + language.text(TextId::CondenserForMaximumFrequency);
    return lines;
}
