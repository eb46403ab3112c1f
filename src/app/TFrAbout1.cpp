#include "app/TFrAbout1.h"

#include "app/IntroLayout.h"
#include "app/IntroPictures.h"
#include "platform/IniFile.h"
#include "shell/ProgramContext.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QColor AboutBackground(0, 115, 198);
constexpr int PanelWidth = 330;
constexpr int PanelHeight = 156;
const char* const BasePixels = "kvBasePixels";

QLabel* line(QWidget* parent, const QString& text, int pixels, bool bold = false) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->setProperty(BasePixels, pixels);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

int scaled(int value, double scale) {
    return int(std::lround(value * scale));
}

} // namespace

TFrAbout1::TFrAbout1(const ProgramContext& context, std::optional<int> screenWidth, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    if (screenWidth) {
        m_screenWidth = *screenWidth;
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        m_screenWidth = screen ? screen->geometry().width() : IntroLayout::AboutDesignWidth;
    }
    setWindowTitle(QStringLiteral("KRYONVEL"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, AboutBackground);
    setPalette(palette);

    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    // Clicks on the picture close the window: the window handles them.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Panel3 = contactPanel(context);
    Panel1 = contactPanel(context);
    Panel1->hide();
    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2->setDefault(true);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    FormActivate();
}

QSize TFrAbout1::panelDesignSize() {
    return QSize(PanelWidth, PanelHeight);
}

QFrame* TFrAbout1::contactPanel(const ProgramContext& context) {
    auto* panel = new QFrame(this);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(30, 40, 50));
    panel->setPalette(palette);
    panel->setFrameShape(QFrame::NoFrame);

    const IniFile settings(context.paths.settingsFile);
    const QString internet = QStringLiteral("Internet");
    const QString www = settings.readString(internet, QStringLiteral("WWW"));
    const QString mail = settings.readString(internet, QStringLiteral("EMailoffice"));
    const MakerData& maker = context.maker;

    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(1);
    layout->addWidget(line(panel, QStringLiteral("KRYONVEL"), 17, true));
    for (const QString& text : {maker.name, maker.address1, maker.address2})
        layout->addWidget(line(panel, text, 13));
    layout->addSpacing(4);
    const QList<std::pair<const char*, QString>> contacts = {
        {"Internet: ", www}, {"E-Mail: ", mail}, {"Tel.: ", maker.phone}, {"Fax: ", maker.fax}};
    for (const auto& [caption, value] : contacts) {
        if (!value.trimmed().isEmpty())
            layout->addWidget(line(panel, QLatin1String(caption) + value.trimmed(), 12));
    }
    layout->addStretch();
    return panel;
}

void TFrAbout1::scalePanel(double scale) {
    m_panelScale = scale;
    for (QFrame* panel : {Panel3, Panel1}) {
        const int margin = scaled(14, scale);
        panel->layout()->setContentsMargins(margin, scaled(10, scale), margin, scaled(8, scale));
        for (QLabel* label : panel->findChildren<QLabel*>()) {
            QFont font = label->font();
            font.setPixelSize(std::max(6, scaled(label->property(BasePixels).toInt(), scale)));
            label->setFont(font);
        }
    }
    Panel3->resize(scaled(PanelWidth, scale), scaled(PanelHeight, scale));
}

void TFrAbout1::FormActivate() {
    const IntroLayout::AboutGeometry g = IntroLayout::AboutWindowGeometry(m_screenWidth);
    setFixedSize(g.client);
    Image1->setGeometry(rect());
    Image1->setPixmap(IntroPictures::aboutPicture(g.client * devicePixelRatioF()));
    scalePanel(g.scalePanel ? g.scale : 1.0);
    // The panel sits 4 pixels from the right and bottom edges of the picture, the button 12
    // from the left and bottom.
    Panel3->move(width() - Panel3->width() - 4, height() - Panel3->height() - 4);
    BitBtn2->adjustSize();
    BitBtn2->move(12, height() - BitBtn2->height() - 12);
    FormResize();
}

void TFrAbout1::FormResize() {
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    Panel1->resize(int(std::lround(0.55 * width())), int(std::lround(0.32 * height())));
}

void TFrAbout1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        FormResize();
    }
}

void TFrAbout1::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TFrAbout1::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        !Panel3->geometry().contains(event->position().toPoint()))
        accept();
    else
        QDialog::mouseReleaseEvent(event);
}

void TFrAbout1::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!Panel3->geometry().contains(event->position().toPoint()))
        accept();
    else
        QDialog::mouseDoubleClickEvent(event);
}
