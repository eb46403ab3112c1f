#pragma once

#include "printing/LetterheadData.h"
#include "printing/TSimpleTabPrint.h"

#include <QStringList>

struct CustomerRecord;

// The tabular print engine with the program's page layout: margins, a letterhead box on every
// page (logo, programme title and version, the maker's or the user's sender lines, the date),
// an optional customer block below it, a fax variant, and a footer with the disclaimer and
// the page number.
class TSimplePrint : public TSimpleTabPrint {
public:
    // Height of the customer block in mm.
    static constexpr double CustomerBlockMm = 13.0;

    TSimplePrint(PrintJob& job, LetterheadData letterhead);
    ~TSimplePrint() override;

    // The customer block under the letterhead, shown on every page, with the body 13 mm lower:
    // only with exactly nine captions (customer heading, name, company, address, two blank
    // lines, phone, fax, e-mail) and their values; anything else removes the block.
    void SetCustomerBlock(const QStringList& captions, const QStringList& values);
    // The block of a register entry, with the captions in the letterhead's language.
    void SetCustomer(const CustomerRecord& customer);

    bool HasCustomerBlock() const { return m_hasCustomerBlock; }
    double CustomerBlockHeight() const { return m_customerBlockHeight; }
    const QStringList& CustomerCaptions() const { return m_customerCaptions; }
    const QStringList& CustomerValues() const { return m_customerValues; }
    // Print as a fax form: "FAX" instead of the logo, the maker's fax number large, no
    // disclaimer.
    bool FaxForm() const { return m_faxForm; }
    void SetFaxForm(bool on) { m_faxForm = on; }
    // The sender lines show the print dialog's name, company and comment instead of the
    // maker's letterhead.
    bool PersonalHeader() const { return m_personalHeader; }
    void SetPersonalHeader(bool on) { m_personalHeader = on; }
    const LetterheadData& Letterhead() const { return m_letterhead; }

protected:
    void FinishPage() override;

private:
    void setHeaderAndFooterLines();
    void drawLetterhead();
    void drawCustomerBlock(double separatorX);

    LetterheadData m_letterhead;
    bool m_hasCustomerBlock = false;
    double m_customerBlockHeight = 0;
    QStringList m_customerCaptions;
    QStringList m_customerValues;
    bool m_faxForm = false;
    bool m_personalHeader = false;
};
