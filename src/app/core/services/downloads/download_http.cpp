/*
 * Runs one HTTP download as a coroutine over a Qt network reply. open sends the request and waits
 * for the final headers; the caller then awaits nextPiece until it gets an empty piece. The
 * reply's signals, two timers and the cancel token only set flags, abort the reply or call wake,
 * and the waiting coroutine rechecks those flags once it resumes. There is room for one waiter, so
 * a response must have one reader at a time. failure turns the recorded reason or Qt's error into
 * the exception.
 */
#include "core/services/downloads/download_http.h"

#include "core/api/http/transport_failure.h"
#include "core/utils/web_url.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <algorithm>

namespace tessaro {

namespace {

// Limits what Qt holds unread, so a slow reader slows the transfer instead of filling memory. It
// is four pieces of kPieceBytes.
constexpr qint64 kReadBuffer = 1 << 20;
constexpr qint64 kPieceBytes = 256 * 1024;

// Other 3xx codes, such as 304, count as final answers.
bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

// Some names differ from their enumerators: connectTimeout gives "connectionTimeout", cancelled
// gives "cancel" and other gives "unknown". Code that compares these texts depends on that.
QString downloadFailureKindName(DownloadFailureKind kind)
{
    switch (kind) {
    case DownloadFailureKind::connectTimeout: return QStringLiteral("connectionTimeout");
    case DownloadFailureKind::sendTimeout: return QStringLiteral("sendTimeout");
    case DownloadFailureKind::receiveTimeout: return QStringLiteral("receiveTimeout");
    case DownloadFailureKind::badCertificate: return QStringLiteral("badCertificate");
    case DownloadFailureKind::badResponse: return QStringLiteral("badResponse");
    case DownloadFailureKind::cancelled: return QStringLiteral("cancel");
    case DownloadFailureKind::connectionError: return QStringLiteral("connectionError");
    case DownloadFailureKind::other: return QStringLiteral("unknown");
    }
    return {};
}

// m_what is built from m_message, as the parameter has been moved from by then. This relies on
// m_message being declared before m_what.
DownloadHttpError::DownloadHttpError(DownloadFailureKind kind, QString message, DownloadFailureCause cause)
    : m_kind(kind)
    , m_cause(cause)
    , m_message(std::move(message))
    , m_what(m_message.toStdString())
{
}

DownloadResponse::DownloadResponse(QNetworkReply *reply, std::shared_ptr<CancelToken> handle, DownloadTimeouts timeouts)
    : m_reply(reply)
    , m_handle(std::move(handle))
    , m_timeouts(timeouts)
{
    reply->setReadBufferSize(kReadBuffer);
    m_headersTimer.setSingleShot(true);
    m_idleTimer.setSingleShot(true);
    // The two timers take turns: this one runs until the final headers arrive, then the idle timer
    // takes over and restarts with each arrival of data.
    connect(&m_headersTimer, &QTimer::timeout, this, [this] { abortWith(DownloadFailureKind::connectTimeout); });
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { abortWith(DownloadFailureKind::receiveTimeout); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        // The signal also comes for the headers of a redirect, which headersArrived turns down, so
        // the headers timer keeps running across the hops.
        if (!m_headers && headersArrived()) {
            m_headers = true;
            m_headersTimer.stop();
            m_idleTimer.start(m_timeouts.idleMs);
        }
        wake();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        if (m_headers)
            m_idleTimer.start(m_timeouts.idleMs);
        wake();
    });
    connect(reply, &QNetworkReply::finished, this, [this] {
        // Aborting a reply ends in this signal too, so time-outs, cancelling and refused redirects
        // all wake the reader through here.
        m_finished = true;
        m_headersTimer.stop();
        m_idleTimer.stop();
        wake();
    });
    connect(reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        // Under the user-verified policy Qt follows a redirect only after redirectAllowed is
        // emitted.
        if (isWebUrl(target)) {
            emit m_reply->redirectAllowed();
            return;
        }
        // Set before the abort, whose finished signal may come at once, so failure can name the
        // reason.
        m_redirectRefused = true;
        m_reply->abort();
    });
    if (m_handle) {
        connect(m_handle.get(), &CancelToken::cancelled, this, [this] { abortWith(DownloadFailureKind::cancelled); });
    }
    // Each download has a connection of its own, so the request leaves now: no queue to wait in.
    m_headersTimer.start(m_timeouts.headersMs);
}

