#pragma once

#include "datasheet/EnvelopeDiagram.h"
#include <optional>

#include "datasheet/PerformanceCurves.h"
#include "datasheet/PerformanceGrid.h"
#include "pictures/ProductPicture.h"
#include "productdata/ProductItems.h"
#include "selection/FamilyTraitsOf.h"
#include "selection/SelectionTypes.h"
#include "texts/Language.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Everything a data sheet prints, as plain values: the printout reads no control, so the
// dialog and the command line print alike.
struct DataSheetDocument {
    Language Lang;
    ProductFamily Kind = ProductFamily::SeparatingHood;
    // The header bar: captions without "&" and ":".
    QString ProductCaption;
    QString ProductName;
    QString RefrigerantCaption;
    QString Refrigerant;
    QString SupplyCaption;
    QString Supply;
    // The captions of the six pages without "&" and ":".
    std::array<QString, 6> PageCaptions;

    // Performance data: the grid as the page shows it and the conditions it holds for.
    PerformanceGrid Grid;
    int RowsPerBlock = 8;
    bool TableFilled = false;
    struct Condition {
        QString Caption; // without ":"
        QString Value;   // with its unit
    };
    Condition Suction;
    Condition EvapSuperheat;
    Condition Liquid; // empty for condensing units
    Condition Frequency;
    // Performance curves: the table's diagrams.
    PerformanceCurves Curves;

    // Operating limits: the design conditions of the selection and the diagram.
    std::array<TextValueItem, 10> DesignLines;
    ProductPicture LimitsPicture;
    std::optional<EnvelopeDiagram> Envelope; // drawn beside the picture where the file exists

    // Dimensions: the sketch and its legend.
    ProductPicture Sketch;
    QString LegendCaption;
    QStringList LegendLines;

    QList<QStringList> TechnicalData;
    QList<QStringList> Accessories;
    QStringList Notes;

    // "Trennhaubenkompressor KV 4-25.2Y": the name of the print job and the PDF title.
    QString documentName() const;
};

class PerformancePage;
struct DataSheetTexts;

// The document of a data sheet as its pages show it: the header bar, the performance page,
// the texts of the descriptive pages and the two pictures (or their placeholders).
DataSheetDocument MakeDataSheetDocument(const PerformancePage& page, const DataSheetTexts& texts,
                                        const ProductPicture& limits, const ProductPicture& sketch);
