#pragma once

#include "printing/PrintJob.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

// What the print engine drew, page by page, in device pixels (y down).
struct RecordedText {
    QString text;
    QPointF baseline;
    QFont font;
    QColor color;
    double ascent = 0;  // of the font on the device
    double descent = 0; // ditto
    double width = 0;   // advance of the whole text
    QRectF box() const { return {baseline.x(), baseline.y() - ascent, width, ascent + descent}; }
};

struct RecordedShape {
    QPolygonF points;
    bool closed = false;
    QColor color;
    double penWidth = 0;
};

struct RecordedPage {
    std::vector<RecordedText> texts;
    std::vector<RecordedShape> shapes;
    std::vector<QRectF> images;
    // The texts joined with blanks, for containment checks.
    QString allText() const;
    const RecordedText* find(const QString& text) const;
};

// A paper of the given layout whose paint engine records every call instead of drawing.
// Resolution `dpi`; at 254 dpi one device pixel is exactly 0.1 mm.
class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QPageLayout layout = PrintJob::defaultLayout(), double dpi = 254);
    ~RecordingDevice() override;

    QPaintEngine* paintEngine() const override;
    const QPageLayout& layout() const { return m_layout; }
    double dpi() const { return m_dpi; }

    // Opens `job` on this device; new pages append to pages().
    bool beginJob(PrintJob& job);
    std::vector<RecordedPage>& pages() { return m_pages; }
    // Device pixels as millimetres on the paper (x from the left, y from the top edge).
    double mmX(double px) const;
    double mmY(double px) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QPageLayout m_layout;
    double m_dpi;
    std::vector<RecordedPage> m_pages;
    std::unique_ptr<Engine> m_engine;
};
