/*
 * Opens SQLite files as database connections, creating folder and file when missing.
 */
#pragma once

#include "platform/database.h"

namespace tessaro::platform {

class SqliteDatabase final : public Database {
public:
    std::unique_ptr<DatabaseConnection> open(const QString &path) override;
};

} // namespace tessaro::platform
