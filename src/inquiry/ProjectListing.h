#pragma once

#include <QList>
#include <QString>

class TCustomerSettings;

// The rows of the project dialog's list. A row shows one project item whose caption and value
// text are both set; the suction superheat and liquid subcooling are never listed (their
// temperatures are), the ambient temperature only for condensing units. Captions other than
// those of the subject, the customer name and the product are indented by three blanks. An
// empty row separates the subject and customer block from the product block.
struct ProjectListingRow {
    int item = -1; // -1: the empty separator row
    QString caption;
    QString value;

    friend bool operator==(const ProjectListingRow&, const ProjectListingRow&) = default;
};

QList<ProjectListingRow> ProjectListingRows(const TCustomerSettings& settings);
