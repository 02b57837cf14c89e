#include "core/api/http/api_rules.h"

#include "core/debug/diagnostics_log.h"

#include <QStringList>

namespace tessaro::http {

namespace {

bool containsAny(const QString &text, std::initializer_list<QLatin1String> parts)
{
    return std::any_of(parts.begin(), parts.end(), [&](QLatin1String part) { return text.contains(part); });
}

bool hasKey(const json::Json &object, const char *key)
{
    return object.is_object() && object.contains(key);
}

// Absent and null alike.
bool isNull(const json::Json &object, const char *key)
{
    return json::get(object, key) == nullptr;
}

} // namespace

bool needsSession(const QString &path)
{
    if (path == QLatin1String("/site/v1/route/play") || path == QLatin1String("/site/v1/route/single"))
        return true;
    if (!path.contains(QLatin1String("/lumora/v1/")))
        return false;
    // "/lumora/v1/auth/qr" also covers the QR check.
    return !containsAny(path, {QLatin1String("/lumora/v1/auth/login"), QLatin1String("/lumora/v1/auth/register"),
                               QLatin1String("/lumora/v1/auth/qr")});
}

bool isTracked(const QString &path)
{
    return path == QLatin1String("/site/v1/route/advancedsearch") || path == QLatin1String("/site/v1/route/play")
        || path == QLatin1String("/site/v1/route/single")
        || containsAny(path, {QLatin1String("/account/playset"), QLatin1String("/progress/resume")});
}

bool isTransient(const HttpFailure &failure)
{
    switch (failure.kind()) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::receiveTimeout:
    case HttpFailureKind::sendTimeout:
        return true;
    default:
        return containsAny(failure.message(), {QLatin1String("Connection closed"), QLatin1String("Connection refused"),
                                               QLatin1String("SocketException"), QLatin1String("HttpException")});
    }
}

qint64 retriesMade(const RequestDescription &request)
{
    const json::Json *attempt = json::get(request.extra, "retryAttempt");
    return attempt && attempt->is_number_integer() ? attempt->get<qint64>() : 0;
}

bool shouldRetry(const RequestDescription &request, const HttpFailure &failure)
{
    const json::Json *noRetry = json::get(request.extra, "noRetry");
    const bool retryOff = noRetry && noRetry->is_boolean() && noRetry->get<bool>();
    return request.method.toUpper() == QLatin1String("GET") && !retryOff && retriesMade(request) < 2
        && isTransient(failure);
}

QString elapsed(const RequestDescription &request, qint64 nowMs)
{
    const json::Json *t0 = json::get(request.extra, "t0");
    if (!t0 || !t0->is_number_integer())
        return QStringLiteral("?");
    return QString::number(nowMs - t0->get<qint64>()) + QStringLiteral("ms");
}

QString summarize(const json::Json &body)
{
    if (!body.is_object())
        return DiagnosticsLog::clip(json::textForm(body), 200);
    const json::Json *data = json::get(body, "data");
    const json::Json &d = data && data->is_object() ? *data : body;
    const auto textOf = [](const json::Json &object, const char *key) {
        return json::textForm(json::get(object, key));
    };

    QStringList parts;
    if (hasKey(body, "success"))
        parts << QStringLiteral("success=") + textOf(body, "success");
    if (!isNull(body, "code"))
        parts << QStringLiteral("code=") + textOf(body, "code");
    if (!isNull(body, "message"))
        parts << QStringLiteral("message=") + DiagnosticsLog::clip(textOf(body, "message"), 120);
    if (const json::Json *sources = json::get(d, "sources"); sources && sources->is_array())
        parts << QStringLiteral("sources=") + QString::number(sources->size());
    if (!isNull(d, "stream_url"))
        parts << QStringLiteral("stream=") + DiagnosticsLog::safeUrl(textOf(d, "stream_url"));
    if (hasKey(d, "can_play"))
        parts << QStringLiteral("can_play=") + textOf(d, "can_play");
    if (hasKey(d, "can_download"))
        parts << QStringLiteral("can_download=") + textOf(d, "can_download");
    if (const json::Json *rows = json::get(d, "download_rows"); rows && rows->is_array()) {
        const auto withUrl = std::count_if(rows->begin(), rows->end(), [](const json::Json &row) {
            const json::Json *url = json::get(row, "url");
            return url && !json::textForm(*url).isEmpty();
        });
        parts << QStringLiteral("download_rows=%1 (with url: %2)").arg(rows->size()).arg(withUrl);
    }
    if (!isNull(d, "trailer_url"))
        parts << QStringLiteral("trailer=") + DiagnosticsLog::safeUrl(textOf(d, "trailer_url"));
    return parts.join(u' ');
}

QString queryText(const QueryParameters &query)
{
    QStringList entries;
    if (query.is_object()) {
        for (const auto &[key, value] : query.items())
            entries << json::fromUtf8(key) + QStringLiteral(": ") + json::textForm(value);
    }
    return u'{' + entries.join(QStringLiteral(", ")) + u'}';
}

} // namespace tessaro::http
