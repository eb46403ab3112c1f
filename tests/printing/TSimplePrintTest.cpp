#include "printing/TSimplePrint.h"

#include "PrintTestSupport.h"
#include "printing/PrintJob.h"
#include "project/CustomerRecord.h"

#include <gtest/gtest.h>

namespace {

CustomerRecord SampleCustomer() {
    CustomerRecord c;
    c.name = QStringLiteral("Kühlhaus Nord GmbH");
    c.company = QStringLiteral("Frischdienst AG");
    c.address1 = QStringLiteral("Hafenweg 3");
    c.address2 = QStringLiteral("20457 Hamburg");
    c.phone = QStringLiteral("+49 40 123456");
    c.fax = QStringLiteral("+49 40 123457");
    c.email = QStringLiteral("einkauf@kuehlhaus-nord.example");
    return c;
}

class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() { EXPECT_TRUE(device.beginJob(job)); }
    ~DocumentTest() override { job.end(); }

    // Paper rectangle of a recorded text, in mm.
    QRectF box(const RecordedText& t) const {
        const QRectF px = t.box();
        return QRectF(QPointF(device.mmX(px.left()), device.mmY(px.top())),
                      QPointF(device.mmX(px.right()), device.mmY(px.bottom())));
    }
    const RecordedText& text(const QString& s, std::size_t page = 0) {
        const RecordedText* t = device.pages().at(page).find(s);
        if (!t)
            ADD_FAILURE() << "missing text " << s.toStdString();
        static const RecordedText none;
        return t ? *t : none;
    }
    bool hasText(const QString& s, std::size_t page = 0) {
        return device.pages().at(page).find(s) != nullptr;
    }
    // Vertical lines of a page at their x in mm.
    std::vector<double> verticalLines(std::size_t page = 0) {
        std::vector<double> xs;
        for (const RecordedShape& s : device.pages().at(page).shapes)
            if (!s.closed && s.points.size() == 2 && s.points[0].x() == s.points[1].x())
                xs.push_back(device.mmX(s.points[0].x()));
        return xs;
    }

    RecordingDevice device;
    PrintJob job{Language::English()};
};

} // namespace

TEST_F(DocumentTest, LetterheadWithTheMakersDataLogoTitleDateAndFooter) {
    {
        TSimplePrint print(job, SampleLetterhead(Language::English()));
        EXPECT_EQ(print.BodyTop(), 2520);
        EXPECT_EQ(print.LinesPerPage(), 43);
        EXPECT_TRUE(print.FromTop());
        EXPECT_EQ(print.TextIndent(), 1);
        print.PrintLine({QStringLiteral("Body")});
    }
    // Maker's lines right-aligned 1 mm inside the box, in the letterhead blue.
    const RecordedText& maker = text(QStringLiteral("KRYONVEL Kältetechnik GmbH"));
    EXPECT_NEAR(box(maker).right(), 25 + 174 - 0.1, kMmTolerance);
    EXPECT_EQ(maker.color, QColor(0, 115, 198));
    EXPECT_NEAR(box(text(QStringLiteral("Phone: +49 (0)123 4567-0"))).height(), 3, 0.1);
    EXPECT_TRUE(hasText(QStringLiteral("Fax: +49 (0)123 4567-99")));
    EXPECT_NEAR(box(text(QStringLiteral("17.05.24"))).right(), 198.9, kMmTolerance);
    EXPECT_NEAR(box(text(QStringLiteral("17.05.24"))).bottom(), 20 + 24.8, kMmTolerance);

    const RecordedText& title = text(QStringLiteral("KRYONVEL Selection Programme"));
    EXPECT_NEAR(box(title).left(), 27, kMmTolerance);
    EXPECT_NEAR(box(title).top(), 36.5, kMmTolerance);
    EXPECT_TRUE(title.font.italic());
    EXPECT_NEAR(box(text(QStringLiteral("Version  1.1.0 / © KRYONVEL"))).top(), 40.5, kMmTolerance);

    // The logo keeps its proportions (360 x 96) inside 24 x 15 mm at (2, 1).
    ASSERT_EQ(device.pages()[0].images.size(), 1u);
    const QRectF logo = device.pages()[0].images[0];
    EXPECT_NEAR(device.mmX(logo.left()), 27, kMmTolerance);
    EXPECT_NEAR(device.mmX(logo.right()), 51, kMmTolerance);
    EXPECT_NEAR(device.mmY(logo.top()), 21 + (15 - 6.4) / 2, kMmTolerance);

    // Letterhead box and the separator at 84 mm.
    const RecordedShape& frame = device.pages()[0].shapes.at(0);
    const QRectF frameBox = frame.points.boundingRect();
    EXPECT_NEAR(device.mmX(frameBox.left()), 25, kMmTolerance);
    EXPECT_NEAR(device.mmX(frameBox.right()), 200, kMmTolerance);
    EXPECT_NEAR(device.mmY(frameBox.bottom()), 45, kMmTolerance);
    EXPECT_NEAR(frame.penWidth, 2, 1e-9);
    EXPECT_EQ(verticalLines(), std::vector<double>{109});

    const RecordedText& disclaimer = text(QStringLiteral("Subject to technical changes"));
    EXPECT_NEAR(box(disclaimer).left(), 27.1, kMmTolerance);
    EXPECT_NEAR(box(text(QStringLiteral("1"))).right(), 198.9, kMmTolerance);
    EXPECT_NEAR(box(text(QStringLiteral("Body"))).top(), 45, kMmTolerance);
}

