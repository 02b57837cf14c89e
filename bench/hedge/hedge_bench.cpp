// Title reads against a service where one attempt in ten stalls: hedged GETs side by side with plain
// single-attempt GETs. Prints the median and the 99th percentile of each and the ratio of the latter.
// A figure, not a test.

#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/debug/diagnostics_log.h"
#include "fake_server.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using tessaro::ApiClient;
using tessaro::HttpFailure;
using tessaro::json::Json;

// No session is stored: title reads go out without one.
class EmptySecureStore final : public tessaro::platform::SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString, QString) override { co_return std::nullopt; }
    QCoro::Task<void> write(QString, QString, QString) override { co_return; }
    QCoro::Task<void> remove(QString, QString) override { co_return; }
};

const QString kTitlePath = QStringLiteral("/site/v1/route/single");

struct Numbers {
    int reads = 200;
    int stallEvery = 10;
    int attemptTimeoutMs = 2000;
    int hedgeAfterMs = 300;
    int maxAttempts = 3;
};

struct Run {
    std::vector<double> latenciesMs;
    int failures = 0;
};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(std::ceil(p / 100.0 * double(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// Every stallEvery-th read finds its first request stalled; what follows it is answered at once.
QCoro::Task<Run> readTitles(ApiClient &client, tessaro::fake::FakeServer &server, Numbers numbers, bool hedged)
{
    Run run;
    const Json stallOnce = Json::parse(R"({"path": "/wp-json/site/v1/route/single", "action": "stall", "times": 1})");
    for (int i = 0; i < numbers.reads; ++i) {
        if (i % numbers.stallEvery == numbers.stallEvery - 1)
            server.scripts().add(stallOnce);
        // Built before the co_await: GCC 12 mishandles brace-initialised temporaries inside one.
        const Json query{{"post_id", 100 + i % 20}};
        const tessaro::HedgeOptions options{query, numbers.attemptTimeoutMs, numbers.hedgeAfterMs, numbers.maxAttempts};
        tessaro::RequestDescription plain;
        plain.method = QStringLiteral("GET");
        plain.path = kTitlePath;
        plain.query = query;
        plain.receiveTimeoutMs = numbers.attemptTimeoutMs;
        plain.extra = Json{{"noRetry", true}};
        QElapsedTimer clock;
        clock.start();
        try {
            if (hedged)
                co_await client.getHedged(kTitlePath, options);
            else
                co_await client.send(plain);
        } catch (const HttpFailure &) {
            ++run.failures;
        }
        run.latenciesMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    co_return run;
}

QCoro::Task<void> bench(ApiClient &client, tessaro::fake::FakeServer &server, Numbers numbers)
{
    std::printf("numbers: %d reads each, first attempt of every %dth read stalls; attempt time-out %d ms, "
                "hedge after %d ms, at most %d attempts; plain: one GET, no retry, receive time-out %d ms\n",
                numbers.reads, numbers.stallEvery, numbers.attemptTimeoutMs, numbers.hedgeAfterMs, numbers.maxAttempts,
                numbers.attemptTimeoutMs);
    const Run hedged = co_await readTitles(client, server, numbers, true);
    const Run plain = co_await readTitles(client, server, numbers, false);
    const double hedgedP99 = percentile(hedged.latenciesMs, 99);
    const double plainP99 = percentile(plain.latenciesMs, 99);
    std::printf("hedged: p50 %.1f ms, p99 %.1f ms, %d failed\n", percentile(hedged.latenciesMs, 50), hedgedP99,
                hedged.failures);
    std::printf("plain:  p50 %.1f ms, p99 %.1f ms, %d failed\n", percentile(plain.latenciesMs, 50), plainP99,
                plain.failures);
    std::printf("p99 ratio plain / hedged: %.2f\n", plainP99 / hedgedP99);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Numbers numbers;
    if (argc > 1)
        numbers.reads = std::max(10, std::atoi(argv[1]));

    QTemporaryDir folder;
    tessaro::DiagnosticsLog::setSupportFolderProvider([path = folder.path()] { return path; });
    QFile routes(folder.filePath(QStringLiteral("routes.json")));
    if (!routes.open(QIODevice::WriteOnly))
        return 1;
    routes.write(R"([{"path": "/wp-json/site/v1/route/single", "body": {"success": true, "data": {"title": "t"}}}])");
    routes.close();

    tessaro::fake::ServiceOptions options;
    options.fixturesDir = folder.path();
    tessaro::fake::FakeServer server(options);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "fake service: %s\n", qPrintable(error));
        return 1;
    }
    EmptySecureStore store;
    tessaro::AuthStorage auth(store);
    ApiClient client(auth, server.baseUrl());
    QCoro::Task<void> running = bench(client, server, numbers);
    QCoro::connect(std::move(running), &application, [] { QCoreApplication::quit(); });
    return application.exec();
}
