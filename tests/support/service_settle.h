#pragma once

#include "support/await_task.h"

#include "core/api/api_client.h"

#include "fake_server.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace tessaro::testing {

// The path of the marker request; nothing of the app asks for it.
inline constexpr char kSettledPath[] = "/tessaro-test/settled";

// Returns once the service has logged every request that `client` began before, and the code awaiting
// the answers served before has run: the events queued so far are run, then a marker request through
// the same client is answered, again until a round trip passes without a request of the app. A test
// that shows that something is not asked for, or that a late answer is dropped, looks after this.
inline void settleRequests(fake::FakeServer &server, ApiClient &client)
{
    // Code that keeps asking never settles; it fails here instead of hanging.
    constexpr int kMostRounds = 20;
    const QString marker = QStringLiteral("/wp-json") + QLatin1String(kSettledPath);
    int others = 0;
    const QMetaObject::Connection counting = QObject::connect(
        &server, &fake::FakeServer::received, &server, [&](const QString &, const QString &path) {
            if (path != marker)
                ++others;
        });
    int before = -1;
    for (int round = 0; before != others; ++round) {
        if (round == kMostRounds) {
            ADD_FAILURE() << "requests still come after " << kMostRounds << " round trips";
            break;
        }
        before = others;
        QCoreApplication::processEvents();
        server.scripts().add(fake::Json{{"path", marker.toStdString()},
                                        {"action", "respond"},
                                        {"status", 200},
                                        {"body", fake::Json::object()},
                                        {"times", 1}});
        // Named first: GCC 12 mishandles some temporaries inside a co_await expression.
        QCoro::Task<HttpResponse> request = client.get(QString::fromLatin1(kSettledPath));
        awaitTask(std::move(request));
    }
    QObject::disconnect(counting);
}

// Returns once a precise timer of `ms`, started now, has fired: a timer of the code under test with the
// same or a shorter interval, started before, has fired by then. For showing that a debounce or a poll
// that should be off sends nothing: the window ends on that event, not on a guessed time.
inline void afterTimerOf(int ms)
{
    bool fired = false;
    const QObject context;
    QTimer::singleShot(ms, Qt::PreciseTimer, &context, [&fired] { fired = true; });
    ASSERT_TRUE(QTest::qWaitFor([&fired] { return fired; }, ms + 20000));
}

} // namespace tessaro::testing
