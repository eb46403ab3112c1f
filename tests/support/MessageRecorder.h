#pragma once

#include "platform/MessageService.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvtest {

// Stands in for the message boxes in tests: records each message with its kind and answers
// confirmations with a preset answer (Yes unless told otherwise) and the question before closing
// a changed document with another (Discard unless told otherwise).
class MessageRecorder : public MessageService {
public:
    struct Entry {
        Kind kind;
        QString text;
    };

    Answer show(Kind kind, const QString& text) override {
        m_entries.append({kind, text});
        switch (kind) {
        case Kind::Confirmation:
            return m_confirmAnswer;
        case Kind::SaveChanges:
            return m_saveAnswer;
        case Kind::Error:
        case Kind::Information:
            break;
        }
        return Answer::Ok;
    }

    void setConfirmAnswer(Answer answer) { m_confirmAnswer = answer; }
    void setSaveAnswer(Answer answer) { m_saveAnswer = answer; }

    const QList<Entry>& entries() const { return m_entries; }
    QStringList texts() const {
        QStringList result;
        for (const Entry& entry : m_entries)
            result.append(entry.text);
        return result;
    }
    void clear() { m_entries.clear(); }

private:
    QList<Entry> m_entries;
    Answer m_confirmAnswer = Answer::Yes;
    Answer m_saveAnswer = Answer::Discard;
};

} // namespace kvtest
