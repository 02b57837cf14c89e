#pragma once

#include "unit/home/home_service_fixture.h"

#include <QCoreApplication>
#include <QTimer>

#include <string>
#include <vector>

namespace tessaro::testing {

// The real repository against the in-process fake service, with helpers to script its answers and to
// read what it was asked.
class PeopleServiceTest : public HomeServiceTest {
protected:
    // Answers GET `path` (under the API root) whose query holds `query` with `body`.
    void answer(const std::string &path, const fake::Json &query, const fake::Json &body, int delayMs = 0, int times = 0,
                int status = 200)
    {
        fake::Json rule{{"path", "/wp-json" + path}, {"action", "respond"}, {"status", status}, {"body", body}};
        if (!query.empty())
            rule["query"] = query;
        if (delayMs > 0)
            rule["delay_ms"] = delayMs;
        if (times > 0)
            rule["times"] = times;
        m_server->scripts().add(rule);
    }

    // The value of `key` in each request to `path`, in order; "-" where it was not sent.
    [[nodiscard]] std::vector<std::string> sent(const char *path, const char *key) const
    {
        std::vector<std::string> values;
        for (const fake::Json &entry : requests(path)) {
            const fake::Json &query = entry["query"];
            values.push_back(query.contains(key) ? query[key].get<std::string>() : std::string("-"));
        }
        return values;
    }

    // A frame hook that runs the action on the next turn of the event loop.
    static void nextTurn(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
};

} // namespace tessaro::testing
