/*
 * Moves a reply's body into a file while it arrives. The readyRead signal drives writeAvailable,
 * and finish runs it once more for bytes still buffered in the reply; a failed write sets
 * m_failure, which stops further writes and progress reports.
 */
#include "core/api/http/download_stream.h"

#include <QFileDevice>
#include <QNetworkReply>

namespace tessaro::http {

DownloadStream::DownloadStream(QNetworkReply *reply, std::shared_ptr<DownloadTarget> target)
    : QObject(reply)
    , m_reply(reply)
    , m_target(std::move(target))
{
    connect(reply, &QNetworkReply::readyRead, this, &DownloadStream::writeAvailable);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (m_target->progress && !m_failure && isSuccess())
            m_target->progress(received, total);
    });
}

bool DownloadStream::finish()
{
    writeAvailable();
    return !m_failure;
}

bool DownloadStream::isSuccess() const
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

void DownloadStream::writeAvailable()
{
    if (m_failure || !isSuccess())
        return;
    const QByteArray bytes = m_reply->readAll();
    if (m_target->file->write(bytes) == bytes.size())
        return;
    // Recorded before abort(), which can emit the reply's signals at once: a writeAvailable
    // entered from there must return early, and code woken by the end must find the reason.
    m_failure = TransportFailure{HttpFailureKind::unknown,
                                 QStringLiteral("Writing the downloaded file failed: ") + m_target->file->errorString()};
    m_reply->abort();
}

} // namespace tessaro::http
