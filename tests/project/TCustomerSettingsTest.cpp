#include "project/TCustomerSettings.h"

#include "TestConfig.h"
#include "platform/DelphiDateTime.h"
#include "platform/NumberFormat.h"
#include "project/ProjectFile.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "texts/Language.h"
#include "units/UnitSets.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString shippedUnitsFile = QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx");

class TCustomerSettingsTest : public ::testing::Test {
protected:
    TUserParams* si() {
        SetSIUnits(units, shippedUnitsFile);
        return units.get();
    }
    TUserParams* imperial() {
        SetImperialUnits(units, shippedUnitsFile);
        return units.get();
    }

    std::unique_ptr<TUserParams> units;
};

} // namespace

TEST_F(TCustomerSettingsTest, FahrenheitIsStoredInCelsiusAndReadBack) {
    TCustomerSettings settings(imperial(), Language::German());
    settings.SetEvapTemp(14.0);
    EXPECT_NEAR(settings.Record().EvapTemp, -10.0, 1e-12);
    EXPECT_NEAR(settings.EvapTemp(), 14.0, 1e-12);

    // The stored value is what a window with other units sees after the file round trip.
    kvtest::TempDir dir;
    const QString path = QString::fromStdString(dir.file("F.pfr").string());
    ASSERT_TRUE(WriteProjectFile(path, settings.Record()));
    TCustomerSettings reopened(si(), Language::German());
    ASSERT_TRUE(ReadProjectFile(path, reopened));
    EXPECT_NEAR(reopened.EvapTemp(), -10.0, 1e-12);
}

// Each quantity is stored in its own fixed unit and shown in the user's unit of its parameter.
TEST_F(TCustomerSettingsTest, AccessorsConvertBetweenFixedAndUserUnits) {
    TCustomerSettings settings(imperial(), Language::German());
    const ProjectRecord& r = settings.Record();
    EXPECT_NEAR(settings.DesignCapacity(), 10000.0 * 3.6 / 1.05505585262, 1e-6) << "Btu/h";
    EXPECT_NEAR(settings.OperatingFrequency(), 50.0, 1e-12);
    EXPECT_NEAR(settings.CondTemp(), 95.0, 1e-9);
    EXPECT_NEAR(settings.SuctionGasTemp(), 68.0, 1e-9);
    EXPECT_NEAR(settings.LiquidTemp(), 95.0, 1e-9);
    EXPECT_NEAR(settings.EvapSuperheat(), 12.6, 1e-9) << "7 K in °F";
    EXPECT_NEAR(settings.AmbientTemp(), 32.0, 1e-9);
    EXPECT_NEAR(settings.SuctionSuperheat(), 54.0, 1e-9);
    EXPECT_NEAR(settings.LiquidSubcooling(), 0.0, 1e-9);

    settings.SetDesignCapacity(12000.0);
    EXPECT_NEAR(r.DesignCapacity, 12000.0 * 1.05505585262 / 3600.0, 1e-12) << "kW";
    settings.SetEvapSuperheat(9.0);
    EXPECT_NEAR(r.EvapSuperheat, 5.0, 1e-12) << "K";
    settings.SetCondTemp(104.0);
    settings.SetSuctionGasTemp(50.0);
    settings.SetLiquidTemp(86.0);
    settings.SetAmbientTemp(-4.0);
    settings.SetOperatingFrequency(60.0);
    EXPECT_NEAR(r.CondTemp, 40.0, 1e-12);
    EXPECT_NEAR(r.SuctionGasTemp, 10.0, 1e-12);
    EXPECT_NEAR(r.LiquidTemp, 30.0, 1e-12);
    EXPECT_NEAR(r.AmbientTemp, -20.0, 1e-12);
    EXPECT_NEAR(r.OperatingFrequency, 60.0, 1e-12);

    settings.SetUnits(si());
    EXPECT_NEAR(settings.DesignCapacity(), 12000.0 * 1.05505585262 / 3600.0, 1e-12) << "kW";
    EXPECT_NEAR(settings.LiquidSubcooling(), 10.0, 1e-12);
}

TEST_F(TCustomerSettingsTest, WithoutUnitsValuesPassThrough) {
    TCustomerSettings settings(nullptr, Language::German());
    EXPECT_EQ(settings.DesignCapacity(), 10.0);
    settings.SetEvapTemp(14.0);
    settings.SetDesignCapacity(3.5);
    EXPECT_EQ(settings.Record().EvapTemp, 14.0);
    EXPECT_EQ(settings.Record().DesignCapacity, 3.5);
    EXPECT_EQ(settings.ItemText(16), QStringLiteral("3.5"));
    EXPECT_EQ(settings.ItemText(18), QStringLiteral("14.00"));
}

