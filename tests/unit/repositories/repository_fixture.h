#pragma once

#include "support/await_task.h"

#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/lumora_repository.h"

#include "fake_server.h"
#include "support/fakes/fake_platform.h"

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QStringList>
#include <QTemporaryDir>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace tessaro::testing {

using json::Json;

// Paths of the account and session calls, looked up in the request log by more than one test file.
inline constexpr char kAccount[] = "/lumora/v1/account";
inline constexpr char kLogout[] = "/lumora/v1/auth/logout";

// Short waits, so time-outs and retries end quickly.
inline ApiClientTiming shortTiming()
{
    ApiClientTiming timing;
    timing.connectTimeoutMs = 2000;
    timing.receiveTimeoutMs = 2000;
    timing.retryWaitUnitMs = 10;
    return timing;
}

// A repository on the real client against the in-process fake service, with an in-memory secure store.
class RepositoryServiceTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Answers every matching request with the status and JSON body, until the rules are cleared.
    void respond(const char *method, const char *path, int status, const char *body);
    // Adds one script rule of the fake service as JSON text.
    void script(const Json &rule);
    void clearScripts() { m_server->scripts().clear(); }

    // The requests the fake saw for method and path (path under the API root), oldest first.
    [[nodiscard]] std::vector<Json> requests(const char *method, const char *path) const;
    // How many of those exchanges the fake has ended (a delayed answer counts once it is written).
    [[nodiscard]] qsizetype answered(const char *method, const char *path) const;

    // Writes a complete session as the store would hold it after a login.
    void storeSession(const QString &username, const QString &appPassword);
    [[nodiscard]] std::optional<QString> stored(const char *key) const;

    // A second client and repository on the same store, with other timings or another address.
    [[nodiscard]] std::unique_ptr<LumoraRepository> otherRepository(const QString &baseUrl, ApiClientTiming timing);
    [[nodiscard]] QString baseUrl() const { return m_server->baseUrl(); }

    // Runs the task to its end and rethrows its error.
    template <typename T>
    static T await(QCoro::Task<T> task)
    {
        return tessaro::testing::awaitTask(std::move(task));
    }

protected:
    QTemporaryDir m_dir;
    fakes::InMemorySecureStore m_store;
    std::unique_ptr<fake::FakeServer> m_server;
    std::unique_ptr<AuthStorage> m_auth;
    std::unique_ptr<ApiClient> m_api;
    std::unique_ptr<LumoraRepository> m_repository;

private:
    std::vector<std::unique_ptr<ApiClient>> m_otherClients;
    // "METHOD path" of every ended exchange, oldest first.
    QStringList m_answered;
};

// An address where nothing listens: connecting is refused at once.
QString refusingBaseUrl();

} // namespace tessaro::testing
