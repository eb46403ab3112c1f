#include "printing/PageMapping.h"

#include "PrintTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Where a logical point lands on the paper, in mm from the top left corner.
QPointF paperMm(const PageMapping& mapping, const QPageLayout& layout, double x, double y) {
    const QPointF device = mapping.toDevice(x, y);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    return {device.x() * 25.4 / mapping.dpiX() + paint.left(),
            device.y() * 25.4 / mapping.dpiY() + paint.top()};
}

} // namespace

TEST(PageMappingTest, LogicalUnitsAreTenthsOfMillimetresUpwardFromThePrintableBottom) {
    struct Case {
        double border;
        double dpi;
        int offset;
        int widthUnits;
        int heightUnits;
    };
    for (const Case& c : {Case{0, 1200, 0, 2100, 2970}, Case{5, 600, 5, 2000, 2870},
                          Case{4.23, 300, 4, 2015, 2885}}) {
        SCOPED_TRACE(c.border);
        const QPageLayout layout = A4WithBorder(c.border);
        const PageMapping mapping(layout, c.dpi, c.dpi);
        EXPECT_EQ(mapping.physOffsetX(), c.offset);
        EXPECT_EQ(mapping.physOffsetY(), c.offset);
        EXPECT_EQ(mapping.pageWidthUnits(), c.widthUnits);
        EXPECT_EQ(mapping.pageHeightUnits(), c.heightUnits);

        // Logical x 0 is the whole-millimetre offset from the paper edge; logical y at the page
        // height is the top offset, and y runs upward.
        const QPointF topLeft = paperMm(mapping, layout, 0, c.heightUnits);
        EXPECT_NEAR(topLeft.x(), c.offset, 1e-9);
        EXPECT_NEAR(topLeft.y(), c.offset, 1e-9);
        const QPointF inside = paperMm(mapping, layout, 200, c.heightUnits - 450);
        EXPECT_NEAR(inside.x(), c.offset + 20.0, 1e-9);
        EXPECT_NEAR(inside.y(), c.offset + 45.0, 1e-9);
        EXPECT_NEAR(mapping.unitsToDeviceX(254), c.dpi, 1e-9); // an inch
        EXPECT_NEAR(mapping.deviceToUnitsY(c.dpi), 254, 1e-9);
    }
}

TEST(PageMappingTest, FullPageCountsFromThePaperCorner) {
    const QPageLayout layout = A4WithBorder(6);
    const PageMapping mapping(layout, 300, 300, true);
    EXPECT_EQ(mapping.physOffsetX(), 0);
    EXPECT_EQ(mapping.pageWidthUnits(), 2100);
    EXPECT_EQ(mapping.pageHeightUnits(), 2970);
    EXPECT_NEAR(mapping.toDevice(0, 2970).y(), 0, 1e-9);
}
