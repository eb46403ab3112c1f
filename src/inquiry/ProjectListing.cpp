#include "inquiry/ProjectListing.h"

#include "project/ProjectRecord.h"
#include "project/TCustomerSettings.h"
#include "selection/FamilyTraitsOf.h"

namespace {

constexpr int ProductItem = 9;
constexpr int SuctionSuperheatItem = 20;
constexpr int LiquidSubcoolingItem = 24;
constexpr int AmbientTempItem = 25;

bool listed(const TCustomerSettings& settings, int item) {
    if (item == SuctionSuperheatItem || item == LiquidSubcoolingItem)
        return false;
    if (item == AmbientTempItem) {
        const FamilyTraits* traits = traitsOfNumber(settings.Record().ProductFamily);
        if (!traits || !traits->IsUnit)
            return false;
    }
    return !settings.ItemCaption(item).isEmpty() && !settings.ItemText(item).isEmpty();
}

} // namespace

QList<ProjectListingRow> ProjectListingRows(const TCustomerSettings& settings) {
    QList<ProjectListingRow> rows;
    for (int item = 0; item < ProjectRecord::ItemCount; ++item) {
        // The separator stands between two blocks only; a project without subject and customer
        // starts with its product block.
        if (item == ProductItem && !rows.isEmpty())
            rows.append(ProjectListingRow{});
        if (!listed(settings, item))
            continue;
        const bool flush = item == 0 || item == 1 || item == ProductItem;
        const QString indent = flush ? QString() : QStringLiteral("   ");
        rows.append({item, indent + settings.ItemCaption(item), settings.ItemText(item)});
    }
    return rows;
}
