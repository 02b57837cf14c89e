#pragma once

#include <QString>
#include <QStringView>

#include <exception>
#include <functional>
#include <optional>

namespace tessaro {

// Why a caught failure happened, as a log line may show it: its kind and a safe excerpt (addresses
// through safeUrl, messages clipped, never a body or a query). None for an exception that is none of
// the application's failures: a programming error.
[[nodiscard]] std::optional<QString> failureReason(const std::exception &failure);

// Every URL inside a free text (an error text of Qt, the engine or the store) in its safe form.
[[nodiscard]] QString maskUrls(const QString &text);

// To be called from inside the catch block handling `failure`. An expected failure writes
// "[tag] <operation> failed: <reason>" and returns. Anything else is a programming error: it is written
// as well, handed to the programming-error handler and rethrown, so no catch swallows it.
void traceFailure(QStringView tag, QStringView operation, const std::exception &failure);

// For the catch-all of a boundary that lets nothing escape: writes the line for whatever is being
// handled, and hands a programming error to the handler instead of rethrowing it.
void traceBoundaryFailure(QStringView tag, QStringView operation);

// Hears each programming error the two functions above meet, with its place "tag: operation" and a safe
// excerpt of it. QCoro drops what escapes a task nobody awaits, so the rethrow alone may reach no one:
// the tests install a handler that fails the running test. The default one does nothing more. Answers
// the handler it replaces.
using ProgrammingErrorHandler = std::function<void(const QString &place, const QString &error)>;
ProgrammingErrorHandler setProgrammingErrorHandler(ProgrammingErrorHandler handler);

} // namespace tessaro
