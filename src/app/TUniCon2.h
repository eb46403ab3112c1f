#pragma once

#include "texts/Language.h"

#include <QDialog>
#include <memory>

class MessageService;
class QComboBox;
class QLabel;
class QPushButton;
class TUserParams;
class TValueEdit;

// The unit conversion dialog: a value of one quantity converted from one unit to another, in
// either direction. It works on the user's unit set when one is handed in (and then only
// changes which parameter and unit are selected in it), otherwise on its own.
class TUniCon2 : public QDialog {
    Q_OBJECT
public:
    TUniCon2(TUserParams* converter, const QString& unitsFile, MessageService& messages,
             Language language, QChar separator, QWidget* parent = nullptr);
    ~TUniCon2() override;

    QComboBox* ComboBox1 = nullptr; // quantity
    QComboBox* ComboBox2 = nullptr; // left unit
    QComboBox* ComboBox3 = nullptr; // right unit
    TValueEdit* ValueEdit1 = nullptr;
    TValueEdit* ValueEdit2 = nullptr;
    QPushButton* BitBtn1 = nullptr; // left to right
    QPushButton* BitBtn2 = nullptr; // right to left
    QPushButton* BitBtn3 = nullptr; // exit
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    TUserParams* Converter = nullptr;
    bool Borrowed = false;

public slots:
    void FormActivate();
    void ComboBox1Exit();
    void BitBtn1Click() { convert(ValueEdit1, ComboBox2, ValueEdit2, ComboBox3); }
    void BitBtn2Click() { convert(ValueEdit2, ComboBox3, ValueEdit1, ComboBox2); }
    void BitBtn3Click() { close(); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillUnitLists();
    void convert(TValueEdit* from, QComboBox* fromUnit, TValueEdit* to, QComboBox* toUnit);

    std::unique_ptr<TUserParams> m_own;
    QString m_unitsFile;
    MessageService* m_messages;
    Language m_language;
    bool m_activated = false;
};
