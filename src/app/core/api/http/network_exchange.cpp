#include "core/api/http/network_exchange.h"

#include "core/api/http/download_stream.h"
#include "core/api/http_types.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace tessaro::http {

namespace {

// Watches one reply: arms the connect and receive timers from its progress signals and aborts it,
// remembering why, when one runs out or the request is cancelled. A child of the reply.
class ReplyWatch : public QObject {
public:
    ReplyWatch(QNetworkReply *reply, ExchangeTimeouts timeouts, const std::shared_ptr<CancelToken> &token)
        : QObject(reply)
        , m_reply(reply)
    {
        setUpTimer(m_connectTimer, timeouts.connectMs, HttpFailureKind::connectionTimeout,
                   QStringLiteral("Connect time-out: no connection within %1 ms").arg(timeouts.connectMs));
        setUpTimer(m_receiveTimer, timeouts.receiveMs, HttpFailureKind::receiveTimeout,
                   QStringLiteral("Receive time-out: no data within %1 ms").arg(timeouts.receiveMs));

        connect(reply, &QNetworkReply::socketStartedConnecting, this, [this] {
            // Also when Qt opens a second connection to send the request again.
            m_receiveTimer.stop();
            m_connectTimer.start();
        });
        connect(reply, &QNetworkReply::requestSent, this, &ReplyWatch::dataMoved);
        connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyWatch::dataMoved);
        connect(reply, &QNetworkReply::readyRead, this, &ReplyWatch::dataMoved);
        // Qt reports progress of 0 bytes as soon as it starts connecting, before anything moved.
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent) { progressed(sent, m_sent); });
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this](qint64 received) { progressed(received, m_received); });
        connect(reply, &QNetworkReply::finished, this, [this] {
            m_connectTimer.stop();
            m_receiveTimer.stop();
        });
        // Also from the start: a request waiting for a free connection, or behind a TLS handshake that
        // never ends, has no connection either.
        m_connectTimer.start();
        if (token) {
            connect(token.get(), &CancelToken::cancelled, this,
                    [this](const QString &reason) { abortFor(HttpFailureKind::cancel, reason); },
                    Qt::QueuedConnection);
        }
    }

    [[nodiscard]] const std::optional<TransportFailure> &abortedFor() const { return m_abortedFor; }

private:
    void setUpTimer(QTimer &timer, int ms, HttpFailureKind kind, const QString &message)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(ms);
        connect(&timer, &QTimer::timeout, this, [this, kind, message] { abortFor(kind, message); });
    }

    void dataMoved()
    {
        m_connectTimer.stop();
        if (!m_reply->isFinished())
            m_receiveTimer.start();
    }

    void progressed(qint64 bytes, qint64 &before)
    {
        if (bytes <= before)
            return;
        before = bytes;
        dataMoved();
    }

    void abortFor(HttpFailureKind kind, const QString &message)
    {
        if (m_reply->isFinished() || m_abortedFor)
            return;
        m_abortedFor = TransportFailure{kind, message};
        m_reply->abort();
    }

    QNetworkReply *m_reply;
    QTimer m_connectTimer;
    QTimer m_receiveTimer;
    std::optional<TransportFailure> m_abortedFor;
    qint64 m_sent = 0;
    qint64 m_received = 0;
};

QNetworkReply *start(QNetworkAccessManager *manager, QNetworkRequest &request, const QByteArray &verb,
                     const std::optional<QByteArray> &body)
{
    if (body)
        return manager->sendCustomRequest(request, verb, *body);
    if (verb == "GET")
        return manager->get(request);
    // Without a device: an empty QByteArray makes Qt 6.4 never emit requestSent, which the receive
    // time-out starts from.
    if (verb == "POST" || verb == "PUT" || verb == "PATCH")
        request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
    return manager->sendCustomRequest(request, verb, static_cast<QIODevice *>(nullptr));
}

} // namespace

QCoro::Task<std::variant<RawReply, TransportFailure>> exchange(std::shared_ptr<QNetworkAccessManager> manager,
                                                               QNetworkRequest request,
                                                               QByteArray verb, std::optional<QByteArray> body,
                                                               ExchangeTimeouts timeouts,
                                                               std::shared_ptr<CancelToken> cancelToken,
                                                               std::shared_ptr<DownloadTarget> download)
{
    QNetworkReply *reply = start(manager.get(), request, verb, body);
    // Deleted from the event loop: the timers that abort it are its children and may be running this.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(reply,
                                                                          [](QNetworkReply *r) { r->deleteLater(); });
    auto *watch = new ReplyWatch(reply, timeouts, cancelToken);
    auto *stream = download ? new DownloadStream(reply, std::move(download)) : nullptr;

    co_await reply;

    if (stream && stream->failure())
        co_return *stream->failure();
    if (watch->abortedFor())
        co_return *watch->abortedFor();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (status.isValid() && (error == QNetworkReply::NoError || isStatusError(error))) {
        if (stream && !stream->finish())
            co_return *stream->failure();
        co_return RawReply{status.toInt(), reply->rawHeader("Content-Type"), reply->readAll()};
    }
    co_return transportFailure(error);
}

} // namespace tessaro::http
