#include "widgets/UnitControls.h"

#include "UnitsFixture.h"
#include "platform/NumberFormat.h"
#include "support/TempDir.h"
#include "units/TUniMes4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

class UnitControlsTest : public ::testing::Test {
protected:
    UnitControlsTest() : units(kvtest::writeUnitsFile(dir, kvtest::smallUnitKinds())) {
        celsius = units.AddParam(QStringLiteral("t SI"), QString(), 1, 1);
        fahrenheit = units.AddParam(QStringLiteral("t user"), QString(), 1, 2);
    }

    // Converts 20 °C shown in `valueControl` to °F.
    void convert(QWidget* unitControl, QWidget* valueControl) {
        ConvertControlValue(&units, fahrenheit, celsius, unitName, value, 4, unitControl,
                            valueControl, QLatin1Char('.'));
    }

    kvtest::TempDir dir;
    TUniMes4 units;
    int celsius = 0;
    int fahrenheit = 0;
    QString unitName = QStringLiteral("none");
    double value = 0.0;
};

} // namespace

TEST_F(UnitControlsTest, RewritesLabelsEditsAndComboBoxes) {
    QLabel label(QStringLiteral("20"));
    QLineEdit edit(QStringLiteral("20"));
    QComboBox editable;
    editable.setEditable(true);
    editable.setCurrentText(QStringLiteral("20"));
    QComboBox list;
    list.addItems({QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("68")});

    QLabel unitLabel(QStringLiteral("°C"));
    QLineEdit unitEdit(QStringLiteral("°C"));
    int changes = 0;
    QObject::connect(&edit, &QLineEdit::textChanged, [&changes] { ++changes; });

    convert(&unitLabel, &label);
    EXPECT_EQ(label.text(), QStringLiteral("68"));
    EXPECT_EQ(unitLabel.text(), QStringLiteral("°F"));
    EXPECT_EQ(unitName, QStringLiteral("°F"));
    EXPECT_DOUBLE_EQ(value, 68.0);

    convert(&unitEdit, &edit);
    EXPECT_EQ(edit.text(), QStringLiteral("68"));
    EXPECT_EQ(unitEdit.text(), QStringLiteral("°F"));
    EXPECT_EQ(changes, 1);

    convert(nullptr, &editable);
    EXPECT_EQ(editable.currentText(), QStringLiteral("68"));
    convert(nullptr, &list);
    EXPECT_EQ(list.currentIndex(), 2);
}

TEST_F(UnitControlsTest, TextThatIsNoNumberStaysAndThePassedValueIsConverted) {
    QLineEdit edit(QStringLiteral("n/a"));
    QLabel unitLabel(QStringLiteral("°C"));
    int changes = 0;
    QObject::connect(&edit, &QLineEdit::textChanged, [&changes] { ++changes; });
    value = 100.0;
    convert(&unitLabel, &edit);
    EXPECT_EQ(edit.text(), QStringLiteral("n/a"));
    EXPECT_EQ(changes, 0);
    EXPECT_DOUBLE_EQ(value, 212.0);
    EXPECT_EQ(unitLabel.text(), QStringLiteral("°F"));
}

TEST_F(UnitControlsTest, OtherControlsAreLeftAlone) {
    // A value control of another type stops everything; a unit combo box is not written.
    QCheckBox box(QStringLiteral("20"));
    QLabel unitLabel(QStringLiteral("°C"));
    convert(&unitLabel, &box);
    convert(&unitLabel, nullptr);
    EXPECT_EQ(box.text(), QStringLiteral("20"));
    EXPECT_EQ(unitLabel.text(), QStringLiteral("°C"));
    EXPECT_EQ(unitName, QStringLiteral("none"));
    EXPECT_EQ(value, 0.0);

    QLineEdit edit(QStringLiteral("20"));
    QComboBox unitCombo;
    unitCombo.addItems({QStringLiteral("K"), QStringLiteral("°C")});
    unitCombo.setCurrentIndex(1);
    convert(&unitCombo, &edit);
    EXPECT_EQ(edit.text(), QStringLiteral("68"));
    EXPECT_EQ(unitCombo.currentIndex(), 1);
    EXPECT_EQ(unitName, QStringLiteral("°F"));
}
