/*
 * Decides whether a failed request may be sent again, and builds the text that log lines show.
 * shouldRetry combines the request's method and extra values with isTransient and retriesMade;
 * elapsed, summarize and queryText turn timings, reply bodies and query parameters into short
 * strings. The functions keep no state: the retry count and the start time travel in the request's
 * extra, so the sending code has to maintain them there.
 */
#include "core/api/http/api_rules.h"

#include "core/debug/diagnostics_log.h"

#include <QStringList>

namespace tessaro::http {

namespace {

bool containsAny(const QString &text, std::initializer_list<QLatin1String> parts)
{
    return std::any_of(parts.begin(), parts.end(), [&](QLatin1String part) { return text.contains(part); });
}

// Null included: the summary shows it.
bool hasKey(const json::Json &object, const char *key)
{
    return object.is_object() && object.contains(key);
}

} // namespace

bool isTransient(const HttpFailure &failure)
{
    switch (failure.kind()) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::receiveTimeout:
    case HttpFailureKind::sendTimeout:
        return true;
    default:
        // The match is case-sensitive, so a message with "connection refused" in lower case does
        // not count as transient.
        return containsAny(failure.message(), {QLatin1String("Connection closed"), QLatin1String("Connection refused"),
                                               QLatin1String("SocketException"), QLatin1String("HttpException")});
    }
}

qint64 retriesMade(const RequestDescription &request)
{
    return json::lenientInteger(request.extra, "retryAttempt").value_or(0);
}

bool shouldRetry(const RequestDescription &request, const HttpFailure &failure)
{
    // The method is compared in upper case, so "get" qualifies too. A retryAttempt of 0 or 1
    // leaves room for another try and 2 ends it, which makes three sends in all when the sender
    // counts each retry.
    return request.method.toUpper() == QLatin1String("GET") && !json::flag(request.extra, "noRetry")
        && retriesMade(request) < 2 && isTransient(failure);
}

QString elapsed(const RequestDescription &request, qint64 nowMs)
{
    const std::optional<qint64> t0 = json::lenientInteger(request.extra, "t0");
    if (!t0)
        return QStringLiteral("?");
    // With t0 at 1000 and nowMs at 1250 this gives "250ms".
    return QString::number(nowMs - *t0) + QStringLiteral("ms");
}

QString summarize(const json::Json &body)
{
    if (!body.is_object())
        return DiagnosticsLog::clip(json::textForm(body), 200);
    const json::Json *data = json::lenientObject(body, "data");
    // The later fields are looked up inside "data" when lenientObject finds one and in the body
    // itself otherwise, so wrapped and flat replies are summarized alike.
    const json::Json &d = data ? *data : body;
    const auto textOf = [](const json::Json &object, const char *key) {
        return json::textForm(json::get(object, key));
    };

    QStringList parts;
    if (hasKey(body, "success"))
        parts << QStringLiteral("success=") + textOf(body, "success");
    if (json::has(body, "code"))
        parts << QStringLiteral("code=") + textOf(body, "code");
    if (json::has(body, "message"))
        parts << QStringLiteral("message=") + DiagnosticsLog::clip(textOf(body, "message"), 120);
    if (const json::Json *sources = json::lenientList(d, "sources"))
        parts << QStringLiteral("sources=") + QString::number(sources->size());
    if (json::has(d, "stream_url"))
        parts << QStringLiteral("stream=") + DiagnosticsLog::safeUrl(textOf(d, "stream_url"));
    if (hasKey(d, "can_play"))
        parts << QStringLiteral("can_play=") + textOf(d, "can_play");
    if (hasKey(d, "can_download"))
        parts << QStringLiteral("can_download=") + textOf(d, "can_download");
    if (const json::Json *rows = json::lenientList(d, "download_rows")) {
        // Two rows, one of them with an empty url, read as "download_rows=2 (with url: 1)".
        const auto withUrl = std::count_if(rows->begin(), rows->end(), [](const json::Json &row) {
            return !json::textFormOrEmpty(row, "url").isEmpty();
        });
        parts << QStringLiteral("download_rows=%1 (with url: %2)").arg(rows->size()).arg(withUrl);
    }
    if (json::has(d, "trailer_url"))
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