DownloadResponse::~DownloadResponse()
{
    // The reply may be gone already, as it belongs to the network manager. Disconnecting comes
    // before the abort, so its signals do not reach an object being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void DownloadResponseDeleter::operator()(DownloadResponse *response) const
{
    // The transfer stops now, but the object is deleted from the event loop, since the call may
    // come from inside its own code.
    response->discard();
    response->deleteLater();
}

QCoro::Task<DownloadResponsePointer> DownloadResponse::open(QNetworkAccessManager &network, const QUrl &url, qint64 offset,
                                                            std::shared_ptr<CancelToken> handle, DownloadTimeouts timeouts)
{
    if (!isWebUrl(url))
        throw DownloadHttpError(DownloadFailureKind::other, QStringLiteral("Only http and https addresses are fetched"));
    // A token cancelled earlier would not signal again, so it is tested before the request is
    // sent.
    if (handle && handle->isCancelled())
        throw DownloadHttpError(DownloadFailureKind::cancelled, QStringLiteral("Request aborted"));
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("Accept-Encoding", "identity");
    // An offset of 1000 sends "bytes=1000-", everything from that byte on; 0 asks for the whole
    // file. Whether the server kept to the range shows in the status, which the caller must check.
    if (offset > 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(offset) + '-');
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // HTTP/2 could put several downloads on one connection, while the headers timer counts on each
    // having its own.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The signals are connected before control returns to the event loop, so none of the reply's
    // are missed.
    DownloadResponsePointer response(new DownloadResponse(network.get(request), std::move(handle), timeouts));
    // A loop, because a redirect's headers also wake the wait without ending it.
    while (!response->m_headers && !response->m_finished)
        co_await response->activity();
    // A reply may finish without m_headers having been set; a final status still makes it an
    // answer.
    const bool answered = response->m_headers || response->headersArrived();
    if (!answered || response->m_abortedFor || response->m_redirectRefused)
        throw response->failure();
    co_return response;
}

bool DownloadResponse::headersArrived() const
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && !isRedirectStatus(status.toInt());
}

