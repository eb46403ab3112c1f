// Text records of the metafile player. Text is laid out in device pixels, as GDI does: the
// font height is rounded to whole pixels of the device, glyphs stay upright whatever the
// mapping, and escapement turns the baseline counter-clockwise as seen on the device.
#include "pictures/WmfPlayer.h"

#include "pictures/WmfCharset.h"
#include "platform/Cp1252.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

enum : uint16_t {
    TaUpdateCp = 0x0001,
    TaRight = 0x0002,
    TaCenter = 0x0006,
    TaBottom = 0x0008,
    TaBaseline = 0x0018,
    EtoOpaque = 0x0002,
    EtoClipped = 0x0004
};

QString familyFor(const WmfFont& font, QFont::StyleHint& hint) {
    switch (font.pitchAndFamily >> 4) {
    case 1: // FF_ROMAN
        hint = QFont::Serif;
        break;
    case 3: // FF_MODERN
        hint = QFont::TypeWriter;
        break;
    case 4: // FF_SCRIPT
        hint = QFont::Cursive;
        break;
    case 5: // FF_DECORATIVE
        hint = QFont::Decorative;
        break;
    default: // FF_DONTCARE, FF_SWISS
        hint = QFont::SansSerif;
        break;
    }
    QString face = Cp1252::decode(font.face).trimmed();
    // Symbol text is decoded to Unicode; any font with those characters will do.
    if (font.charset == WmfCharset::Symbol &&
        face.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        face.clear();
    if (!face.isEmpty())
        return face;
    switch (hint) {
    case QFont::Serif:
        return QStringLiteral("Serif");
    case QFont::TypeWriter:
        return QStringLiteral("Monospace");
    default:
        return QStringLiteral("Sans Serif");
    }
}

} // namespace

void WmfPlayer::textOut(const WmfParams& p) {
    // length, string (padded to a word), y, x
    const int length = std::max<int>(0, p.i16(0));
    const QByteArray bytes = p.bytes(2, length);
    const qsizetype after = 1 + (length + 1) / 2;
    drawText(QPointF(p.i16(after + 1), p.i16(after)), bytes, {}, 0, QRectF());
}

void WmfPlayer::extTextOut(const WmfParams& p) {
    // y, x, count, options, [rectangle], string (padded), [advances]
    const QPointF at(p.i16(1), p.i16(0));
    const int count = std::max<int>(0, p.i16(2));
    const uint16_t options = p.u16(3);
    qsizetype word = 4;
    QRectF rect;
    if (options & (EtoOpaque | EtoClipped)) {
        rect = QRectF(QPointF(p.i16(4), p.i16(5)), QPointF(p.i16(6), p.i16(7))).normalized();
        word = 8;
    }
    const QByteArray bytes = p.bytes(word * 2, count);
    word += (count + 1) / 2;
    QList<double> dx;
    if (p.wordCount() - word >= count) {
        dx.reserve(count);
        for (int i = 0; i < count; ++i)
            dx.append(p.i16(word + i));
    }
    drawText(at, bytes, dx, options, rect);
}

