/*
 * Runs several GET attempts for one path and hands the caller a single result. hedgedGet creates a
 * shared HedgedCall, launches the first attempt and suspends until the call settles; the hedge
 * timer or a failure launches the others. Each attempt's outcome is posted to the event loop and
 * ends in succeeded or failed, which may call settle. m_result is the shared switch: once it holds
 * a value, later outcomes are ignored and no attempt starts.
 */
#include "core/api/http/hedged_get.h"

#include <QCoreApplication>
#include <QTimer>

#include <coroutine>
#include <stdexcept>
#include <variant>

namespace tessaro::http {

namespace {

// The state of one call. Attempts hold it until they end, which may be after the call settled.
class HedgedCall : public std::enable_shared_from_this<HedgedCall> {
public:
    HedgedCall(AttemptSender send, QString path, HedgeOptions options)
        : m_send(std::move(send))
        , m_path(std::move(path))
        , m_options(std::move(options))
    {
        m_hedgeTimer.setSingleShot(true);
        m_hedgeTimer.setTimerType(Qt::PreciseTimer);
        // Capturing this is enough, because the timer is a member and cannot fire after the call
        // is destroyed.
        QObject::connect(&m_hedgeTimer, &QTimer::timeout, [this] { launch(); });
    }

    void launch()
    {
        // The timer and failed() both lead here, so the limit and the settled state are checked in
        // this one place.
        if (isSettled() || m_started >= m_options.maxAttempts)
            return;
        // Counted before the attempt runs, so that m_failed can equal m_started only when no
        // attempt is still pending.
        ++m_started;
        auto token = std::make_shared<CancelToken>();
        m_tokens.push_back(token);
        RequestDescription request;
        request.method = QStringLiteral("GET");
        request.path = m_path;
        request.query = m_options.query;
        request.receiveTimeoutMs = m_options.attemptTimeoutMs;
        request.cancelToken = token;
        request.extra = json::Json{{"noRetry", true}};
        // The coroutine holds its own shared pointer, which keeps this object alive after
        // hedgedGet has returned.
        runAttempt(shared_from_this(), std::move(request));
        if (m_started < m_options.maxAttempts && !isSettled())
            m_hedgeTimer.start(m_options.hedgeAfterMs);
    }

    // Lets the caller wait until the call is settled; ready at once when it already is.
    auto settled()
    {
        struct Awaiter {
            HedgedCall &call;
            [[nodiscard]] bool await_ready() const noexcept { return call.isSettled(); }
            void await_suspend(std::coroutine_handle<> waiter) noexcept { call.m_waiter = waiter; }
            void await_resume() const noexcept {}
        };
        return Awaiter{*this};
    }

    // Moves the response out of m_result, so it may be called once, and only after the call has
    // settled.
    HttpResponse takeResult()
    {
        if (auto *failure = std::get_if<std::exception_ptr>(&m_result))
            std::rethrow_exception(*failure);
        return std::move(std::get<HttpResponse>(m_result));
    }

private:
    [[nodiscard]] bool isSettled() const { return !std::holds_alternative<std::monostate>(m_result); }

    // Outcomes come back through the event loop, never inside launch(): an attempt that fails at once
    // must not launch the next one before this one's hedge timer is armed.
    static QCoro::Task<void> runAttempt(std::shared_ptr<HedgedCall> call, RequestDescription request)
    {
        std::shared_ptr<CancelToken> token = request.cancelToken;
        std::variant<HttpResponse, std::exception_ptr> outcome;
        try {
            outcome = co_await call->m_send(std::move(request));
        } catch (...) {
            // Kept as a value so that a failure travels the same queued path as a response.
            outcome = std::current_exception();
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [call, token, outcome = std::move(outcome)]() mutable {
                if (auto *response = std::get_if<HttpResponse>(&outcome))
                    call->succeeded(std::move(*response));
                else
                    call->failed(*token, std::get<std::exception_ptr>(outcome));
            },
            Qt::QueuedConnection);
    }

    void succeeded(HttpResponse response)
    {
        if (!isSettled())
            settle(std::move(response));
    }

    void failed(const CancelToken &token, std::exception_ptr failure)
    {
        // A cancelled attempt is not counted as failed and cannot decide the result.
        if (isSettled() || token.isCancelled())
            return;
        ++m_failed;
        std::optional<int> status;
        try {
            std::rethrow_exception(failure);
        } catch (const HttpFailure &httpFailure) {
            if (httpFailure.response())
                status = httpFailure.response()->status;
        } catch (...) {
            // Any other error counts as a failure without a reply.
        }
        // A status below 500, such as 404, is an answer from the server that another attempt would
        // hardly change, so it ends the call even while others run. A 503 or a missing reply goes
        // on to the counting below.
        if (status && *status < 500) {
            settle(failure);
            return;
        }
        if (m_failed < m_started)
            return; // others still run; the hedge timer keeps running
        // With maxAttempts 3 and two started, the first 503 gives 1 < 2 and waits; the second
        // gives 2 of 2, so the third attempt starts at once instead of after the rest of the hedge
        // delay. launch() arms the timer again if more attempts remain.
        if (m_started < m_options.maxAttempts) {
            m_hedgeTimer.stop();
            launch();
            return;
        }
        settle(failure);
    }

    void settle(std::variant<HttpResponse, std::exception_ptr> result)
    {
        // Stores whichever alternative arrived; from here on isSettled() is true.
        std::visit([this](auto &&value) { m_result = std::move(value); }, std::move(result));
        m_hedgeTimer.stop();
        // Settled first: a cancelled attempt must find the call settled, whenever its failure arrives.
        const auto tokens = m_tokens;
        for (const auto &token : tokens) {
            if (!token->isCancelled())
                token->cancel(QStringLiteral("settled"));
        }
        // Resumed last, since the caller's code runs inside this call and takes the result. The
        // handle is cleared first so it cannot be resumed twice, and it is empty when the call
        // settled before anyone waited.
        if (auto waiter = std::exchange(m_waiter, {}))
            waiter.resume();
    }

    AttemptSender m_send;
    QString m_path;
    HedgeOptions m_options;
    std::variant<std::monostate, HttpResponse, std::exception_ptr> m_result;
    std::vector<std::shared_ptr<CancelToken>> m_tokens;
    QTimer m_hedgeTimer;
    int m_started = 0;
    int m_failed = 0;
    std::coroutine_handle<> m_waiter;
};

} // namespace

QCoro::Task<HttpResponse> hedgedGet(AttemptSender send, QString path, HedgeOptions options)
{
    // With no attempt allowed, launch() would return without starting anything and the caller
    // would wait forever.
    if (options.maxAttempts < 1)
        throw std::invalid_argument("a hedged GET needs at least one attempt");
    auto call = std::make_shared<HedgedCall>(std::move(send), std::move(path), std::move(options));
    call->launch();
    co_await call->settled();
    co_return call->takeResult();
}

} // namespace tessaro::http
