#include "core/config/app_config.h"

#include <gtest/gtest.h>

using tessaro::AppConfig;

namespace {

struct BaseUrlCase {
    const char *name;
    const char *builtIn;
    const char *environment;
    bool overridesAllowed;
    const char *expected;
};

class BaseUrl : public ::testing::TestWithParam<BaseUrlCase> {};

TEST_P(BaseUrl, Resolves)
{
    const auto &c = GetParam();
    EXPECT_EQ(AppConfig::resolveBaseUrl(QString::fromLatin1(c.builtIn), QString::fromLatin1(c.environment), c.overridesAllowed),
              QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(AppConfig, BaseUrl,
    ::testing::Values(
        BaseUrlCase{"builtin", "https://service.example", "", true, "https://service.example"},
        BaseUrlCase{"environment wins in development builds", "https://service.example", "http://127.0.0.1:8080", true, "http://127.0.0.1:8080"},
        BaseUrlCase{"release builds ignore the environment", "https://service.example", "http://127.0.0.1:8080", false, "https://service.example"},
        BaseUrlCase{"trailing slashes dropped", "https://service.example//", "", true, "https://service.example"},
        BaseUrlCase{"blank environment is unset", "https://service.example", "  ", true, "https://service.example"},
        BaseUrlCase{"environment trimmed and slash dropped", "https://service.example", " http://localhost:9/ ", true, "http://localhost:9"}),
    [](const auto &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
