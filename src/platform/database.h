#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

namespace tessaro::platform {

class DatabaseError : public std::runtime_error {
public:
    // `unreadable`: the file holds no database, or a damaged one, rather than access or a statement failing.
    explicit DatabaseError(const std::string &what, bool unreadable = false)
        : std::runtime_error(what)
        , m_unreadable(unreadable)
    {
    }
    [[nodiscard]] bool unreadable() const { return m_unreadable; }

private:
    bool m_unreadable;
};

// One open SQLite database. Values are bound as parameters, never spliced into the statement.
// Failures raise DatabaseError.
class DatabaseConnection {
public:
    virtual ~DatabaseConnection() = default;
    virtual void execute(const QString &sql, const QVariantList &parameters = {}) = 0;
    virtual std::vector<QVariantList> query(const QString &sql, const QVariantList &parameters = {}) = 0;
};

// The database channel: opens (creating when missing) a database file.
class Database {
public:
    virtual ~Database() = default;
    virtual std::unique_ptr<DatabaseConnection> open(const QString &path) = 0;
};

} // namespace tessaro::platform
