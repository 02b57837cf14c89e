#pragma once

#include "core/debug/failure_trace.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace tessaro::testing {

// Records, instead of failing the test, the programming errors that catch blocks pass on: "place | error".
// Puts the previous handler back when it goes.
class HeardProgrammingErrors {
public:
    HeardProgrammingErrors()
        : m_previous(setProgrammingErrorHandler(
              [this](const QString &place, const QString &error) { errors.append(place + QStringLiteral(" | ") + error); }))
    {
    }
    ~HeardProgrammingErrors() { setProgrammingErrorHandler(std::move(m_previous)); }
    HeardProgrammingErrors(const HeardProgrammingErrors &) = delete;
    HeardProgrammingErrors &operator=(const HeardProgrammingErrors &) = delete;

    QStringList errors;

private:
    ProgrammingErrorHandler m_previous;
};

} // namespace tessaro::testing
