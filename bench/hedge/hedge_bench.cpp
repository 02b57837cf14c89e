// Title reads against a service where the first attempt of one read in ten stalls: the hedged GET
// against what the client does without hedging, its ordinary GET, which gives up an attempt after a
// receive time-out and retries after its retry wait. Both sides give up waiting on a stalled attempt
// after the same time (the hedge by sending a second attempt beside it), after the same warm-up reads,
// in alternating order read by read. Times run from the call to its reply. Prints the median and the
// 99th percentile of each; the last line is the ratio of the latter. A figure, not a test.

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
    int warmUpReads = 20;
    int stallEvery = 10;
    int attemptTimeoutMs = 2000;
    int hedgeAfterMs = 300;
    int maxAttempts = 3;
    // The plain side's receive time-out: it gives up on a stalled attempt when the hedge sends its second.
    int plainTimeoutMs = 300;
};

struct Run {
    std::vector<double> latenciesMs;
    int failures = 0;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(std::ceil(p / 100.0 * double(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// One read of the title `index`; its first request stalls when `stalls`. Returns the milliseconds it took,
// negative when it failed.
QCoro::Task<double> readTitle(ApiClient &client, tessaro::fake::FakeServer &server, const Numbers &numbers, int index,
                              bool hedged, bool stalls)
{
    if (stalls)
        server.scripts().add(Json::parse(R"({"path": "/wp-json/site/v1/route/single", "action": "stall", "times": 1})"));
    // Built before the co_await: GCC 12 mishandles brace-initialised temporaries inside one.
    const Json query{{"post_id", 100 + index % 20}};
    const tessaro::HedgeOptions options{query, numbers.attemptTimeoutMs, numbers.hedgeAfterMs, numbers.maxAttempts};
    tessaro::RequestDescription plain;
    plain.method = QStringLiteral("GET");
    plain.path = kTitlePath;
    plain.query = query;
    plain.receiveTimeoutMs = numbers.plainTimeoutMs;
    QElapsedTimer clock;
    clock.start();
    try {
        if (hedged)
            co_await client.getHedged(kTitlePath, options);
        else
            co_await client.send(plain);
    } catch (const HttpFailure &) {
        co_return -1.0;
    }
    co_return double(clock.nsecsElapsed()) / 1e6;
}

void record(Run &run, double ms)
{
    if (ms < 0)
        ++run.failures;
    else
        run.latenciesMs.push_back(ms);
}

QCoro::Task<void> bench(ApiClient &client, tessaro::fake::FakeServer &server, Numbers numbers)
{
    std::printf("numbers: %d reads each after %d warm-up reads, sides alternating read by read; the first attempt "
                "of every %dth read stalls\n",
                numbers.reads, numbers.warmUpReads, numbers.stallEvery);
    std::printf("hedged: a second attempt after %d ms, at most %d, each with a %d ms time-out; plain: the ordinary "
                "GET, a %d ms receive time-out, then the client's retry\n",
                numbers.hedgeAfterMs, numbers.maxAttempts, numbers.attemptTimeoutMs, numbers.plainTimeoutMs);
    for (int i = 0; i < numbers.warmUpReads; ++i)
        co_await readTitle(client, server, numbers, i, i % 2 == 0, false);
    Run hedged;
    Run plain;
    for (int i = 0; i < numbers.reads; ++i) {
        const bool stalls = i % numbers.stallEvery == numbers.stallEvery - 1;
        const bool hedgedFirst = i % 2 == 0;
        const double firstMs = co_await readTitle(client, server, numbers, i, hedgedFirst, stalls);
        const double secondMs = co_await readTitle(client, server, numbers, i, !hedgedFirst, stalls);
        record(hedgedFirst ? hedged : plain, firstMs);
        record(hedgedFirst ? plain : hedged, secondMs);
    }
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
