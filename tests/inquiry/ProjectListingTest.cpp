// The rows of the project dialog's list.
#include "inquiry/ProjectListing.h"

#include "TestConfig.h"
#include "platform/NumberFormat.h"
#include "project/TCustomerSettings.h"
#include "support/QtPrinters.h"
#include "texts/Language.h"
#include "units/UnitSets.h"

#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const ProjectListingRow& row, std::ostream* os) {
    *os << row.item << " '" << row.caption.toStdString() << "' '" << row.value.toStdString() << "'";
}

namespace {

class ProjectListingTest : public ::testing::Test {
protected:
    ProjectListingTest() { SetSIUnits(units, QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx")); }

    static ProjectListingRow row(int item, const char* caption, const char* value) {
        return {item, QString::fromUtf8(caption), QString::fromUtf8(value)};
    }
    // The rows of a new compressor project, in SI units.
    static QList<ProjectListingRow> newCompressorRows() {
        return {row(11, "   Kältemittel:", "R134a"),
                row(13, "   Stück:", "0"),
                row(16, "   Kälteleistung:", "10 kW"),
                row(17, "   Betriebsfrequenz:", "50.00"),
                row(18, "   Verdampfungstemperatur:", "-10.00 °C"),
                row(19, "   Sauggastemperatur:", "20.00 °C"),
                row(21, "   Verdampferüberhitzung:", "7.00 K"),
                row(22, "   Verflüssigungstemperatur:", "35.00 °C"),
                row(23, "   Flüssigkeitstemperatur:", "35.00 °C")};
    }

    std::unique_ptr<TUserParams> units;
};

} // namespace

// No subject, customer, product, model or supply rows, no superheat, subcooling or ambient
// temperature, and no separator before the product block when nothing stands above it.
TEST_F(ProjectListingTest, NewCompressorProjectListsItsDesignConditions) {
    for (int family : {1, 2}) {
        TCustomerSettings settings(units.get(), Language::German());
        settings.Record().ProductFamily = family;
        EXPECT_EQ(ProjectListingRows(settings), newCompressorRows()) << "family " << family;
    }
}

TEST_F(ProjectListingTest, CondensingUnitsAddTheAmbientTemperature) {
    TCustomerSettings settings(units.get(), Language::German());
    settings.Record().ProductFamily = 3;
    settings.SetAmbientTemp(32.0);
    QList<ProjectListingRow> expected = newCompressorRows();
    expected.append(row(25, "   Umgebungstemperatur:", "32.00 °C"));
    EXPECT_EQ(ProjectListingRows(settings), expected);
}

TEST_F(ProjectListingTest, CustomerBlockIsSeparatedAndOnlySomeCaptionsAreFlush) {
    TCustomerSettings settings(units.get(), Language::German());
    ProjectRecord& r = settings.Record();
    r.Subject = QStringLiteral("Angebot 12");
    r.Customer.name = QStringLiteral("Meier");
    r.Customer.address2 = QStringLiteral("Hof 2");
    r.Customer.email = QStringLiteral("m@example.com");
    r.Product = QStringLiteral("Trennhaubenkompressor:");
    r.Model = QStringLiteral("KH-12");
    r.Supply = QStringLiteral("400V-3-50Hz");
    const QList<ProjectListingRow> rows = ProjectListingRows(settings);
    const QList<ProjectListingRow> head = {row(0, "Betreff:", "Angebot 12"),
                                           row(1, "Kunde:", "Meier"),
                                           row(4, "    ", "Hof 2"),
                                           row(8, "   E-Mail:", "m@example.com"),
                                           ProjectListingRow{},
                                           row(9, "Produkt:", "Trennhaubenkompressor:"),
                                           row(10, "   Typ:", "KH-12"),
                                           row(11, "   Kältemittel:", "R134a"),
                                           row(12, "   Stromart:", "400V-3-50Hz")};
    ASSERT_GE(rows.size(), head.size());
    EXPECT_EQ(rows.mid(0, head.size()), head);
    EXPECT_EQ(rows.size(), head.size() + newCompressorRows().size() - 1);
}

TEST_F(ProjectListingTest, ItemsWithoutCaptionAreNotListed) {
    TCustomerSettings settings(units.get(), Language::German());
    settings.SetItemCaption(11, QString());
    settings.SetItemCaption(13, QString());
    const QList<ProjectListingRow> rows = ProjectListingRows(settings);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.front().item, 16);
}
