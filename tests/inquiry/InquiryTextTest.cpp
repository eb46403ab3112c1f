// The inquiry without its window: the fields a selection opens it with, the mail body, the unit
// labels and what Save stores into the project record.
#include "inquiry/InquiryText.h"
#include "inquiry/InquiryFields.h"
#include "inquiry/InquiryLetter.h"

#include "../selection/SnapshotSamples.h"
#include "TestConfig.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "selection/ProjectMapping.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "units/UnitSets.h"

#include <QtEndian>

#include <cmath>

#include <gtest/gtest.h>
#include <memory>

namespace {

const QString UnitsFile = QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx");

class InquiryTextTest : public ::testing::Test {
protected:
    InquiryTextTest() { SetSIUnits(units, UnitsFile); }

    // The project a window stores before it opens the inquiry.
    std::unique_ptr<TCustomerSettings> projectOf(const SelectionSnapshot& s) {
        auto project = std::make_unique<TCustomerSettings>(units.get(), s.Lang);
        ProjectSelection selection;
        selection.Family = s.Family;
        selection.Inputs = s.Inputs;
        selection.Model = s.Selected.Model;
        selection.Supply = s.SupplyText;
        selection.Capacity = s.Selected.text(1);
        selection.Frequency = QStringLiteral("50");
        StoreSelection(*project, selection, s.Lang, s.Separator);
        return project;
    }

    static PersonalData sender() {
        PersonalData p;
        p.name = QStringLiteral("Ann Berg");
        p.company = QStringLiteral("Berg Kälte");
        p.postLines = {QStringLiteral("Hafen 1"), QString(), QStringLiteral("79100 Frosthausen")};
        p.phone = QStringLiteral("0761 1");
        p.email = QStringLiteral("ann@berg.example");
        return p;
    }

