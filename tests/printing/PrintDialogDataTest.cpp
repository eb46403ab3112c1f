#include "printing/PrintDialogData.h"

#include "PrintTestSupport.h"
#include "printing/PrintJob.h"
#include "printing/TSimplePrint.h"
#include "project/CustomerLines.h"
#include "project/CustomerRecord.h"

#include <gtest/gtest.h>

TEST(PrintDialogData, SectionsAreBitsOfTheBoxNumbers) {
    PrintDialogData data;
    data.setSection(301, true);
    data.setSection(307, true);
    data.setSection(299, true);
    data.setSection(308, true); // performance curves, the last box
    data.setSection(309, true);
    EXPECT_EQ(data.sections, 0b110000010);
    EXPECT_TRUE(data.section(301));
    EXPECT_FALSE(data.section(302));
    data.setSection(301, false);
    EXPECT_FALSE(data.section(301));
    EXPECT_TRUE(data.section(308));
    EXPECT_FALSE(data.section(309));
}

TEST(PrintDialogData, SenderLinesReplaceTheMakerOnlyWhenFilledIn) {
    PrintDialogData data;
    data.sender = {QStringLiteral("  "), QString(), QStringLiteral("\t")};
    EXPECT_FALSE(data.personalHeader());
    data.sender.comment = QStringLiteral("Projekt 7");
    EXPECT_TRUE(data.personalHeader());
}

TEST(PrintDialogData, CustomerBlockOnlyWithNineCaptionsWhenWanted) {
    RecordingDevice device;
    PrintJob job(Language::German());
    ASSERT_TRUE(device.beginJob(job));
    TSimplePrint print(job, SampleLetterhead(Language::German()));
    CustomerRecord customer;
    customer.name = QStringLiteral("Kühlhaus Nord");

    PrintDialogData data;
    data.sender.name = QStringLiteral("Erika Mustermann");
    data.customerCaptions = CustomerCaptionList(Language::German());
    data.customerValues = CustomerValueList(customer);
    ApplyPrintDialogData(data, print);
    EXPECT_FALSE(print.HasCustomerBlock()); // not asked for
    EXPECT_TRUE(print.PersonalHeader());

    data.addCustomer = true;
    ApplyPrintDialogData(data, print);
    EXPECT_TRUE(print.HasCustomerBlock());
    EXPECT_EQ(print.HeaderHeight(), 25 + 13);
    EXPECT_EQ(print.CustomerValues().value(1), QStringLiteral("Kühlhaus Nord"));

    data.customerCaptions.removeLast();
    ApplyCustomerBlock(data, print);
    EXPECT_FALSE(print.HasCustomerBlock());
    EXPECT_EQ(print.HeaderHeight(), 25);
    job.end();
}
