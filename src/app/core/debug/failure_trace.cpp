/*
 * Turns caught exceptions into log lines. failureReason sorts an exception by its dynamic type
 * into a kind with a short excerpt, or answers nothing when it counts as a programming error.
 * traceFailure and traceBoundaryFailure both build on that answer: an expected failure is just
 * written, while a programming error also goes to the installed handler, which is one function
 * object for the whole process.
 */
#include "core/debug/failure_trace.h"

#include "core/api/http/request_target.h"
#include "core/api/http_types.h"
#include "core/api/json/json_read.h"
#include "core/api/message_error.h"
#include "core/debug/diagnostics_log.h"
#include "core/models/catalog/uri_reference.h"
#include "core/models/playback/playback_exception.h"
#include "core/services/downloads/download_files.h"
#include "core/services/downloads/download_http.h"
#include "core/services/downloads/download_manager_service.h"
#include "core/services/installer_file.h"
#include "platform/database.h"
#include "platform/secure_store.h"
#include "platform/video_controller.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <stdexcept>

#include <typeinfo>
#include <utility>

namespace tessaro {

namespace {

// The lengths the log uses for these kinds of text.
constexpr qsizetype kTextMax = 200;
constexpr qsizetype kPlayerMax = 300;
constexpr qsizetype kDownloadMax = 160;

ProgrammingErrorHandler &handler()
{
    // Starts as an empty function, which report has to test for before calling it.
    static ProgrammingErrorHandler current;
    return current;
}

QString excerpt(const QString &text, qsizetype max = kTextMax)
{
    // Addresses are masked before the cut. The limit then applies to the text as logged, and the
    // cut cannot split an address before it is recognised.
    return DiagnosticsLog::clip(maskUrls(text), max);
}

QString excerpt(const char *text, qsizetype max = kTextMax)
{
    // Reading as UTF-8 fits MessageError, whose what() text comes from toStdString.
    return excerpt(QString::fromUtf8(text), max);
}

QString httpReason(const HttpFailure &failure)
{
    QString reason = QStringLiteral("http ") + failureKindName(failure.kind());
    if (failure.response())
        reason += u' ' + QString::number(failure.response()->status);
    // A relative path holds no query: the query travels apart from it.
    return reason + u' ' + http::loggedPath(failure.request().path);
}

QString playbackReason(const PlaybackException &failure)
{
    QString reason = QStringLiteral("playback ") + failure.code();
    if (failure.statusCode())
        reason += u' ' + QString::number(*failure.statusCode());
    return reason + QStringLiteral(": ") + excerpt(failure.message(), kPlayerMax);
}

QString unexpectedReason(const std::exception &error)
{
    // typeid on a reference to a polymorphic type names the thrown type, not std::exception. The
    // spelling of the name is up to the compiler.
    return QStringLiteral("programming error ") + QString::fromLatin1(typeid(error).name()) + QStringLiteral(": ")
        + excerpt(error.what(), kPlayerMax);
}

void write(QStringView tag, QStringView operation, const QString &reason)
{
    // The future is dropped on purpose: nothing here waits for the entry to reach the disk.
    DiagnosticsLog::log(tag.toString(), operation.toString() + QStringLiteral(" failed: ") + reason);
}

void report(QStringView tag, QStringView operation, const QString &reason)
{
    // The line is queued before the handler runs, so it is logged even if the handler throws.
    write(tag, operation, reason);
    if (const ProgrammingErrorHandler &current = handler())
        current(tag.toString() + QStringLiteral(": ") + operation.toString(), reason);
}

} // namespace

std::optional<QString> failureReason(const std::exception &failure)
{
    // The order of the tests matters. MessageError, for one, is a std::runtime_error, so the
    // general test at the end would log it as a plain error if it came first. A new failure type
    // belongs above that test.
    if (const auto *http = dynamic_cast<const HttpFailure *>(&failure))
        return httpReason(*http);
    // Key and expected kind are filled in by one arg call, so a "%2" inside the key is not taken
    // for a place to fill. The value itself is not logged.
    if (const auto *type = dynamic_cast<const json::JsonTypeError *>(&failure))
        return QStringLiteral("json %1 is not %2")
            .arg(QString::fromStdString(type->key()), QString::fromStdString(type->expectedKind()));
    // ArgumentMessageError is caught here too, as it derives from MessageError.
    if (const auto *refused = dynamic_cast<const MessageError *>(&failure))
        return QStringLiteral("message: ") + excerpt(refused->message());
    if (const auto *playback = dynamic_cast<const PlaybackException *>(&failure))
        return playbackReason(*playback);
    if (const auto *store = dynamic_cast<const platform::SecureStoreError *>(&failure))
        return QStringLiteral("secure store %1: ").arg(store->code()) + excerpt(store->what());
    if (dynamic_cast<const platform::VideoError *>(&failure))
        return QStringLiteral("video: ") + excerpt(failure.what(), kPlayerMax);
    if (dynamic_cast<const platform::DatabaseError *>(&failure))
        return QStringLiteral("database: ") + excerpt(failure.what());
    if (dynamic_cast<const UriFormatError *>(&failure))
        return QStringLiteral("uri: ") + excerpt(failure.what());
    if (dynamic_cast<const InstallerFileError *>(&failure))
        return QStringLiteral("installer file: ") + excerpt(failure.what());
    if (dynamic_cast<const DownloadFileError *>(&failure))
        return QStringLiteral("download file: ") + excerpt(failure.what(), kDownloadMax);
    if (const auto *status = dynamic_cast<const DownloadStatusFailure *>(&failure))
        return QStringLiteral("download status: ") + excerpt(status->message(), kDownloadMax);
    if (const auto *download = dynamic_cast<const DownloadHttpError *>(&failure))
        return QStringLiteral("download ") + downloadFailureKindName(download->kind()) + QStringLiteral(": ")
            + excerpt(download->message(), kDownloadMax);
    // A reply the JSON library could not read is a shape the service sent, not a fault of ours.
    if (dynamic_cast<const nlohmann::json::exception *>(&failure))
        return QStringLiteral("json: ") + excerpt(failure.what());
    // Other run-time failures (a platform service's own, a system call's) are the world's; a logic error,
    // a bad cast or an empty optional read is ours.
    if (dynamic_cast<const std::logic_error *>(&failure) == nullptr && dynamic_cast<const std::runtime_error *>(&failure))
        return QStringLiteral("error: ") + excerpt(failure.what());
    // std::bad_alloc also ends here, being neither a logic error nor a run-time error.
    return std::nullopt;
}

QString maskUrls(const QString &text)
{
    // A match runs from the scheme to the next white space, quote or angle bracket, so a comma or
    // full stop right after an address counts as part of it.
    static const QRegularExpression url(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://[^\\s'\"<>]+"));
    QString masked;
    qsizetype from = 0;
    for (auto it = url.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Copies the text between the previous match and this one. The part after the last match
        // is added at the end, so a text without addresses comes back unchanged.
        masked += text.mid(from, match.capturedStart() - from);
        masked += DiagnosticsLog::safeUrl(match.captured());
        from = match.capturedEnd();
    }
    return masked + text.mid(from);
}

void traceFailure(QStringView tag, QStringView operation, const std::exception &failure)
{
    if (std::optional<QString> reason = failureReason(failure)) {
        write(tag, operation, *reason);
        return;
    }
    report(tag, operation, unexpectedReason(failure));
    // Rethrows the exception being handled with its own type; throwing `failure` would copy it as
    // a plain std::exception. With no exception being handled, this ends the program through
    // std::terminate.
    throw;
}

void traceBoundaryFailure(QStringView tag, QStringView operation)
{
    try {
        // Rethrowing is how the function gets at the exception, as it has no parameter for it. It
        // must therefore be called while one is being handled.
        throw;
    } catch (const std::exception &error) {
        if (std::optional<QString> reason = failureReason(error))
            write(tag, operation, *reason);
        else
            report(tag, operation, unexpectedReason(error));
    } catch (...) {
        // A thrown number or text has no what() to quote, so the wording is fixed.
        report(tag, operation, QStringLiteral("programming error: not a std::exception"));
    }
}

ProgrammingErrorHandler setProgrammingErrorHandler(ProgrammingErrorHandler next)
{
    // Handing back the old handler lets a caller put it back later. An empty function turns the
    // extra report off and leaves the log line.
    return std::exchange(handler(), std::move(next));
}

} // namespace tessaro
