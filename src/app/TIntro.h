#pragma once

#include "app/IntroLayout.h"
#include "shell/DialogRunner.h"

#include <QDialog>
#include <QPixmap>

#include <functional>

class QLabel;
struct ProgramContext;

// What the start screen's items do outside the screen itself. Each may be null (the item then
// does nothing besides recomputing the language).
struct IntroActions {
    std::function<void()> openHomePage;      // the maker's home page in the browser
    std::function<void()> showMessageWindow; // the message window, modally
    // Shows a modal dialog (the large about window). Null: QDialog::exec().
    DialogRunner runDialog;
};

// The borderless start screen with curved corners: a painted menu of the product families,
// the languages, the maker's home page and contact, about, help and exit. `Result` tells the
// main window what to open first: 1 to 3 a product family, -1 exit, 0 nothing. A language
// chosen on the screen becomes the context's language.
class TIntro : public QDialog {
    Q_OBJECT
public:
    TIntro(ProgramContext& context, IntroActions actions, QWidget* parent = nullptr);

    int Result = 0;
    int CurrentType = 0;
    QLabel* lbProduct = nullptr;
    QLabel* ForeImage = nullptr;

    const QPixmap& BackImage() const { return m_back; }
    const IntroLayout::Items& items() const { return m_items; }
    const IntroLayout::Areas& hotAreas() const { return m_areas; }

    // The font items are painted with: Arial at `points` on a 96 dpi screen.
    static QFont itemFont(int points);
    // The painted extent of an item's text.
    static QSize textExtent(const IntroLayout::Item& item);

public slots:
    void BackImageMouseMove(const QPoint& position);
    void ForeImageClick();
    // Runs the action of a type as a click on its item does.
    void runAction(int type);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FormCreate();
    void SetTexts();
    void PaintItems(bool colour);
    void MagnifyHotArea();

    ProgramContext& m_context;
    IntroActions m_actions;
    QPixmap m_background; // texture and start picture, without texts
    QPixmap m_back;       // what the screen shows: background and texts
    IntroLayout::Items m_items;
    IntroLayout::Areas m_areas;
    int m_altKey = 0; // the key last pressed with Alt held
};
