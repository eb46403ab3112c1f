#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <memory>

class QPaintDevice;

// One font as the print engine uses it on one device.
struct PrintFont {
    QFont font;
    QFontMetricsF metrics; // in device pixels
};

// The fonts of a printout, sized as the print engine's font heights mean: a height is the
// whole character cell (ascent plus descent), so that text set at the top of a line of that
// height never reaches into the next line, whatever family the font name resolves to.
class PrintFonts {
public:
    explicit PrintFonts(const QPaintDevice* device);
    ~PrintFonts();
    PrintFonts(const PrintFonts&) = delete;
    PrintFonts& operator=(const PrintFonts&) = delete;

    // `style` is a set of PrintFontStyle bits. The result stays valid as long as this object.
    const PrintFont& font(const QString& name, double heightMm, int style);

private:
    // The cell height of a font of pixel size 1000, per family and style.
    double cellRatio(const QString& name, int style);

    const QPaintDevice* m_device;
    QHash<QString, std::shared_ptr<PrintFont>> m_fonts;
    QHash<QString, double> m_ratios;
};
