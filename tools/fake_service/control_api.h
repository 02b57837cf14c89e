#pragma once

#include "reply.h"
#include "request_log.h"
#include "script_book.h"

#include <functional>

namespace tessaro::fake {

// Requests under "/__control/", answered at once and never logged or scripted:
//   POST /__control/script    add rules (one, a list or {"rules": [...]}) -> {"rules": count}
//   GET  /__control/script    the rules with their remaining uses
//   POST /__control/reset     drop every rule, empty the served log, close stalled connections
//   GET  /__control/requests  the logged requests, optionally filtered by ?path=&method=
class ControlApi
{
public:
    ControlApi(ScriptBook &scripts, RequestLog &log, std::function<void()> closeStalled);

    static bool handles(const IncomingRequest &request);
    Reply answer(const IncomingRequest &request);

private:
    Reply addScript(const IncomingRequest &request);
    Reply requests(const IncomingRequest &request) const;

    ScriptBook &scripts_;
    RequestLog &log_;
    std::function<void()> closeStalled_;
};

} // namespace tessaro::fake