TEST_F(DocumentTest, PersonalHeaderShowsTheSenderInsteadOfTheMaker) {
    {
        TSimplePrint print(job, SampleLetterhead(Language::German()));
        print.SetPersonalHeader(true);
    }
    const RecordedText& name = text(QStringLiteral("Erika Mustermann"));
    EXPECT_NEAR(box(name).left(), 25 + 85 + 0.1, kMmTolerance);
    EXPECT_EQ(name.color, QColor(Qt::black));
    EXPECT_TRUE(hasText(QStringLiteral("Planungsbüro Kälte & Klima")));
    EXPECT_TRUE(hasText(QStringLiteral("Projekt Kühlhaus 7")));
    EXPECT_FALSE(hasText(QStringLiteral("KRYONVEL Kältetechnik GmbH")));
    EXPECT_TRUE(hasText(QStringLiteral("Technische Änderungen vorbehalten")));
    EXPECT_TRUE(hasText(QStringLiteral("KRYONVEL-Auswahlprogramm")));
}

TEST_F(DocumentTest, FaxFormHasFaxInsteadOfLogoAndNoDisclaimer) {
    {
        TSimplePrint print(job, SampleLetterhead(Language::French()));
        print.SetFaxForm(true);
    }
    const RecordedText& fax = text(QStringLiteral("FAX"));
    EXPECT_NEAR(box(fax).height(), 16, 0.1);
    EXPECT_TRUE(fax.font.bold());
    EXPECT_NEAR(box(text(QStringLiteral("Fax: +49 (0)123 4567-99"))).height(), 6, 0.1);
    EXPECT_FALSE(hasText(QStringLiteral("Sous réserve de modifications techniques")));
    EXPECT_TRUE(device.pages()[0].images.empty());
    EXPECT_EQ(verticalLines(), std::vector<double>{101});
}

TEST_F(DocumentTest, CustomerBlockUnderTheLetterheadMovesTheBodyDown) {
    {
        TSimplePrint print(job, SampleLetterhead(Language::English()));
        print.SetCustomer(SampleCustomer());
        ASSERT_TRUE(print.HasCustomerBlock());
        EXPECT_DOUBLE_EQ(print.CustomerBlockHeight(), 13);
        EXPECT_DOUBLE_EQ(print.HeaderHeight(), 38);
        EXPECT_EQ(print.BodyTop(), 2390);
        EXPECT_EQ(print.CustomerCaptions().size(), 9);
        for (int i = 0; i < 60; ++i)
            print.PrintLine({QStringLiteral("Row")});
    }
    ASSERT_EQ(device.pages().size(), 2u);
    for (std::size_t page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_NEAR(box(text(QStringLiteral("Customer:"), page)).left(), 27, kMmTolerance);
        EXPECT_NEAR(box(text(QStringLiteral("Customer:"), page)).top(), 46.5, kMmTolerance);
        EXPECT_NEAR(box(text(QStringLiteral("Kühlhaus Nord GmbH"), page)).left(), 49, kMmTolerance);
        EXPECT_NEAR(box(text(QStringLiteral("Company:"), page)).top(), 50, kMmTolerance);
        EXPECT_NEAR(box(text(QStringLiteral("Hafenweg 3 / 20457 Hamburg"), page)).top(), 53.5,
                    kMmTolerance);
        EXPECT_NEAR(box(text(QStringLiteral("Phone:"), page)).left(), 109, kMmTolerance);
        EXPECT_NEAR(box(text(QStringLiteral("+49 40 123456"), page)).left(), 121, kMmTolerance);
        EXPECT_NEAR(box(text(QStringLiteral("+49 40 123457"), page)).left(), 162, kMmTolerance);
        EXPECT_TRUE(hasText(QStringLiteral("einkauf@kuehlhaus-nord.example"), page));
        // The name caption itself is not printed: the heading stands beside the name.
        EXPECT_FALSE(hasText(QStringLiteral("Name:"), page));
        EXPECT_NEAR(box(text(QStringLiteral("Row"), page)).top(), 58, kMmTolerance);
    }
}

