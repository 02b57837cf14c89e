#pragma once

// What the update tests share: awaiting a task whose failure is an exception, and the fake service in
// this process, speaking TLS with the certificate in tls/ (which the tests' client trusts) and serving
// installers from a media folder of its own.

#include "fake_server.h"
#include "service_fixture.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace tessaro::testing {

namespace detail {
template <typename T>
QCoro::Task<void> settle(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> result,
                         std::shared_ptr<std::exception_ptr> error, std::shared_ptr<bool> done)
{
    try {
        *result = co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}
} // namespace detail

// Runs the event loop until the task ends, then answers its value or raises its error. QCoro::waitFor
// never returns from a task that throws.
template <typename T>
T finish(QCoro::Task<T> task, int limitMs = 30000)
{
    auto result = std::make_shared<std::optional<T>>();
    auto error = std::make_shared<std::exception_ptr>();
    auto done = std::make_shared<bool>(false);
    QCoro::Task<void> settling = detail::settle(std::move(task), result, error, done);
    if (!waitUntil([&] { return *done; }, limitMs))
        throw std::runtime_error("the task did not end in time");
    if (*error)
        std::rethrow_exception(*error);
    return std::move(**result);
}

// The fake service over TLS on 127.0.0.1.
class TlsService {
public:
    TlsService();
    ~TlsService();

    [[nodiscard]] bool started() const { return m_started; }
    // "https://127.0.0.1:<port>"
    [[nodiscard]] QString origin() const;
    // Writes a file of the media folder, served under "/media/<path>".
    void addMedia(const QString &path, const QByteArray &bytes);
    // One script rule as JSON text.
    void script(const char *rule);
    // The requests received so far for this path, oldest first.
    [[nodiscard]] std::vector<fake::Json> requests(const QString &path) const;

    // Makes the client of this process trust the test certificate; once per test program.
    static void trustCertificate();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<fake::FakeServer> m_server;
    bool m_started = false;
};

// Bytes that differ from place to place, so a file shifted or doubled does not compare equal.
QByteArray installerBytes(int size);

} // namespace tessaro::testing
