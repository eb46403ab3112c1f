#pragma once

#include "inquiry/InquiryFields.h"
#include "printing/LetterheadData.h"
#include "shell/PersonalData.h"
#include "texts/Language.h"

#include <QString>

class PrintJob;
class TCustomerSettings;
class TSimplePrint;

// One inquiry as it is printed, mailed or stored: the fields, the sender, the customer and the
// form (letter or fax).
struct InquiryLetter {
    Language language;
    InquiryFields fields;
    PersonalData sender;
    InquiryCustomer customer;
    bool faxForm = false;

    // A fax form needs the sender's name and fax number.
    bool faxSenderComplete() const;
    // "Anfrage an KRYONVEL ..." with the model: the print job's name.
    QString documentName() const;

    // The body of the printout on a print object: subject, sender, inquiry with the design
    // conditions, comment.
    void printBody(TSimplePrint& print) const;
    // The whole printout as one section of an open job: the letterhead (the maker's), the
    // customer block when a customer is shown, the fax form when asked for. False when the job
    // failed.
    bool print(PrintJob& job, const LetterheadData& letterhead) const;
    // The same into a PDF file (replaced only when the whole printout was written); false with
    // the reason in `error`.
    bool printToPdf(const LetterheadData& letterhead, const QString& fileName,
                    QString* error = nullptr) const;

    // Stores the inquiry into project settings: the customer (emptied when none is included, the
    // chosen one copied, unchanged when none is chosen), subject, refrigerant, product, model and
    // supply cut to their room, then each number on its own (a field that is no number keeps
    // the stored value; condensing units store the last field as ambient temperature and no
    // condensing temperature), and the comment lines joined by blanks.
    void storeInto(TCustomerSettings& settings, QChar separator) const;
};
