/*
 * Checks SqliteDatabase on real files in a temporary folder: values bound as parameters must come
 * back unchanged after reopening, and failures must arrive as DatabaseError. A connection from
 * open() runs statements with execute and reads rows with query.
 */
#include "platform/linux/sqlite_database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using tessaro::platform::DatabaseError;
using tessaro::platform::SqliteDatabase;

namespace {

TEST(SqliteDatabase, ValuesTravelAsParametersAndComeBackWithTheirKinds)
{
    QTemporaryDir dir;
    SqliteDatabase database;
    // The "nested" folder does not exist yet, so open has to create it.
    const QString path = dir.filePath(QStringLiteral("nested/cache.db"));
    {
        // The block ends the first connection, so the rows read later come from the file.
        auto connection = database.open(path);
        connection->execute(QStringLiteral("CREATE TABLE entries (url TEXT PRIMARY KEY, size INTEGER, ratio REAL, data BLOB, note TEXT)"));
        // Text that would end the statement if it were spliced in.
        const QString hostile = QStringLiteral("x'); DROP TABLE entries; --");
        // The values are picked to expose narrowing: 5000000000 does not fit in 32 bits, the blob
        // begins with a zero byte and so needs its explicit length, and the empty QVariant stands
        // for NULL.
        connection->execute(QStringLiteral("INSERT INTO entries VALUES (?, ?, ?, ?, ?)"),
                            {hostile, qlonglong(5000000000LL), 0.25, QByteArray("\x00\x01", 2), QVariant()});
    }
    auto reopened = database.open(path);
    const auto rows = reopened->query(QStringLiteral("SELECT url, size, ratio, data, note FROM entries"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("x'); DROP TABLE entries; --"));
    EXPECT_EQ(rows[0][1].toLongLong(), 5000000000LL);
    EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 0.25);
    EXPECT_EQ(rows[0][3].toByteArray(), QByteArray("\x00\x01", 2));
    EXPECT_FALSE(rows[0][4].isValid());
}

TEST(SqliteDatabase, ErrorsRaiseDatabaseError)
{
    QTemporaryDir dir;
    SqliteDatabase database;
    auto connection = database.open(dir.filePath(QStringLiteral("a.db")));
    EXPECT_THROW(connection->execute(QStringLiteral("SELEC nothing")), DatabaseError);
    connection->execute(QStringLiteral("CREATE TABLE t (k TEXT PRIMARY KEY)"));
    connection->execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("a")});
    // The second "a" breaks the primary key, so a constraint failure must throw just like the
    // syntax error above.
    EXPECT_THROW(connection->execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("a")}), DatabaseError);
    // a.db is a plain file, so no folder of that name can be made or entered.
    EXPECT_THROW(database.open(dir.filePath(QStringLiteral("a.db/inside.db"))), DatabaseError);
}

} // namespace
