#include "RecordingDevice.h"

#include <QFontMetricsF>
#include <QTextItem>

#include <climits>
#include <cmath>

QString RecordedPage::allText() const {
    QStringList parts;
    for (const RecordedText& t : texts)
        parts << t.text;
    return parts.join(QLatin1Char(' '));
}

const RecordedText* RecordedPage::find(const QString& text) const {
    for (const RecordedText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

class RecordingDevice::Engine : public QPaintEngine {
public:
    explicit Engine(RecordingDevice& device) : QPaintEngine(AllFeatures), m_device(device) {}

    bool begin(QPaintDevice*) override {
        if (m_device.m_pages.empty())
            m_device.m_pages.emplace_back();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        RecordedText t;
        t.text = item.text();
        t.baseline = p;
        t.font = item.font();
        t.color = m_pen.color();
        const QFontMetricsF metrics(item.font(), &m_device);
        t.ascent = metrics.ascent();
        t.descent = metrics.descent();
        t.width = metrics.horizontalAdvance(t.text);
        page().texts.push_back(t);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        RecordedShape s;
        for (int i = 0; i < count; ++i)
            s.points << points[i];
        s.closed = mode != PolylineMode;
        s.color = m_pen.color();
        s.penWidth = m_pen.widthF();
        page().shapes.push_back(s);
    }

    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
        page().images.push_back(r);
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF&,
                   Qt::ImageConversionFlags) override {
        page().images.push_back(r);
    }

private:
    RecordedPage& page() { return m_device.m_pages.back(); }

    RecordingDevice& m_device;
    QPen m_pen;
};

RecordingDevice::RecordingDevice(QPageLayout layout, double dpi)
    : m_layout(std::move(layout)), m_dpi(dpi), m_engine(std::make_unique<Engine>(*this)) {}

RecordingDevice::~RecordingDevice() = default;

QPaintEngine* RecordingDevice::paintEngine() const {
    return m_engine.get();
}

bool RecordingDevice::beginJob(PrintJob& job) {
    return job.begin(*this, m_layout, [this] {
        m_pages.emplace_back();
        return true;
    });
}

double RecordingDevice::mmX(double px) const {
    return px * 25.4 / m_dpi + m_layout.paintRect(QPageLayout::Millimeter).left();
}

double RecordingDevice::mmY(double px) const {
    return px * 25.4 / m_dpi + m_layout.paintRect(QPageLayout::Millimeter).top();
}

int RecordingDevice::metric(PaintDeviceMetric metric) const {
    const QRectF paint = m_layout.paintRect(QPageLayout::Millimeter);
    switch (metric) {
    case PdmWidth:
        return static_cast<int>(std::lround(paint.width() / 25.4 * m_dpi));
    case PdmHeight:
        return static_cast<int>(std::lround(paint.height() / 25.4 * m_dpi));
    case PdmWidthMM:
        return static_cast<int>(std::lround(paint.width()));
    case PdmHeightMM:
        return static_cast<int>(std::lround(paint.height()));
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return static_cast<int>(std::lround(m_dpi));
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