int DownloadResponse::status() const
{
    return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

std::optional<QByteArray> DownloadResponse::header(const QByteArray &name) const
{
    if (!m_reply || !m_reply->hasRawHeader(name))
        return std::nullopt;
    return m_reply->rawHeader(name);
}

QCoro::Task<QByteArray> DownloadResponse::nextPiece()
{
    for (;;) {
        if (!m_reply)
            co_return QByteArray();
        // Tested before m_finished, so the bytes still buffered when the transfer ends are
        // delivered first. After an abort they are dropped.
        if (m_reply->bytesAvailable() > 0 && !m_abortedFor)
            co_return readPiece();
        if (m_finished) {
            if (m_abortedFor || m_redirectRefused || m_reply->error() != QNetworkReply::NoError) {
                // Qt reports a 4xx or 5xx status as an error although its body arrived in full, so
                // that is a normal end.
                if (!m_abortedFor && http::isStatusError(m_reply->error()))
                    co_return QByteArray();
                // A connection lost midway raises here, so a cut body is not taken for a complete
                // one.
                throw failure();
            }
            co_return QByteArray();
        }
        // Nothing else runs on this thread between the tests above and this wait, so no wake-up is
        // lost.
        co_await activity();
    }
}

QByteArray DownloadResponse::readPiece()
{
    // Refilled in place: the reader lets go of a piece before it asks for the next, so the buffer is not
    // shared by then. A fresh array per piece cost an allocation and its page faults every 256 KiB.
    m_piece.resize(kPieceBytes);
    const qint64 read = m_reply->read(m_piece.data(), kPieceBytes);
    // Cut to what was read: 600 KiB in the buffer give pieces of 256, 256 and 88 KiB if no more
    // arrives.
    m_piece.resize(std::max<qint64>(read, 0));
    return m_piece;
}

void DownloadResponse::wake()
{
    if (!m_waiter)
        return;
    // Resumed from the event loop, never inside the reply's own signal, so the reader may drop the reply.
    const std::coroutine_handle<> waiter = std::exchange(m_waiter, nullptr);
    // Queued on this object, so Qt drops the call if the response is deleted first.
    QMetaObject::invokeMethod(this, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
}

// Do not await nextPiece after stopping a running transfer: the reply is disconnected, so nothing
// would wake it.
void DownloadResponse::discard()
{
    m_headersTimer.stop();
    m_idleTimer.stop();
    if (m_reply && !m_finished) {
        m_reply->disconnect(this);
        // A reply Qt already marked failed (a 4xx or 5xx) is left to end by itself.
        if (m_reply->error() == QNetworkReply::NoError)
            m_reply->abort();
    }
}

void DownloadResponse::abortWith(DownloadFailureKind kind)
{
    // The first reason stays, and a timer or cancel that comes after the end does not turn a
    // finished download into a failure.
    if (m_finished || m_abortedFor)
        return;
    // Recorded before the abort, because Qt reports any abort as a cancelled operation and a
    // time-out would otherwise look like one.
    m_abortedFor = kind;
    if (m_reply)
        m_reply->abort();
}

DownloadHttpError DownloadResponse::failure() const
{
    // The response's own reasons come before Qt's error, which after an abort would say only that
    // the operation was cancelled.
    if (m_abortedFor) {
        const QString message = *m_abortedFor == DownloadFailureKind::connectTimeout ? QStringLiteral("No answer within the connect time-out")
            : *m_abortedFor == DownloadFailureKind::receiveTimeout                 ? QStringLiteral("No data within the receive time-out")
                                                                                   : QStringLiteral("Request aborted");
        return {*m_abortedFor, message};
    }
    if (m_redirectRefused)
        return {DownloadFailureKind::badResponse, QStringLiteral("Redirect to an address that is not http(s) refused")};
    const QNetworkReply::NetworkError error = m_reply ? m_reply->error() : QNetworkReply::UnknownNetworkError;
    if (error == QNetworkReply::SslHandshakeFailedError)
        return {DownloadFailureKind::badCertificate, QStringLiteral("TLS handshake failed")};
    const http::TransportFailure transport = http::transportFailure(error);
    switch (transport.kind) {
    case HttpFailureKind::connectionError:
        return {DownloadFailureKind::connectionError, transport.message};
    case HttpFailureKind::cancel:
        return {DownloadFailureKind::cancelled, transport.message};
    case HttpFailureKind::connectionTimeout:
        return {DownloadFailureKind::connectTimeout, transport.message};
    case HttpFailureKind::receiveTimeout:
        return {DownloadFailureKind::receiveTimeout, transport.message};
    case HttpFailureKind::sendTimeout:
        return {DownloadFailureKind::sendTimeout, transport.message};
    default:
        break;
    }
    // The cause is told from the start of the message, so changing these prefixes in the transport
    // texts would lose it. "SocketException: ..." gives kind other with cause socket.
    if (transport.message.startsWith(QLatin1String("HttpException")))
        return {DownloadFailureKind::other, transport.message, DownloadFailureCause::protocol};
    if (transport.message.startsWith(QLatin1String("SocketException")))
        return {DownloadFailureKind::other, transport.message, DownloadFailureCause::socket};
    return {DownloadFailureKind::other, transport.message};
}

} // namespace tessaro
