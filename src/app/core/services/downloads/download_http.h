#pragma once

#include "core/api/http_types.h"

#include <QCoroTask>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace tessaro {

// How a download request failed.
enum class DownloadFailureKind {
    connectTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse,
    cancelled,
    connectionError,
    other,
};
[[nodiscard]] QString downloadFailureKindName(DownloadFailureKind kind);

// What lies under a failure of kind other.
enum class DownloadFailureCause { none, socket, protocol };

// A failure of the download client. The message never holds a URL.
class DownloadHttpError : public std::exception {
public:
    DownloadHttpError(DownloadFailureKind kind, QString message, DownloadFailureCause cause = DownloadFailureCause::none);
    [[nodiscard]] DownloadFailureKind kind() const { return m_kind; }
    [[nodiscard]] DownloadFailureCause cause() const { return m_cause; }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] const char *what() const noexcept override { return m_what.c_str(); }

private:
    DownloadFailureKind m_kind;
    DownloadFailureCause m_cause;
    QString m_message;
    std::string m_what;
};

struct DownloadTimeouts {
    int headersMs = 20000; // from the moment the request leaves until its headers arrive
    int idleMs = 45000;    // without a byte of the body
};

class DownloadResponse;

// Responses are awaited from inside their reply's signals, so they are never deleted there: always later.
struct DownloadResponseDeleter {
    void operator()(DownloadResponse *response) const;
};
using DownloadResponsePointer = std::unique_ptr<DownloadResponse, DownloadResponseDeleter>;

// One GET of a download: its status and headers once they arrived, then its body piece by piece, read
// as it comes and never held whole. Every status is an answer; redirects are followed to http(s) only;
// no Authorization, and "Accept-Encoding: identity" so lengths and ranges count the file's own bytes.
class DownloadResponse : public QObject {
    Q_OBJECT
public:
    ~DownloadResponse() override;

    // Sends the request and completes when its headers arrived. Raises DownloadHttpError.
    static QCoro::Task<DownloadResponsePointer> open(QNetworkAccessManager &network, const QUrl &url,
                                                   qint64 offset, std::shared_ptr<CancelToken> handle,
                                                   DownloadTimeouts timeouts);

    [[nodiscard]] int status() const;
    // None when the header is missing.
    [[nodiscard]] std::optional<QByteArray> header(const QByteArray &name) const;

    // The next piece of the body; an empty one at its end. Raises DownloadHttpError.
    QCoro::Task<QByteArray> nextPiece();
    // Stops reading: the rest of the body is dropped.
    void discard();

private:
    // Resumes the one reader when anything happened to the reply. QCoro's signal awaiter is not used:
    // with two emissions queued before it resumes, the second reaches a freed awaiter.
    struct Activity {
        DownloadResponse *response;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { response->m_waiter = waiter; }
        void await_resume() const noexcept {}
    };
    Activity activity() { return Activity{this}; }
    void wake();
    QByteArray readPiece();

    DownloadResponse(QNetworkReply *reply, std::shared_ptr<CancelToken> handle, DownloadTimeouts timeouts);
    void abortWith(DownloadFailureKind kind);
    [[nodiscard]] bool headersArrived() const;
    [[nodiscard]] DownloadHttpError failure() const;

    QPointer<QNetworkReply> m_reply;
    std::shared_ptr<CancelToken> m_handle;
    DownloadTimeouts m_timeouts;
    QTimer m_headersTimer;
    QTimer m_idleTimer;
    std::optional<DownloadFailureKind> m_abortedFor;
    bool m_redirectRefused = false;
    bool m_finished = false;
    bool m_headers = false;
    std::coroutine_handle<> m_waiter;
    QByteArray m_piece;
};

} // namespace tessaro
