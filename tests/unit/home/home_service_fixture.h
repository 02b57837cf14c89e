#pragma once

#include "support/await_task.h"

#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/lumora_repository.h"

#include "fake_server.h"
#include "support/fakes/fake_platform.h"

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QTemporaryDir>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tessaro::testing {

// The real repository against the in-process fake service, which serves the sample catalogue.
class HomeServiceTest : public ::testing::Test {
protected:
    void SetUp() override;

    // One script rule of the fake service, as JSON text.
    void script(const char *rule);
    // The post ids asked for on the title route, in the order the requests came.
    [[nodiscard]] std::vector<std::string> singleRequests() const;
    // The requests the fake saw on the path under the API root.
    [[nodiscard]] std::vector<fake::Json> requests(const char *path) const;

    // Runs the task to its end and rethrows its error (QCoro::waitFor never returns from a throwing task).
    template <typename T>
    static T await(QCoro::Task<T> task)
    {
        return tessaro::testing::awaitTask(std::move(task));
    }
    // Runs the event loop until the condition holds; false when it did not within 20 s.
    static bool waitUntil(const std::function<bool()> &condition);

    QTemporaryDir m_dir;
    fakes::InMemorySecureStore m_store;
    std::unique_ptr<fake::FakeServer> m_server;
    std::unique_ptr<AuthStorage> m_auth;
    std::unique_ptr<ApiClient> m_api;
    std::unique_ptr<LumoraRepository> m_repository;
};

} // namespace tessaro::testing
