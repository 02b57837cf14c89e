/*
 * Builds the service paths that hold a list or ticket id, with one helper escaping the id for all
 * of them.
 */
#include "core/api/api_endpoints.h"

#include <QUrl>

namespace tessaro {

namespace {

QString segment(const QString &id)
{
    // An id "a/b" becomes "a%2Fb". The encoded text is pure ASCII, so the Latin-1 conversion loses
    // nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString accountListPath(const QString &id)
{
    return QStringLiteral("/lumora/v1/account/lists/") + segment(id);
}

QString ticketPath(const QString &id)
{
    return QStringLiteral("/lumora/v1/support/tickets/") + segment(id);
}

} // namespace

QString ApiEndpoints::accountList(const QString &id)
{
    return accountListPath(id);
}

QString ApiEndpoints::accountListItems(const QString &id)
{
    // Id 7 gives "/lumora/v1/account/lists/7/items".
    return accountListPath(id) + QStringLiteral("/items");
}

QString ApiEndpoints::accountListArchive(const QString &id)
{
    return accountListPath(id) + QStringLiteral("/archive");
}

QString ApiEndpoints::supportTicket(const QString &id)
{
    return ticketPath(id);
}

QString ApiEndpoints::supportTicketReply(const QString &id)
{
    return ticketPath(id) + QStringLiteral("/reply");
}

} // namespace tessaro