TEST_F(TCustomerSettingsTest, NewObjectIsCreatedNowWithCaptionsOfTheLanguage) {
    const double before = DelphiDateTime::now();
    TCustomerSettings german(nullptr, Language::German());
    EXPECT_GE(german.Record().Created, before);
    EXPECT_LE(german.Record().Created, DelphiDateTime::now());
    EXPECT_EQ(german.Record().ProjectFlag, 1);

    EXPECT_EQ(german.ItemCaption(0), QStringLiteral("Betreff:"));
    EXPECT_EQ(german.ItemCaption(1), QStringLiteral("Kunde:"));
    EXPECT_EQ(german.ItemCaption(4), QStringLiteral(" "));
    EXPECT_EQ(german.ItemCaption(5), QStringLiteral(" "));
    EXPECT_EQ(german.ItemCaption(14), QString());
    EXPECT_EQ(german.ItemCaption(15), QString());
    // "&" and ":" of the menu texts are gone, one ":" ends each caption.
    EXPECT_EQ(german.ItemCaption(24), QStringLiteral("Flüssigkeitsunterkühlung:"));
    for (int i = 0; i < 26; ++i) {
        EXPECT_FALSE(german.ItemCaption(i).contains(QLatin1Char('&'))) << i;
        EXPECT_LE(german.ItemCaption(i).size(), 50) << i;
        EXPECT_LE(german.ItemCaption(i).count(QLatin1Char(':')), 1) << i;
    }

    TCustomerSettings english(nullptr, Language::English());
    EXPECT_EQ(english.ItemCaption(0), QStringLiteral("Subject:"));
    EXPECT_EQ(english.ItemCaption(24), QStringLiteral("Liquid subcooling:"));
    // Captions belong to the project: a later change of language leaves them.
    EXPECT_EQ(german.ItemCaption(0), QStringLiteral("Betreff:"));
}

TEST_F(TCustomerSettingsTest, ItemCaptionsAreCutAndOutOfRangeItemsIgnored) {
    TCustomerSettings settings(nullptr, Language::German());
    const QString sixty = QString(50, QLatin1Char('a')) + QString(10, QLatin1Char('b'));
    settings.SetItemCaption(3, sixty);
    EXPECT_EQ(settings.ItemCaption(3), QString(50, QLatin1Char('a')));

    const ProjectRecord before = settings.Record();
    settings.SetItemCaption(26, QStringLiteral("x"));
    settings.SetItemCaption(-1, QStringLiteral("x"));
    EXPECT_EQ(settings.Record(), before);
    EXPECT_EQ(settings.ItemCaption(26), QString());
    EXPECT_EQ(settings.ItemCaption(-1), QString());
}

TEST_F(TCustomerSettingsTest, ItemTextsOfANewProjectInSIUnits) {
    TCustomerSettings settings(si(), Language::German());
    ProjectRecord& r = settings.Record();
    r.Subject = QStringLiteral("S");
    const char* customer[] = {"name", "company", "a1", "a2", "a3", "phone", "fax", "mail"};
    for (int i = 0; i < 8; ++i)
        r.Customer.field(i) = QString::fromLatin1(customer[i]);
    r.Product = QStringLiteral("P:");
    r.Model = QStringLiteral("M");
    r.Supply = QStringLiteral("400V");
    r.Pieces = 3;

    const struct {
        int item;
        const char* text;
    } expected[] = {
        {0, "S"},        {1, "name"},    {2, "company"},   {3, "a1"},         {4, "a2"},
        {5, "a3"},       {6, "phone"},   {7, "fax"},       {8, "mail"},       {9, "P:"},
        {10, "M"},       {11, "R134a"},  {12, "400V"},     {13, "3"},         {14, ""},
        {15, ""},        {16, "10 kW"},  {17, "50.00"},    {18, "-10.00 °C"}, {19, "20.00 °C"},
        {20, "30.00 K"}, {21, "7.00 K"}, {22, "35.00 °C"}, {23, "35.00 °C"},  {24, "0.00 K"},
        {25, "0.00 °C"}, {26, ""},       {-1, ""},
    };
    for (const auto& e : expected)
        EXPECT_EQ(settings.ItemText(e.item), QString::fromUtf8(e.text)) << "item " << e.item;
}

TEST_F(TCustomerSettingsTest, ItemTextsFollowTheUserUnits) {
    TCustomerSettings settings(imperial(), Language::German());
    EXPECT_EQ(settings.ItemText(16), QStringLiteral("34120 Btu/h"))
        << "34121.4 to four significant digits, no exponent";
    EXPECT_EQ(settings.ItemText(18), QStringLiteral("14.00 °F"));
    EXPECT_EQ(settings.ItemText(20), QStringLiteral("54.00 °F"));
    EXPECT_EQ(settings.ItemText(21), QStringLiteral("12.60 °F"));
    settings.Record().DesignCapacity = 1e6;
    EXPECT_EQ(settings.ItemText(16), QStringLiteral("3412000000 Btu/h"));
}
