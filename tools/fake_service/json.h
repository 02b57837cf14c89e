#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tessaro::fake {

using Json = nlohmann::ordered_json;

// A fixture or script that cannot be used as written; the message names the file and the fault.
class FixtureError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Texts as written, numbers and the rest as JSON: how fixtures give query and header values.
QString textOf(const Json &value);

// Parses JSON bytes; on a syntax error throws FixtureError naming `what`.
Json parseJson(const QByteArray &bytes, const QString &what);

// An optional non-negative integer member; absent or null gives the fallback.
qint64 nonNegativeInt(const Json &object, const char *key, qint64 fallback, const QString &what);

} // namespace tessaro::fake
