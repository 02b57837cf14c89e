/*
 * Checks how AuthStorage keeps a session in a secure store, using an in-memory store in its place.
 * A test puts entries in directly or saves a session, runs each coroutine to its end and compares
 * the result, the stored entries or the recorded calls. Entries are looked up by their full key
 * with its prefix, while the recorded calls show the short name. Loops clear the entries before
 * each row, because a value left over would change the next one.
 */
#include "core/api/auth_storage.h"
#include "support/fakes/fake_platform.h"

#include <QCoroTask>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

// Runs an event loop until the task has finished, so an ordinary test body can use its result.
// Returning the call directly also works for a task of void.
template <typename T>
T run(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

class AuthStorageTest : public ::testing::Test {
protected:
    // Writes past AuthStorage, which allows states that saveSession does not produce, such as a
    // password without a user name.
    void put(const char *key, const QString &value)
    {
        store.entries.insert(u"tessaro.desktop.session.v2/"_s + QString::fromLatin1(key), value);
    }

    // Must stay above auth: members are built in this order, and auth is built from the store.
    fakes::InMemorySecureStore store;
    AuthStorage auth{store};
};

// The header needs both entries to exist, but being logged in also needs both to be non-empty: "u"
// with an empty password still gives a header. Text is turned into UTF-8 before Base64, as the row
// with non-Latin letters shows.
TEST_F(AuthStorageTest, HeaderAndLoginState)
{
    struct Case {
        std::optional<QString> user;
        std::optional<QString> password;
        std::optional<QString> header;
        bool loggedIn;
    };
    const std::vector<Case> cases = {
        {u"u"_s, u"p:q"_s, u"Basic dTpwOnE="_s, true},
        {u"u"_s, u""_s, u"Basic dTo="_s, false},
        {u""_s, u"x"_s, u"Basic Ong="_s, false},
        {u"\u0639\u0644\u06cc"_s, u"a b"_s, u"Basic 2LnZhNuMOmEgYg=="_s, true},
        {std::nullopt, u"x"_s, std::nullopt, false},
        {u"u"_s, std::nullopt, std::nullopt, false},
    };
    for (const Case &c : cases) {
        store.entries.clear();
        if (c.user)
            put("lumora_username", *c.user);
        if (c.password)
            put("lumora_app_password", *c.password);
        EXPECT_EQ(run(auth.basicAuthHeader()), c.header) << c.user.value_or(u"(none)"_s).toStdString();
        EXPECT_EQ(run(auth.isLoggedIn()), c.loggedIn) << c.user.value_or(u"(none)"_s).toStdString();
    }
}

// Leading zeros, outer spaces and a sign are accepted, hexadecimal and trailing letters are not.
// The last number has twenty digits, too many for 64 bits, and gives no id instead of a wrapped
// one.
TEST_F(AuthStorageTest, UserIdIsDecimalText)
{
    struct Case {
        std::optional<QString> stored;
        std::optional<qint64> id;
    };
    const std::vector<Case> cases = {
        {u"0042"_s, 42}, {u"12a"_s, std::nullopt}, {u" 7 "_s, 7},           {u"-3"_s, -3},
        {u"0x10"_s, std::nullopt}, {u""_s, std::nullopt}, {std::nullopt, std::nullopt},
        {u"99999999999999999999"_s, std::nullopt},
    };
    for (const Case &c : cases) {
        store.entries.clear();
        if (c.stored)
            put("lumora_user_id", *c.stored);
        EXPECT_EQ(run(auth.userId()), c.id) << c.stored.value_or(u"(none)"_s).toStdString();
    }
}

// The arguments start with the password and end with the user name, but the user name is written
// first.
TEST_F(AuthStorageTest, SaveWritesInOrderAndClearRemovesAll)
{
    run(auth.saveSession(u"app:pw"_s, u"nonce"_s, 42, u"user"_s));
    EXPECT_EQ(store.calls, (QStringList{u"write lumora_username"_s, u"write lumora_app_password"_s,
                                        u"write lumora_rest_nonce"_s, u"write lumora_user_id"_s}));
    EXPECT_EQ(store.entries.value(u"tessaro.desktop.session.v2/lumora_username"_s), u"user"_s);
    EXPECT_EQ(store.entries.value(u"tessaro.desktop.session.v2/lumora_app_password"_s), u"app:pw"_s);
    EXPECT_EQ(store.entries.value(u"tessaro.desktop.session.v2/lumora_rest_nonce"_s), u"nonce"_s);
    EXPECT_EQ(run(auth.userId()), 42);
    EXPECT_EQ(run(auth.username()), u"user"_s);
    EXPECT_EQ(run(auth.appPassword()), u"app:pw"_s);

    // Forgets the writes, so that the next comparison sees the removals alone.
    store.calls.clear();
    run(auth.clear());
    EXPECT_EQ(store.calls, (QStringList{u"remove lumora_username"_s, u"remove lumora_app_password"_s,
                                        u"remove lumora_rest_nonce"_s, u"remove lumora_user_id"_s}));
    EXPECT_TRUE(store.entries.isEmpty());
}

// Turns a store error into its text so that a test can compare it; an empty string means that the
// task succeeded. Other exceptions pass through.
QCoro::Task<QString> failureOf(QCoro::Task<void> task)
{
    try {
        co_await std::move(task);
    } catch (const platform::SecureStoreError &error) {
        co_return QString::fromUtf8(error.what());
    }
    co_return QString();
}

// One recorded call shows that the first error ends the sequence: the three remaining entries are
// not attempted, neither on saving nor on clearing.
TEST_F(AuthStorageTest, StoreFailuresReachTheCallerAndStopTheSequence)
{
    store.failure = u"locked"_s;
    EXPECT_EQ(run(failureOf(auth.saveSession(u"p"_s, u"n"_s, 1, u"u"_s))), u"locked"_s);
    EXPECT_EQ(store.calls, QStringList{u"write lumora_username"_s});
    store.calls.clear();
    EXPECT_EQ(run(failureOf(auth.clear())), u"locked"_s);
    EXPECT_EQ(store.calls, QStringList{u"remove lumora_username"_s});
}

} // namespace
} // namespace tessaro
