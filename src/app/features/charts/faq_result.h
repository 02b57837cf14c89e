#pragma once

#include "core/models/playback/faq_entry.h"
#include "pending_result.h"

#include <QCoroTask>
#include <QList>

namespace tessaro::charts {

// The FAQ page's outcome of `task`: rows of {question, answer}, Empty when the service has none.
PendingResult *followFaqs(QCoro::Task<QList<FaqEntry>> task, QObject *parent);

} // namespace tessaro::charts
