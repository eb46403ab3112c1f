#include "app/TIntro.h"

#include "app/IntroPictures.h"
#include "app/TFrAbout1.h"
#include "shell/HelpFiles.h"
#include "shell/HelpSystem.h"
#include "shell/ProgramContext.h"
#include "shell/ProgramVersion.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QScreen>

#include <cmath>

namespace {

const QColor Background(0, 115, 198);
const QColor LinkColour(102, 102, 200);

} // namespace

TIntro::TIntro(ProgramContext& context, IntroActions actions, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_context(context),
      m_actions(std::move(actions)) {
    FormCreate();
}

QFont TIntro::itemFont(int points) {
    QFont font(QStringLiteral("Arial"));
    // Sizes are points on the 96 dpi screen the layout was made for: fixed pixels keep the
    // texts inside their places whatever the screen's resolution.
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    return font;
}

QSize TIntro::textExtent(const IntroLayout::Item& item) {
    const QFontMetrics metrics(itemFont(item.fontSize));
    return QSize(metrics.horizontalAdvance(item.text), metrics.height());
}

void TIntro::FormCreate() {
    using namespace IntroLayout;
    setWindowTitle(QStringLiteral("KRYONVEL"));
    setFixedSize(Width, Height);
    setMouseTracking(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Background);
    setPalette(palette);
    setAutoFillBackground(true);

    lbProduct = new QLabel(this);
    lbProduct->move(35, 35);
    lbProduct->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette labelPalette = lbProduct->palette();
    labelPalette.setColor(QPalette::WindowText, Background);
    lbProduct->setPalette(labelPalette);

    // The background: the texture stretched over the window, the start picture over it.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = QSize(Width, Height) * ratio;
    m_background = QPixmap(pixels);
    m_background.fill(Background);
    {
        QPainter p(&m_background);
        const QPixmap BufImage = IntroPictures::texture(pixels);
        p.drawPixmap(0, 0, BufImage);
        const QPixmap StartImage = IntroPictures::startPicture(pixels);
        p.drawPixmap(0, 0, StartImage);
    }
    m_background.setDevicePixelRatio(ratio);
    m_back = m_background;

    ForeImage = new QLabel(this);
    ForeImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    ForeImage->setScaledContents(true);
    ForeImage->hide();

    const QList<QPoint> outline = WindowPolygon(Width, Height);
    setMask(QRegion(QPolygon(outline), Qt::OddEvenFill));

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    SetTexts();
}

void TIntro::SetTexts() {
    if (m_context.help)
        m_context.help->SelectHelpFile(m_context.paths.programFolder, m_context.language);
    m_items = IntroLayout::LoadItems(m_context.language);
    IntroLayout::FitPanelHeading(m_items, [this](int i) { return textExtent(m_items[i]).width(); });
    PaintItems(true);

    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(
        int(std::lround(IntroLayout::ProductTitleSize(m_context.language) * 96.0 / 72.0)));
    lbProduct->setFont(title);
    lbProduct->setText(IntroLayout::ProductTitle(m_context.language,
                                                 ProgramVersion(m_context.paths.settingsFile)));
    lbProduct->adjustSize();
}

void TIntro::PaintItems(bool colour) {
    // Erasing restores the clean background: painting the texts over in white would leave
    // their antialiased edges on the tinted picture.
    m_back = m_background;
    if (colour) {
        QPainter p(&m_back);
        p.setRenderHint(QPainter::Antialiasing);
        // The bullet of the language the screen speaks is filled.
        const int language = m_context.language.index() - 1;
        if (language >= 0 && language < 3) {
            p.setPen(Qt::NoPen);
            p.setBrush(Background);
            p.drawEllipse(IntroLayout::LanguageBullet(language));
        }
        p.setRenderHint(QPainter::TextAntialiasing);
        for (int i = 0; i < IntroLayout::ItemCount; ++i) {
            const IntroLayout::Item& item = m_items[i];
            if (item.text.isEmpty())
                continue;
            p.setPen(i == 6 || i == 7 ? LinkColour : Background);
            QFont font = itemFont(item.fontSize);
            const QFontMetrics metrics(font);
            const QPoint origin = item.position + QPoint(0, metrics.ascent());
            if (item.hotkeyPosition < 0) {
                p.setFont(font);
                p.drawText(origin, item.text);
                continue;
            }
            // Before, the hotkey underlined, after: the same advance as the whole text.
            const QString before = item.text.left(item.hotkeyPosition);
            const QString key = item.text.mid(item.hotkeyPosition, 1);
            p.setFont(font);
            p.drawText(origin, before);
            const int keyX = metrics.horizontalAdvance(before);
            QFont underlined = font;
            underlined.setUnderline(true);
            p.setFont(underlined);
            p.drawText(origin + QPoint(keyX, 0), key);
            p.setFont(font);
            p.drawText(origin + QPoint(metrics.horizontalAdvance(before + key), 0),
                       item.text.mid(item.hotkeyPosition + 1));
        }
        m_areas = IntroLayout::HotAreas(m_items, [this](int i) { return textExtent(m_items[i]); });
    }
    update();
}

void TIntro::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A borderless window is not always given the keyboard by the window manager; the Alt
    // keys must work at once.
    activateWindow();
    raise();
}

