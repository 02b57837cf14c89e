#pragma once

#include "core/api/json/json_read.h"

#include <QString>

namespace tessaro {

// A title id as the progress, history and watchlist routes take it: a number when it is an integer text,
// else the text as given.
inline json::Json postIdValue(const QString &id)
{
    if (const std::optional<qint64> number = json::integerText(id))
        return *number;
    return json::toUtf8(id);
}

} // namespace tessaro
