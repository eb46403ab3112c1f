#pragma once

#include <QString>

// Modal message boxes: error and information with one OK button, confirmation with Yes and No,
// and the question before closing a changed document with Save, Discard and Cancel.
// Windows and core classes get a MessageService handed in; the program's one shows real message
// boxes, tests install a recorder that captures kind and text and gives a preset answer.
class MessageService {
public:
    enum class Kind { Error, Information, Confirmation, SaveChanges };
    enum class Answer { Ok, Yes, No, Save, Discard, Cancel };

    virtual ~MessageService() = default;

    virtual Answer show(Kind kind, const QString& text) = 0;

    void error(const QString& text) { show(Kind::Error, text); }
    void information(const QString& text) { show(Kind::Information, text); }
    bool confirm(const QString& text) { return show(Kind::Confirmation, text) == Answer::Yes; }
    // Save, Discard or Cancel (any other answer counts as Cancel).
    Answer askSaveChanges(const QString& text) {
        const Answer answer = show(Kind::SaveChanges, text);
        return answer == Answer::Save || answer == Answer::Discard ? answer : Answer::Cancel;
    }
};
