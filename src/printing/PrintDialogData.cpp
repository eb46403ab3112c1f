#include "printing/PrintDialogData.h"

#include "printing/TSimplePrint.h"

void ApplyCustomerBlock(const PrintDialogData& data, TSimplePrint& print) {
    if (data.addCustomer && data.customerCaptions.size() == 9)
        print.SetCustomerBlock(data.customerCaptions, data.customerValues);
    else
        print.SetCustomerBlock({}, {});
}

void ApplyPrintDialogData(const PrintDialogData& data, TSimplePrint& print) {
    ApplyCustomerBlock(data, print);
    print.SetPersonalHeader(data.personalHeader());
}
