#pragma once

#include "texts/Language.h"

#include <QString>

// Texts of the tender editor that the numbered texts have none for, in the user's language.
namespace TenderMessages {

// The tool bar's formatting buttons.
enum class Tool {
    FontName,
    FontSize,
    Bold,
    Italic,
    Underline,
    Colour,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Bullets,
    IndentLess,
    IndentMore,
};
QString tool(Language language, Tool tool);

// The save dialog's name got another suffix, and a file of that name exists.
QString replaceExisting(Language language, const QString& fileName);
// The template file exists but could not be read.
QString templateNotRead(Language language, const QString& reason);
// The editor is closed with changes that are not saved.
QString saveChanges(Language language, const QString& fileName);
// A file was read only in part.
QString partlyRead(Language language, const QString& fileName);

} // namespace TenderMessages
