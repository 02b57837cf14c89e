/*
 * Runs SQL on an SQLite file and turns results into Qt values. Opening yields a connection that
 * owns the database handle; each execute or query prepares a statement of its own, binds the
 * parameters, steps it to the end and finalizes it on leaving. Errors from opening, preparing,
 * binding and stepping are thrown as DatabaseError.
 */
#include "platform/linux/sqlite_database.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace tessaro::platform {

namespace {

// Owns one prepared statement for the length of a call. Copying is barred because two owners would
// finalize the same statement.
class Statement {
public:
    Statement(sqlite3 *db, const QString &sql)
        : m_db(db)
    {
        const QByteArray text = sql.toUtf8();
        // Only the first statement in the text is compiled. On an error SQLite leaves m_statement
        // null, so nothing leaks although the destructor does not run after a throwing
        // constructor.
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK)
            fail();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(const QVariantList &parameters)
    {
        for (int i = 0; i < parameters.size(); ++i) {
            const QVariant &value = parameters.at(i);
            // SQLite counts parameters from 1: parameters.at(0) fills the first placeholder. A
            // value too many is refused and throws; a placeholder left without one reads as NULL.
            const int index = i + 1;
            int rc = SQLITE_OK;
            switch (value.typeId()) {
            // An invalid QVariant stands for NULL.
            case QMetaType::UnknownType:
                rc = sqlite3_bind_null(m_statement, index);
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(m_statement, index, value.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(m_statement, index, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because this local
                // array is gone before the statement is stepped.
                rc = sqlite3_bind_blob64(m_statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            // Types not listed above are stored as their text form.
            default: {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text64(m_statement, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
            }
            }
            if (rc != SQLITE_OK)
                fail();
        }
    }

    // Steps once; true while a row is available.
    bool step()
    {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }

    // Call only after step() returned true. The values are copied out, so they outlive the next
    // step.
    QVariantList row() const
    {
        QVariantList values;
        const int count = sqlite3_column_count(m_statement);
        for (int column = 0; column < count; ++column) {
            switch (sqlite3_column_type(m_statement, column)) {
            case SQLITE_INTEGER:
                // Integers come back as qlonglong whatever was bound: a bool true returns as 1.
                values << QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
                break;
            case SQLITE_FLOAT:
                values << QVariant(sqlite3_column_double(m_statement, column));
                break;
            case SQLITE_BLOB:
                // For an empty blob SQLite gives a null pointer and length 0, which makes an empty
                // array, still distinct from the invalid QVariant of NULL.
                values << QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                                              sqlite3_column_bytes(m_statement, column)));
                break;
            case SQLITE_NULL:
                values << QVariant();
                break;
            default:
                values << QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
                                                     sqlite3_column_bytes(m_statement, column)));
            }
        }
        return values;
    }

private:
    // Call straight after the failing call: SQLite keeps the error of the latest call on the
    // connection.
    [[noreturn]] void fail() const
    {
        // The low byte is the primary code, so an extended one such as 779 (SQLITE_CORRUPT_INDEX)
        // gives 11, SQLITE_CORRUPT. The flag tells a damaged or foreign file from other errors.
        const int code = sqlite3_errcode(m_db) & 0xff;
        throw DatabaseError(std::string("sqlite: ") + sqlite3_errmsg(m_db), code == SQLITE_NOTADB || code == SQLITE_CORRUPT);
    }

    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

class SqliteConnection final : public DatabaseConnection {
public:
    explicit SqliteConnection(sqlite3 *db)
        : m_db(db)
    {
    }
    // SQLite refuses to close while statements are open; here they are locals of execute() and
    // query(), finalized before those return.
    ~SqliteConnection() override { sqlite3_close(m_db); }

    void execute(const QString &sql, const QVariantList &parameters) override
    {
        Statement statement(m_db, sql);
        statement.bind(parameters);
        // Rows are dropped, but stepping goes on until the statement has finished.
        while (statement.step()) {
        }
    }

    std::vector<QVariantList> query(const QString &sql, const QVariantList &parameters) override
    {
        Statement statement(m_db, sql);
        statement.bind(parameters);
        std::vector<QVariantList> rows;
        while (statement.step())
            rows.push_back(statement.row());
        return rows;
    }

private:
    sqlite3 *m_db;
};

} // namespace

std::unique_ptr<DatabaseConnection> SqliteDatabase::open(const QString &path)
{
    // The result is not checked: if the folder cannot be made, the open below fails and reports
    // it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3 *db = nullptr;
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle that carries the message. The text is copied
        // before the handle is closed.
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw DatabaseError("sqlite: cannot open " + path.toStdString() + ": " + message);
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    return std::make_unique<SqliteConnection>(db);
}

} // namespace tessaro::platform