void WmfPlayer::drawText(QPointF reference, const QByteArray& bytes, const QList<double>& dx,
                         uint16_t options, const QRectF& rect) {
    const WmfFont& f = m_dc.font;
    const QString text = WmfCharset::decode(bytes, f.charset);
    const bool updateCp = m_dc.textAlign & TaUpdateCp;
    if (updateCp)
        reference = m_dc.position;

    if ((options & EtoOpaque) && rect.isValid()) {
        useLogical();
        m_painter.fillRect(rect, m_dc.backgroundColor);
    }
    if (text.isEmpty())
        return;

    // Font in device pixels.
    QFont::StyleHint hint = QFont::SansSerif;
    QFont font(familyFor(f, hint));
    font.setStyleHint(hint);
    double height = std::abs(f.height) * yScale();
    // Height 0 asks for the device's default font; here a fortieth of the picture's height.
    if (f.height == 0)
        height = m_doc.frame().height() / 40.0 *
                 std::hypot(m_frameToDevice.m21(), m_frameToDevice.m22());
    if (f.height > 0) {
        // A positive height is the cell height: character height plus internal leading.
        QFont probe = font;
        probe.setPixelSize(1000);
        const QFontMetricsF pm(probe);
        if (pm.ascent() + pm.descent() > 0)
            height = height * 1000.0 / (pm.ascent() + pm.descent());
    }
    if (!std::isfinite(height) || height < 0.5)
        return; // too small to see
    font.setPixelSize(std::clamp(static_cast<int>(std::lround(height)), 1, 100000));
    font.setWeight(static_cast<QFont::Weight>(f.weight <= 0 ? 400 : std::clamp(f.weight, 1, 1000)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    if (f.width != 0) {
        const double wanted = std::abs(f.width) * xScale();
        const double average = QFontMetricsF(font).averageCharWidth();
        if (average > 0)
            font.setStretch(
                std::clamp(static_cast<int>(std::lround(100.0 * wanted / average)), 1, 4000));
    }
    const QFontMetricsF fm(font, m_painter.device());

    // Advances along the baseline: the file's own spacing array when it has one.
    const double sx = xScale();
    QList<double> advances;
    const bool perCharacter =
        !dx.isEmpty() || m_dc.charExtra != 0 || (m_dc.breakExtra != 0 && m_dc.breakCount > 0);
    double width = 0;
    if (perCharacter) {
        const int spaces = static_cast<int>(text.count(QLatin1Char(' ')));
        const double breakShare =
            (m_dc.breakExtra != 0 && spaces > 0) ? m_dc.breakExtra * sx / spaces : 0.0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            double a = i < dx.size() ? dx[i] * sx : fm.horizontalAdvance(text[i]);
            if (dx.isEmpty()) {
                a += m_dc.charExtra * sx;
                if (text[i] == QLatin1Char(' '))
                    a += breakShare;
            }
            advances.append(a);
            width += a;
        }
    } else {
        width = fm.horizontalAdvance(text);
    }

    double x = 0;
    if ((m_dc.textAlign & TaCenter) == TaCenter)
        x = -width / 2;
    else if (m_dc.textAlign & TaRight)
        x = -width;
    double baseline = 0;
    if ((m_dc.textAlign & TaBaseline) == TaBaseline)
        baseline = 0;
    else if (m_dc.textAlign & TaBottom)
        baseline = -fm.descent();
    else
        baseline = fm.ascent();

    const QPointF anchor = m_logicalToDevice.map(reference);
    const double angle = f.escapement / 10.0;
    const QTransform textToDevice =
        QTransform().rotate(-angle) * QTransform::fromTranslate(anchor.x(), anchor.y());

    m_painter.save();
    if ((options & EtoClipped) && rect.isValid()) {
        useLogical();
        m_painter.setClipRect(rect, Qt::IntersectClip);
    }
    m_painter.setWorldTransform(textToDevice * m_deviceToWorld);
    if (m_dc.opaqueBackground && !(options & EtoOpaque))
        m_painter.fillRect(QRectF(x, baseline - fm.ascent(), width, fm.ascent() + fm.descent()),
                           m_dc.backgroundColor);
    m_painter.setFont(font);
    m_painter.setPen(ropColor(m_dc.textColor));
    if (perCharacter) {
        double at = x;
        for (qsizetype i = 0; i < text.size(); ++i) {
            m_painter.drawText(QPointF(at, baseline), QString(text[i]));
            at += advances[i];
        }
    } else {
        m_painter.drawText(QPointF(x, baseline), text);
    }
    m_painter.restore();

    if (updateCp) {
        // The current position moves to the end of the text (to its start when right-aligned).
        const double along = (m_dc.textAlign & TaCenter) == TaCenter ? 0.0
                             : (m_dc.textAlign & TaRight)            ? -width
                                                                     : width;
        const QPointF end = textToDevice.map(QPointF(along, 0));
        bool invertible = false;
        const QTransform toLogical = m_logicalToDevice.inverted(&invertible);
        if (invertible)
            m_dc.position = toLogical.map(end);
    }
}
