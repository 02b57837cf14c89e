#pragma once

#include <QCoroTask>

namespace tessaro::http {

// Resumes after at least ms milliseconds. Runs to its end even when nobody awaits it any more.
QCoro::Task<void> preciseWait(int ms);

} // namespace tessaro::http
