#include "inquiry/MailAddress.h"

#include <QStringList>

namespace {

constexpr qsizetype MaxLocalLength = 64;
constexpr qsizetype MaxAddressLength = 254;
constexpr qsizetype MaxLabelLength = 63;

bool isUnsafe(QChar c) {
    const QChar::Category category = c.category();
    return c.isSpace() || category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Other_Surrogate || category == QChar::Other_PrivateUse ||
           category == QChar::Other_NotAssigned;
}

// Letters and digits of any script (internationalised addresses) and the specials of a plain
// local part that mean nothing to a URI, a command line or a mail header.
bool isLocalCharacter(QChar c) {
    if (c.isLetterOrNumber())
        return true;
    return QStringView(u"!#$*+-/=^_`{|}~.").contains(c);
}

bool isDomainCharacter(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('-');
}

bool isPlainLocal(const QString& local) {
    if (local.isEmpty() || local.size() > MaxLocalLength)
        return false;
    if (local.startsWith(QLatin1Char('.')) || local.endsWith(QLatin1Char('.')) ||
        local.contains(QLatin1String("..")))
        return false;
    for (QChar c : local) {
        if (isUnsafe(c) || !isLocalCharacter(c))
            return false;
    }
    return true;
}

bool isPlainDomain(const QString& domain) {
    if (domain.isEmpty())
        return false;
    for (const QString& label : domain.split(QLatin1Char('.'))) {
        if (label.isEmpty() || label.size() > MaxLabelLength)
            return false;
        if (label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return false;
        for (QChar c : label) {
            if (isUnsafe(c) || !isDomainCharacter(c))
                return false;
        }
    }
    return true;
}

} // namespace

namespace MailAddress {

QString withoutTransportPrefix(const QString& address) {
    static const QLatin1String prefix("SMTP:");
    return address.startsWith(prefix, Qt::CaseInsensitive) ? address.mid(prefix.size()) : address;
}

bool isPlain(const QString& address) {
    if (address.isEmpty() || address.size() > MaxAddressLength)
        return false;
    if (address.startsWith(QLatin1Char('-')))
        return false;
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at < 0 || address.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return false;
    return isPlainLocal(address.left(at)) && isPlainDomain(address.mid(at + 1));
}

QString forDisplay(const QString& address) {
    constexpr qsizetype MaxShown = 80;
    QString shown;
    for (QChar c : address.left(MaxShown)) {
        const QChar::Category category = c.category();
        shown += (category == QChar::Other_Control || category == QChar::Other_Format)
                     ? QLatin1Char('?')
                     : c;
    }
    if (address.size() > MaxShown)
        shown += QStringLiteral("…");
    return shown;
}

} // namespace MailAddress
