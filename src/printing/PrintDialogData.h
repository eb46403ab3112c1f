#pragma once

#include "printing/LetterheadData.h"

#include <QStringList>

class TSimplePrint;

// What the print selection dialog hands to a printout: the sections to print, the sender lines
// and, when wanted, the customer block from the customer register.
struct PrintDialogData {
    static constexpr int LastSection = 308;
    // Section boxes 300 (all) to 308 (performance curves) as bits: bit (n - 300) for box n.
    int sections = 0;
    PrintHeaderData sender;
    bool addCustomer = false;
    // The chosen customer's nine captions and values (see CustomerCaptionList).
    QStringList customerCaptions;
    QStringList customerValues;

    bool section(int box) const {
        return box >= 300 && box <= LastSection && (sections & (1 << (box - 300))) != 0;
    }
    void setSection(int box, bool on) {
        if (box < 300 || box > LastSection)
            return;
        if (on)
            sections |= 1 << (box - 300);
        else
            sections &= ~(1 << (box - 300));
    }
    // The sender lines replace the maker's letterhead once any of them is filled in; with all
    // three empty the printout carries the maker's letterhead.
    bool personalHeader() const {
        return !sender.name.trimmed().isEmpty() || !sender.company.trimmed().isEmpty() ||
               !sender.comment.trimmed().isEmpty();
    }
};

// The customer block of the dialog on a print object: none unless a customer was wanted and
// exactly nine captions came with it.
void ApplyCustomerBlock(const PrintDialogData& data, TSimplePrint& print);

// The document layout for a printout with the dialog's data: the sender lines as the header
// (see personalHeader) and the customer block.
void ApplyPrintDialogData(const PrintDialogData& data, TSimplePrint& print);
