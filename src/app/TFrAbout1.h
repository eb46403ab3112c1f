#pragma once

#include <QDialog>

#include <optional>

class QFrame;
class QLabel;
class QPushButton;
struct ProgramContext;

// The large about window of the start screen: a picture over the whole window, the maker's
// address, home page, e-mail, telephone and fax on a white panel at the bottom right, and an
// OK button at the bottom left. On screens narrower than the picture the window shrinks with
// it and the panel is scaled to match.
class TFrAbout1 : public QDialog {
    Q_OBJECT
public:
    // `screenWidth`: the width of the screen the window is shown on (none: the primary
    // screen's).
    explicit TFrAbout1(const ProgramContext& context, std::optional<int> screenWidth = {},
                       QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel1 = nullptr; // the same data, kept hidden
    QPushButton* BitBtn2 = nullptr;

    // Panel3's size at the picture's design size.
    static QSize panelDesignSize();
    double panelScale() const { return m_panelScale; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FormActivate();
    void FormResize();
    QFrame* contactPanel(const ProgramContext& context);
    void scalePanel(double scale);

    int m_screenWidth;
    double m_panelScale = 1.0;
    bool m_activated = false;
};