void TIntro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_back);
}

void TIntro::BackImageMouseMove(const QPoint& position) {
    CurrentType = IntroLayout::HitType(m_areas, position);
    ForeImage->setVisible(CurrentType != 0);
    if (CurrentType != 0)
        MagnifyHotArea();
}

void TIntro::MagnifyHotArea() {
    const IntroLayout::Area& area = m_areas[CurrentType];
    const IntroLayout::Magnifier m = IntroLayout::MagnifierFor(area, CurrentType, width());
    const qreal ratio = m_back.devicePixelRatio();
    const QRect source(QPointF(area.x1 * ratio, area.y1 * ratio).toPoint(),
                       (QSizeF(area.width(), area.height()) * ratio).toSize());
    QPixmap copy = m_back.copy(source).scaled(m.geometry.size() * ratio, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
    copy.setDevicePixelRatio(ratio);
    if (m.framed) {
        QPainter p(&copy);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(LinkColour, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1, 1, m.geometry.width() - 2, m.geometry.height() - 2), 10, 5);
    }
    ForeImage->setPixmap(copy);
    ForeImage->setGeometry(m.geometry);
    ForeImage->raise();
}

void TIntro::ForeImageClick() {
    runAction(CurrentType);
}

void TIntro::runAction(int type) {
    switch (type) {
    case 1:
    case 2:
    case 3:
        Result = type;
        accept();
        break;
    case 11:
        Result = -1;
        accept();
        break;
    case 4: {
        TFrAbout1 about(m_context, std::nullopt, this);
        RunDialog(m_actions.runDialog, about);
        break;
    }
    case 5:
        if (m_actions.openHomePage)
            m_actions.openHomePage();
        break;
    case 6:
        if (m_actions.showMessageWindow)
            m_actions.showMessageWindow();
        break;
    case 7:
        if (m_context.help)
            m_context.help->showTopic(HelpFiles::ContentsTopic);
        break;
    case 8:
    case 9:
    case 10:
        m_context.language = Language(type - 7);
        PaintItems(false);
        SetTexts();
        // The magnified copy showed the old language.
        if (CurrentType != 0)
            MagnifyHotArea();
        break;
    default:
        break;
    }
}

void TIntro::mouseMoveEvent(QMouseEvent* event) {
    BackImageMouseMove(event->position().toPoint());
    QDialog::mouseMoveEvent(event);
}

void TIntro::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && CurrentType != 0 && !ForeImage->isHidden()) {
        ForeImageClick();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

void TIntro::leaveEvent(QEvent* event) {
    CurrentType = 0;
    ForeImage->hide();
    QDialog::leaveEvent(event);
}

namespace {

bool altOnly(Qt::KeyboardModifiers mods) {
    return (mods & Qt::AltModifier) && !(mods & (Qt::ShiftModifier | Qt::ControlModifier));
}

} // namespace

void TIntro::keyPressEvent(QKeyEvent* event) {
    // A key pressed together with Alt counts when it is released, even if Alt was let go a
    // moment earlier: quick typists release both keys almost at once.
    if (!event->isAutoRepeat())
        m_altKey = altOnly(event->modifiers()) ? event->key() : 0;
    QDialog::keyPressEvent(event);
}

void TIntro::keyReleaseEvent(QKeyEvent* event) {
    const bool pressedWithAlt = m_altKey != 0 && event->key() == m_altKey &&
                                !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (event->isAutoRepeat() || !(altOnly(event->modifiers()) || pressedWithAlt)) {
        QDialog::keyReleaseEvent(event);
        return;
    }
    m_altKey = 0;
    // The key as a character: Latin-1 keys carry their (upper case) character as key code.
    QChar key;
    if (event->key() > 0 && event->key() < 0x100)
        key = QChar(event->key());
    else if (!event->text().isEmpty())
        key = event->text().at(0);
    const int type = IntroLayout::KeyType(m_items, key);
    if (type != 0)
        runAction(type);
    else
        QDialog::keyReleaseEvent(event);
}