    std::unique_ptr<TUserParams> units;
};

TEST_F(InquiryTextTest, FieldsOfASelectedModelCarryModelConditionsAndSupply) {
    SelectionSnapshot s = kvtest::sampleSnapshot(ProductFamily::SeparatingHood, Language::German());
    s.ModelSupplyText = QStringLiteral("y: 400/690v 50 hz");
    const auto project = projectOf(s);
    const InquiryFields f = InitialInquiryFields(InquirySourceOf(s, false), project.get(),
                                                 units.get(), Language::German(), s.Separator);
    EXPECT_EQ(f.subject, QStringLiteral("Anfrage"));
    EXPECT_EQ(f.product, QStringLiteral("Trennhaubenkompressor"));
    EXPECT_EQ(f.model, QStringLiteral("KV 4-25.2Y"));
    EXPECT_EQ(f.pieces, QStringLiteral("1"));
    EXPECT_EQ(f.refrigerant, QStringLiteral("R404A"));
    // Selection by capacity asks for the required capacity.
    EXPECT_EQ(f.capacity, QStringLiteral("10"));
    EXPECT_EQ(f.evaporating, QStringLiteral("-10"));
    EXPECT_EQ(f.condensing, QStringLiteral("40"));
    EXPECT_EQ(f.suction, QStringLiteral("20"));
    EXPECT_EQ(f.liquid, QStringLiteral("40"));
    EXPECT_EQ(f.frequency, QStringLiteral("50,0"));
    EXPECT_EQ(f.supply, QStringLiteral("Y: 400/690V 50 Hz")) << "the model's supply, any case";
    EXPECT_EQ(f.capacityUnit, QStringLiteral("kW"));
    EXPECT_EQ(f.evaporatingUnit, QStringLiteral("°C"));
    EXPECT_EQ(f.frequencyUnit, QStringLiteral("Hz"));
    EXPECT_TRUE(f.comment.isEmpty());

    // Without any model the comment asks for the product; the capacity is the one required.
    SelectionSnapshot empty = s;
    empty.Selected = empty.Marked = empty.FirstShown = SnapshotColumn();
    const InquiryFields none =
        InitialInquiryFields(InquirySourceOf(empty, true), projectOf(empty).get(), units.get(),
                             Language::English(), '.');
    EXPECT_EQ(none.comment, QStringList{"Please contact KRYONVEL for product information."});
    EXPECT_TRUE(none.commentIsNotice);
    EXPECT_EQ(none.capacity, QStringLiteral("10"));
}

// Guards against offering the window's general supply entries ("50Hz (alle Typen)", "-") or
// shifting the screw compressors' choice: the inquiry offers the entries that name one supply.
TEST_F(InquiryTextTest, InquiryOffersTheSuppliesOfTheFamilyAndChoosesTheModels) {
    struct Case {
        ProductFamily family;
        int supplyIndex; // the window's supply list entry
        QString firstOffered;
        int offered;
        QString chosen;
    };
    const Case cases[] = {
        {ProductFamily::SeparatingHood, 0, "Z: 230/400V 50 Hz", 9, "Y: 400/690V 50 Hz"},
        {ProductFamily::CondensingUnit, 1, "Z: 230/400V 50 Hz", 9, "Y: 400/690V 50 Hz"},
        {ProductFamily::Screw, 1, "380-420V /3/ 50Hz", 2, "440-480V /3/ 60Hz"},
    };
    for (const Case& c : cases) {
        SelectionSnapshot s = kvtest::sampleSnapshot(c.family, Language::German());
        s.Inputs.SupplyIndex = c.supplyIndex;
        const InquirySource source = InquirySourceOf(s, false);
        ASSERT_EQ(source.supplies.size(), c.offered) << int(c.family);
        EXPECT_EQ(source.supplies.first(), c.firstOffered);
        const InquiryFields f =
            InitialInquiryFields(source, nullptr, units.get(), Language::German(), s.Separator);
        EXPECT_EQ(f.supply, c.chosen) << int(c.family);
    }
}

TEST_F(InquiryTextTest, CondensingUnitsShowTheBalanceTemperatureAndTheAmbient) {
    const SelectionSnapshot s =
        kvtest::sampleSnapshot(ProductFamily::CondensingUnit, Language::German());
    const auto project = projectOf(s);
    const InquiryFields f = InitialInquiryFields(InquirySourceOf(s, false), project.get(),
                                                 units.get(), Language::German(), s.Separator);
    EXPECT_EQ(f.condensing, QStringLiteral("45,3"));
    EXPECT_EQ(f.liquid, QStringLiteral("32"));
    EXPECT_EQ(f.liquidCaption, QStringLiteral("Umgebungstemperatur:"));
}

TEST_F(InquiryTextTest, UnitLabelsShowTheBaseValueBesideAnyOtherUnit) {
    std::unique_ptr<TUserParams> imperial;
    SetImperialUnits(imperial, UnitsFile);
    const int temperature = TUserParams::TemperatureIndex;
    EXPECT_EQ(InquiryText::unitLabel(units.get(), temperature, "-10", '.'), QStringLiteral("°C"));
    EXPECT_EQ(InquiryText::unitLabel(imperial.get(), temperature, "14", '.'),
              QStringLiteral("°F (-10 °C)"));
    EXPECT_EQ(InquiryText::unitLabel(imperial.get(), temperature, "warm", '.'),
              QStringLiteral("°F"));
    EXPECT_EQ(InquiryText::unitLabel(nullptr, temperature, "14", '.'), QString());
}

TEST_F(InquiryTextTest, BodyListsSenderInquiryAndComment) {
    InquiryFields f;
    f.subject = QStringLiteral("Anfrage");
    f.product = QStringLiteral("Trennhaubenkompressor");
    f.model = QStringLiteral("KV 4-25.2Y");
    f.pieces = QStringLiteral("2");
    f.refrigerant = QStringLiteral("R404A");
    f.capacity = QStringLiteral("12.5");
    f.capacityUnit = QStringLiteral("kW");
    f.evaporating = QStringLiteral("-10");
    f.evaporatingUnit = QStringLiteral("°C");
    f.condensing = QStringLiteral("40");
    f.condensingUnit = QStringLiteral("°C");
    f.suction = QStringLiteral("20");
    f.suctionUnit = QStringLiteral("°C");
    f.liquid = QStringLiteral("40");
    f.liquidUnit = QStringLiteral("°C");
    f.supply = QStringLiteral("Y: 400/690V 50 Hz");
    f.frequency = QStringLiteral("50.0");
    f.frequencyUnit = QStringLiteral("Hz");
    f.comment = {QStringLiteral("Kühlhaus 7"), QString(), QStringLiteral("bis Mai")};
    const QString expected = QString::fromUtf8("Absender:\r\n"
                                               "     Name: Ann Berg\r\n"
                                               "     Firma: Berg Kälte\r\n"
                                               "     Postanschrift:\r\n"
                                               "          Hafen 1\r\n"
                                               "          79100 Frosthausen\r\n"
                                               "     Telefon: 0761 1\r\n"
                                               "     Fax: \r\n"
                                               "     E-Mail: ann@berg.example\r\n"
                                               "\r\n"
                                               "\r\n"
                                               "Anfrage:\r\n"
                                               "     Produkt: Trennhaubenkompressor\r\n"
                                               "     Typ: KV 4-25.2Y\r\n"
                                               "     Stück: 2\r\n"
                                               "     Auslegungsbedingungen:\r\n"
                                               "          Kältemittel: R404A\r\n"
                                               "          Kälteleistung: 12.5kW\r\n"
                                               "          Verdampfungstemperatur: -10°C\r\n"
                                               "          Verflüssigungstemperatur: 40°C\r\n"
                                               "          Sauggastemperatur: 20°C\r\n"
                                               "          Flüssigkeitstemperatur: 40°C\r\n"
                                               "          Stromart: Y: 400/690V 50 Hz\r\n"
                                               "          Betriebsfrequenz: 50.0Hz\r\n"
                                               "\r\n"
                                               "     Bemerkung:\r\n"
                                               "          Kühlhaus 7\r\n"
                                               "          bis Mai\r\n");
    EXPECT_EQ(InquiryText::body(Language::German(), f, sender(), {}), expected);

    // A chosen customer follows the sender with its filled fields; no comment, no block.
    InquiryCustomer customer{true, true, {}};
    customer.record.name = QStringLiteral("Eis AG");
    customer.record.address2 = QStringLiteral("Postfach 3");
    customer.record.email = QStringLiteral("info@eis.example");
    f.comment.clear();
    const QString withCustomer = InquiryText::body(Language::English(), f, sender(), customer);
    EXPECT_TRUE(withCustomer.contains(QStringLiteral("ann@berg.example\r\n\r\nCustomer:\r\n"
                                                     "     Name:       Eis AG\r\n"
                                                     "                 Postfach 3\r\n"
                                                     "     E-mail:     info@eis.example\r\n"
                                                     "\r\nInquiry:\r\n")))
        << withCustomer.toStdString();
    EXPECT_TRUE(withCustomer.endsWith(QStringLiteral("Operating frequency: 50.0Hz\r\n\r\n")));
}

// Reads a length-prefixed CP1252 string of the record at `offset`.
QString stringAt(const QByteArray& bytes, int offset) {
    return QString::fromLatin1(bytes.mid(offset + 1, static_cast<uchar>(bytes[offset])));
}
double doubleAt(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<double>(bytes.constData() + offset);
}

TEST_F(InquiryTextTest, StoringWritesTheInquiryFieldsAtTheirOffsets) {
    kvtest::TempDir dir;
    struct Case {
        ProductFamily family;
        const char* liquid;
        double storedLiquid;  // at 2740
        double storedAmbient; // at 2760
        double storedCond;    // at 2720
    };
    // A field that is no number keeps the stored value; condensing units store the last field
    // as ambient temperature and leave the condensing temperature alone (a unit without a
    // balance temperature has none).
    const Case cases[] = {
        {ProductFamily::SeparatingHood, "38", 38, 0, 41},
        {ProductFamily::SeparatingHood, "kalt", 40, 0, 41},
        {ProductFamily::CondensingUnit, "33", 32, 33, TCustomerSettings::NoValue}};
    for (const Case& c : cases) {
        const SelectionSnapshot s = kvtest::sampleSnapshot(c.family, Language::English());
        const auto project = projectOf(s);
        InquiryLetter letter;
        letter.language = Language::English();
        letter.fields = InitialInquiryFields(InquirySourceOf(s, false), project.get(), units.get(),
                                             letter.language, '.');
        letter.fields.subject = QStringLiteral("Price for 3 units");
        letter.fields.pieces = QStringLiteral("3");
        letter.fields.condensing = QStringLiteral("41");
        letter.fields.liquid = QString::fromLatin1(c.liquid);
        letter.fields.comment = {QStringLiteral("deliver"), QStringLiteral("in May")};
        letter.customer = {true, true, {}};
        letter.customer.record.name = QStringLiteral("Eis AG");
        letter.customer.record.fax = QStringLiteral("0761 9");
        letter.storeInto(*project, '.');
        const QString file = QString::fromStdString(dir.file("p.pfr").string());
        ASSERT_TRUE(WriteProjectFile(file, project->Record()));
        const QByteArray bytes = QByteArray::fromStdString(kvtest::readAll(dir.file("p.pfr")));
        ASSERT_EQ(bytes.size(), ProjectRecord::Size);
        EXPECT_EQ(stringAt(bytes, 8), QStringLiteral("Eis AG"));
        EXPECT_EQ(stringAt(bytes, 8 + 1536), QStringLiteral("0761 9"));
        EXPECT_EQ(stringAt(bytes, 2056), QStringLiteral("Price for 3 units"));
        EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 2636), 3);
        EXPECT_EQ(stringAt(bytes, 4094), QStringLiteral("deliver in May"));
        EXPECT_EQ(stringAt(bytes, 2583), s.Selected.Model);
        EXPECT_DOUBLE_EQ(doubleAt(bytes, 2740), c.storedLiquid) << c.liquid;
        EXPECT_DOUBLE_EQ(doubleAt(bytes, 2760), c.storedAmbient) << c.liquid;
        if (std::isnan(c.storedCond)) {
            EXPECT_TRUE(std::isnan(doubleAt(bytes, 2720))) << c.liquid;
        } else {
            EXPECT_DOUBLE_EQ(doubleAt(bytes, 2720), c.storedCond) << c.liquid;
        }
    }
}

} // namespace
