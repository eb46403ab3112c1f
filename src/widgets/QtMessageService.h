#pragma once

#include "platform/MessageService.h"
#include "texts/Language.h"

#include <QPointer>
#include <QWidget>

// The program's message boxes: modal, titled with the program title of the program's language,
// error and information with an OK button, confirmation with Yes and No, the question before
// closing a changed document with Save, Discard and Cancel. No help is attached.
// A box belongs to the window that is active when it is raised (a dialog or an always-on-top
// tool window), so it never opens behind it; without one it is centred on the parent.
class QtMessageService : public MessageService {
public:
    explicit QtMessageService(QWidget* parent = nullptr) : m_parent(parent) {}

    // The window the boxes are centred on; may change as windows come and go.
    void setParent(QWidget* parent) { m_parent = parent; }
    void setLanguage(Language language) { m_language = language; }

    Answer show(Kind kind, const QString& text) override;

private:
    QPointer<QWidget> m_parent;
    Language m_language;
};
