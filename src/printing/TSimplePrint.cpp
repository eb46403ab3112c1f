#include "printing/TSimplePrint.h"

#include "printing/PrintFontStyle.h"
#include "printing/PrintJob.h"
#include "project/CustomerLines.h"
#include "texts/Texts.h"

#include <algorithm>

namespace {

const QColor kBlue(0, 115, 198);
const QString kArial = QStringLiteral("Arial");
constexpr double kFontSize = 3.5; // customer block
constexpr double kGap = 1.5;      // between a caption or a line and the text after it

// A header line: an empty cell at the first stop and the text at the second.
std::vector<TopLineCell> senderLine(const QString& text, double height, const QColor& color,
                                    int style, bool rightAligned) {
    return {TopLineCell{QString(), kArial, height, color, style, rightAligned},
            TopLineCell{text, kArial, height, color, style, rightAligned}};
}

} // namespace

TSimplePrint::TSimplePrint(PrintJob& job, LetterheadData letterhead)
    : TSimpleTabPrint(job), m_letterhead(std::move(letterhead)) {
    SetLeftMargin(25);
    SetTopMargin(20);
    SetRightMargin(10);
    SetBottomMargin(2);
    SetHeaderHeight(25);
    SetFooterHeight(10);
    SetFromTop(true);
    SetUseAlignment(true);
    SetTextIndent(1);
}

TSimplePrint::~TSimplePrint() {
    finish();
}

void TSimplePrint::SetCustomerBlock(const QStringList& captions, const QStringList& values) {
    if (m_hasCustomerBlock)
        SetHeaderHeight(HeaderHeight() - m_customerBlockHeight);
    m_hasCustomerBlock = false;
    m_customerBlockHeight = 0;
    m_customerCaptions.clear();
    m_customerValues.clear();
    if (captions.size() != 9)
        return;
    m_customerBlockHeight = CustomerBlockMm;
    SetHeaderHeight(HeaderHeight() + CustomerBlockMm);
    m_hasCustomerBlock = true;
    m_customerCaptions = captions;
    m_customerValues = values;
}

void TSimplePrint::SetCustomer(const CustomerRecord& customer) {
    SetCustomerBlock(CustomerCaptionList(m_letterhead.language), CustomerValueList(customer));
}

void TSimplePrint::FinishPage() {
    if (!job().isActive())
        return;
    setHeaderAndFooterLines();
    TSimpleTabPrint::FinishPage();
    drawLetterhead();
}

void TSimplePrint::setHeaderAndFooterLines() {
    const Language language = m_letterhead.language;
    const double width = PrintableWidth();
    const double separator = (m_faxForm ? 72 : 80) + 4;
    SetHeaderTabs({2, 85, width - 1});
    const auto fit = [&](const QString& text, double height, int style, double room) {
        return ElideText(text, kArial, height, PrintFontStyle::fromCode(style), room);
    };

    if (m_personalHeader) {
        const double room = width - 1 - 85 - kGap;
        const PrintHeaderData& sender = m_letterhead.sender;
        SetHeaderLine(0, senderLine(fit(sender.name, 4, 0, room), 4, Qt::black, 0, false));
        SetHeaderLine(1, senderLine(fit(sender.company, 4, 0, room), 4, Qt::black, 0, false));
        SetHeaderLine(2, senderLine(fit(sender.comment, 4, 0, room), 4, Qt::black, 0, false));
        SetHeaderLine(3, senderLine(QString(), 3, kBlue, 1, false));
        SetHeaderLine(4, senderLine(QString(), 3, kBlue, 1, false));
    } else {
        // Right-aligned to the last stop, never reaching over the separator line.
        const double room = width - 1 - separator - kGap;
        const MakerLetterhead& maker = m_letterhead.maker;
        SetHeaderLine(0, senderLine(fit(maker.name, 4, 0, room), 4, kBlue, 0, true));
        SetHeaderLine(1, senderLine(fit(maker.address1, 4, 0, room), 4, kBlue, 0, true));
        SetHeaderLine(2, senderLine(fit(maker.address2, 4, 0, room), 4, kBlue, 0, true));
        const QString fax = QStringLiteral("Fax: ") + maker.fax;
        if (m_faxForm) {
            SetHeaderLine(3, senderLine(fit(fax, 6, 1, room), 6, kBlue, 1, true));
            SetHeaderLine(4, senderLine(QString(), 0, kBlue, 0, true));
        } else {
            const QString phone = RemoveChars(language.text(TextId::Phone), QStringLiteral("&:")) +
                                  QStringLiteral(": ") + maker.phone;
            SetHeaderLine(3, senderLine(fit(phone, 3, 0, room), 3, kBlue, 0, true));
            SetHeaderLine(4, senderLine(fit(fax, 3, 0, room), 3, kBlue, 0, true));
        }
    }
    const QDate date = m_letterhead.date.isValid() ? m_letterhead.date : QDate::currentDate();
    SetHeaderLine(5, senderLine(m_letterhead.locale.toString(date, QLocale::ShortFormat), 4.5,
                                kBlue, 0, true));

    const QString disclaimer =
        m_faxForm ? QString() : StripAmpersands(language.text(TextId::SubjectToTechnicalChanges));
    SetFooterLine(0, {TopLineCell{disclaimer, kArial, 4, Qt::black, 0, false},
                      TopLineCell{QStringLiteral("PageNo"), kArial, 4.5, Qt::black, 0, true}});
}

