#include "core/widgets/network_image/image_download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace tessaro {

ImageDownload::ImageDownload(QNetworkAccessManager &manager, const QUrl &url, ImageDownloadLimits limits)
    : m_limits(limits)
{
    QNetworkRequest request(url);
    // Qt would otherwise ask for compression and drop Content-Length, the proof of a whole body.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(m_limits.transferTimeoutMs);
    m_reply = manager.get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > m_limits.maxBytes && !m_tooLarge) {
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &ImageDownload::conclude);
}

ImageDownload::~ImageDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void ImageDownload::abort()
{
    if (m_reply && !m_finished)
        m_reply->abort();
}

void ImageDownload::settle()
{
    if (m_settled)
        return;
    m_settled = true;
    emit settled();
}

void ImageDownload::fail(const QString &failure)
{
    abort();
    if (m_settled)
        return;
    m_result = ImageBytes::failed(failure);
    settle();
}

void ImageDownload::conclude()
{
    if (m_finished)
        return;
    m_result = evaluate();
    m_finished = true;
    m_reply->deleteLater();
    m_reply = nullptr;
    emit finished();
}

ImageBytes ImageDownload::evaluate()
{
    if (m_tooLarge)
        return ImageBytes::failed(QStringLiteral("larger than %1 bytes").arg(m_limits.maxBytes));
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt's own error texts hold the whole URL, so only the status and the error code are kept.
    if (status != 0 && (status < 200 || status > 299))
        return ImageBytes::failed(QStringLiteral("HTTP status %1").arg(status));
    if (m_reply->error() != QNetworkReply::NoError)
        return ImageBytes::failed(QStringLiteral("transfer failed (network error %1)").arg(int(m_reply->error())));
    const QByteArray body = m_reply->readAll();
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() != body.size())
        return ImageBytes::failed(QStringLiteral("incomplete body: %1 of %2 bytes").arg(body.size()).arg(announced.toLongLong()));
    if (body.isEmpty())
        return ImageBytes::failed(QStringLiteral("empty body"));
    return ImageBytes{body, false, {}};
}

} // namespace tessaro
