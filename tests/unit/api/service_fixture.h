#pragma once

// What the client tests share: a fake service in this process, a way to await tasks whose failures are
// exceptions, and the lines this test added to the diagnostics log.

#include "core/api/http_types.h"
#include "fake_server.h"

#include <QCoroTask>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace tessaro::testing {

// How a request ended. QCoro::waitFor never returns when its task throws, hence this.
struct Result {
    std::optional<HttpResponse> response;
    std::optional<HttpFailure> failure;
    QString otherError;
};

// Runs the event loop until the task ends (at most limitMs, then a test failure).
Result await(QCoro::Task<HttpResponse> task, int limitMs = 20000);

// Runs the event loop until the condition holds; false when limitMs passed first.
bool waitUntil(const std::function<bool()> &condition, int limitMs = 20000);

// A port on 127.0.0.1 that nothing listens on.
quint16 unusedPort();

// The service, started on a free port with the given routes.json text, its request log in a file.
class FakeService {
public:
    explicit FakeService(const QByteArray &routes = defaultRoutes());
    ~FakeService();

    static QByteArray defaultRoutes();

    [[nodiscard]] QString baseUrl() const;
    // One script rule, a list of them or {"rules": [...]}.
    void addRules(const char *json);
    // The requests received so far, oldest first; only those for the API path (below "/wp-json") when given.
    [[nodiscard]] std::vector<fake::Json> requests(const QString &apiPath = QString()) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<fake::FakeServer> m_server;
};

// The diagnostics log, in a folder of its own for the whole test program; lines() answers the lines
// written since this object was made, without their time stamps ("[api] -> GET …").
class LogWatch {
public:
    LogWatch();
    [[nodiscard]] QStringList lines() const;
    [[nodiscard]] QStringList linesWith(const QString &part) const;
    // Runs the event loop until a line holding part is written; false after limitMs.
    bool waitForLine(const QString &part, int limitMs = 10000) const;

private:
    qint64 m_start = 0;
};

} // namespace tessaro::testing
