#pragma once

#include <QString>

namespace tessaro {

// Paths that carry an id. The id is percent-encoded as one path segment, so "/" or "?" in it cannot
// reach another route.
class ApiEndpoints {
public:
    [[nodiscard]] static QString accountList(const QString &id);
    [[nodiscard]] static QString accountListItems(const QString &id);
    [[nodiscard]] static QString accountListArchive(const QString &id);
    [[nodiscard]] static QString supportTicket(const QString &id);
    [[nodiscard]] static QString supportTicketReply(const QString &id);

    [[nodiscard]] static QString accountList(qint64 id) { return accountList(QString::number(id)); }
    [[nodiscard]] static QString accountListItems(qint64 id) { return accountListItems(QString::number(id)); }
    [[nodiscard]] static QString accountListArchive(qint64 id) { return accountListArchive(QString::number(id)); }
    [[nodiscard]] static QString supportTicket(qint64 id) { return supportTicket(QString::number(id)); }
    [[nodiscard]] static QString supportTicketReply(qint64 id) { return supportTicketReply(QString::number(id)); }
};

} // namespace tessaro
