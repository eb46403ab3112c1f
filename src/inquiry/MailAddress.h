#pragma once

#include <QString>

// Recipient addresses of outgoing mail. They come from the settings file, which anyone may
// edit, and end up in a command line and a mailto: address: only a plain address of the form
// local@domain is ever passed on.
namespace MailAddress {

// The address without the "SMTP:" prefix the settings file's callers put in front (the
// prefix is matched without regard to case; an address without it is returned as it is).
QString withoutTransportPrefix(const QString& address);

// True for a plain e-mail address: one "@" between a local part and a domain; no blanks,
// control characters, quotes, "?", "&", ",", ";", "<", ">", ":" (so no scheme such as
// "mailto:"), "%", "\", brackets or parentheses; no leading "-" or "."; the local part at most
// 64 and the whole address at most 254 characters; the domain made of labels of letters,
// digits and "-" (not at either end of a label) separated by single dots.
bool isPlain(const QString& address);

// The address made safe to quote in a message: control characters replaced by "?" and cut to
// a readable length.
QString forDisplay(const QString& address);

} // namespace MailAddress