void TSimplePrint::drawLetterhead() {
    const bool fromTop = FromTop();
    const int penWidth = PenWidth();
    const QColor penColor = PenColor();
    SetFromTop(true);
    SetPenWidth(2);
    SetPenColor(kBlue);

    const double width = PrintableWidth();
    const double boxHeight = HeaderHeight() - m_customerBlockHeight;
    DrawRect(width, boxHeight, 0, 0);

    const double g = m_faxForm ? 72 : 80;
    if (m_faxForm) {
        PrintTextAt(QStringLiteral("FAX"), kArial, false, PrintFontStyle::Bold, kBlue, 16, 0, 2);
    } else if (!m_letterhead.logo.isNull()) {
        // The logo keeps its proportions inside its 24 x 15 mm place.
        const QSizeF size = m_letterhead.logo.size();
        const double scale = std::min(24.0 / size.width(), 15.0 / size.height());
        const double h = size.height() * scale;
        PrintGraphic previous = Graphic();
        SetGraphic(m_letterhead.logo);
        DrawGraphic(h, size.width() * scale, 1 + (15 - h) / 2, 2);
        SetGraphic(std::move(previous));
    }
    DrawLine(boxHeight, g + 4, 0, g + 4);

    const double titleRoom = g + 4 - kGap - 2;
    const int italic = PrintFontStyle::Italic;
    PrintTextAt(
        ElideText(m_letterhead.language.text(TextId::ProgramTitle), kArial, 4, italic, titleRoom),
        kArial, false, italic, kBlue, 4, 16.5, 2);
    const QString version =
        QStringLiteral("Version  ") + m_letterhead.programVersion + QStringLiteral(" / © KRYONVEL");
    PrintTextAt(ElideText(version, kArial, 4, italic, titleRoom), kArial, false, italic, kBlue, 4,
                20.5, 2);

    if (m_hasCustomerBlock && m_customerValues.size() > 1)
        drawCustomerBlock(g + 4);

    SetPenWidth(penWidth);
    SetPenColor(penColor);
    SetFromTop(fromTop);
}

void TSimplePrint::drawCustomerBlock(double separatorX) {
    const double width = PrintableWidth();
    const auto value = [this](int i) {
        return i < m_customerValues.size() ? m_customerValues[i].trimmed() : QString();
    };
    QString address = value(3);
    for (int i : {4, 5}) {
        const QString part = value(i);
        if (part.isEmpty())
            continue;
        address = address.isEmpty() ? part : address + QStringLiteral(" / ") + part;
    }

    // caption index, its x, value text, its x, the right end of its room
    struct Item {
        int caption;
        double captionX;
        QString value;
        double valueX;
        double end;
    };
    const double g = separatorX - 4;
    const Item items[] = {
        {0, 2, value(1), 24, separatorX},         {6, separatorX, value(6), g + 16, g + 47},
        {7, g + 47, value(7), g + 57, width},     {2, 2, value(2), 24, separatorX},
        {8, separatorX, value(8), g + 16, width}, {3, 2, address, 24, width}};
    const double rows[] = {26.5, 26.5, 26.5, 30, 30, 33.5};

    const double top = HeaderHeight() - m_customerBlockHeight;
    for (std::size_t i = 0; i < std::size(items); ++i) {
        const Item& item = items[i];
        const double y = top + rows[i] - 25;
        const QString caption = m_customerCaptions.value(item.caption).trimmed();
        PrintTextAt(caption, kArial, false, 0, Qt::black, kFontSize, y, item.captionX);
        // A long caption pushes its value to the right; a long value is cut before the next
        // caption, so nothing in the block overlaps.
        const double captionEnd =
            item.captionX + TextWidth(caption, kArial, kFontSize, PrintFontStyle::Normal);
        const double valueX = std::max(item.valueX, captionEnd + kGap);
        const double room = item.end - kGap - valueX;
        if (room > 0)
            PrintTextAt(ElideText(item.value, kArial, kFontSize, 0, room), kArial, false, 0,
                        Qt::black, kFontSize, y, valueX);
    }
    DrawRect(width, m_customerBlockHeight, top, 0);
}
