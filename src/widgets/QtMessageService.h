#pragma once

#include "platform/MessageService.h"

#include <QPointer>
#include <QWidget>

// The program's message boxes: modal, titled with the program title of the current language,
// error and information with an OK button, confirmation with Yes and No. No help is attached.
class QtMessageService : public MessageService {
public:
    explicit QtMessageService(QWidget* parent = nullptr) : m_parent(parent) {}

    // The window the boxes are centred on; may change as windows come and go.
    void setParent(QWidget* parent) { m_parent = parent; }

    Answer show(Kind kind, const QString& text) override;

private:
    QPointer<QWidget> m_parent;
};
