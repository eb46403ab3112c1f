#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
struct ProgramContext;

// The small about box of the Help menu: logo, program title, version, the maker's notice and
// address.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(const ProgramContext& context, QWidget* parent = nullptr);

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    // The maker: name, company, street, town.
    QLabel* lbMaker = nullptr;
    QLabel* lbCompany = nullptr;
    QLabel* lbStreet = nullptr;
    QLabel* lbTown = nullptr;
    QPushButton* OKButton = nullptr;

    // The maker's notice in the current language: who makes the program, and that the product
    // catalogue shipped with it is demonstration data.
    static QString notice(int language);
};
