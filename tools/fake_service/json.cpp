/*
 * Helpers for reading JSON that report unusable input as FixtureError, with the caller's
 * description of the source in front.
 */
#include "json.h"

namespace tessaro::fake {

QString textOf(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

Json parseJson(const QByteArray &bytes, const QString &what)
{
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error &error) {
        throw FixtureError(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(error.what())).toStdString());
    }
}

qint64 nonNegativeInt(const Json &object, const char *key, qint64 fallback, const QString &what)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return fallback;
    // The type counts, not just the value: 2.0 is stored as a float and refused, as are "2" and
    // -1.
    if (!found->is_number_integer() || found->get<qint64>() < 0)
        throw FixtureError(QStringLiteral("%1: \"%2\" must be a non-negative integer").arg(what, QLatin1String(key)).toStdString());
    // For instance, "delay_ms": 250 gives 250.
    return found->get<qint64>();
}

} // namespace tessaro::fake
