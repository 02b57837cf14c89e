/*
 * Derives the profile bar's and dashboard panels' display strings from the account, with a
 * fallback wherever a value is empty. The name line and the avatar letter both start from
 * identityLabel(), so they always describe the same identity.
 */
#include "dashboard_identity.h"

#include "core/utils/web_url.h"
#include "dashboard_texts.h"

namespace tessaro::dashboard {

QString identityLabel(const AccountInfo &account)
{
    if (!account.email().isEmpty())
        return account.email();
    if (!account.displayName().isEmpty())
        return account.displayName();
    return account.username();
}

QString nameLine(const AccountInfo &account)
{
    const QString label = identityLabel(account);
    return label.isEmpty() ? kGuestName : label;
}

QString avatarLetter(const AccountInfo &account)
{
    const QString label = identityLabel(account);
    // Has to come first, since at(0) below needs at least one character.
    if (label.isEmpty())
        return kNoLetter;
    // A letter outside the basic plane is two code units; keep them together.
    const qsizetype length = label.at(0).isHighSurrogate() && label.size() > 1 ? 2 : 1;
    // "sara" gives "S"; a leading surrogate pair is taken whole, as half of one is not a
    // character.
    return label.left(length).toUpper();
}

QString avatarSource(const AccountInfo &account)
{
    // Anything that is not a web address is dropped here, so it is never handed on as a picture
    // source.
    return isWebUrl(account.avatarUrl()) ? account.avatarUrl() : QString();
}

QString ticketLine(bool loading, qsizetype count)
{
    // Loading is tested before the count, so an unfinished fetch is not reported as having no
    // tickets.
    if (loading)
        return kLoadingTickets;
    if (count == 0)
        return kNoTickets;
    return QString::number(count) + kTicketsRegistered;
}

QString expiryLine(const AccountInfo &account)
{
    return kExpiryPrefix + (account.expiresLabel().isEmpty() ? kUnlimited : account.expiresLabel());
}

} // namespace tessaro::dashboard