TEST_F(DocumentTest, CustomerBlockNeedsExactlyNineCaptions) {
    TSimplePrint print(job, SampleLetterhead(Language::English()));
    const QStringList values{QStringLiteral(" "), QStringLiteral("Name")};
    print.SetCustomerBlock(QStringList(8, QStringLiteral("C:")), values);
    EXPECT_FALSE(print.HasCustomerBlock());
    EXPECT_DOUBLE_EQ(print.HeaderHeight(), 25);
    print.SetCustomerBlock(QStringList(9, QStringLiteral("C:")), values);
    print.SetCustomerBlock(QStringList(9, QStringLiteral("C:")), values); // not twice 13 mm
    EXPECT_DOUBLE_EQ(print.HeaderHeight(), 38);
    print.SetCustomerBlock(QStringList(10, QStringLiteral("C:")), values);
    EXPECT_FALSE(print.HasCustomerBlock());
    EXPECT_DOUBLE_EQ(print.HeaderHeight(), 25);
    EXPECT_EQ(print.BodyTop(), 2520);
}

// Guards against letterhead texts running into each other or off the page with long data.
TEST_F(DocumentTest, NothingOverlapsInAnyLanguageOrVariant) {
    for (int language = 1; language <= 3; ++language) {
        for (int variant = 0; variant < 3; ++variant) {
            LetterheadData data = SampleLetterhead(Language(language));
            data.maker.name =
                QStringLiteral("KRYONVEL Kälte- und Klimatechnik Vertriebsgesellschaft "
                               "mit beschränkter Haftung, Niederlassung Süd");
            data.sender.company = data.maker.name;
            TSimplePrint print(job, data);
            print.SetPersonalHeader(variant == 1);
            print.SetFaxForm(variant == 2);
            CustomerRecord customer = SampleCustomer();
            customer.name = data.maker.name;
            customer.phone = QStringLiteral("+49 (0)40 123 456 789 - 1234 / Zentrale");
            customer.address3 = QStringLiteral("Postfach 123456, Eingang Tor 4 (Warenannahme)");
            print.SetCustomer(customer);
            print.SetTabs({0, 50, 55, 95, 145, 155, 160});
            for (int i = 0; i < 50; ++i)
                print.PrintLine({QStringLiteral("Caption"), QStringLiteral(":"),
                                 QStringLiteral("Value %1").arg(i)});
        }
    }
    ASSERT_EQ(device.pages().size(), 18u);
    for (std::size_t page = 0; page < device.pages().size(); ++page) {
        const auto& texts = device.pages()[page].texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QRectF a = box(texts[i]);
            EXPECT_GE(a.left(), 25 - kMmTolerance) << texts[i].text.toStdString();
            EXPECT_LE(a.right(), 200 + kMmTolerance) << texts[i].text.toStdString();
            EXPECT_GE(a.top(), 20 - kMmTolerance) << texts[i].text.toStdString();
            EXPECT_LE(a.bottom(), 295 + kMmTolerance) << texts[i].text.toStdString();
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF overlap = a.intersected(box(texts[j]));
                // Touching boxes may share a device pixel (0.1 mm) of rounded font metrics.
                EXPECT_FALSE(overlap.width() > 0.1 && overlap.height() > 0.1)
                    << "page " << page << ": " << texts[i].text.toStdString() << " / "
                    << texts[j].text.toStdString();
            }
        }
    }
}
