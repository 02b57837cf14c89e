#include "core/widgets/network_image/image_transfers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace tessaro {

// The manager and its replies, touched only on the transfers' thread.
class ImageTransfers::Side : public QObject {
public:
    explicit Side(ImageTransfers *client)
        : m_client(client)
    {
    }

    ~Side() override
    {
        for (const Running &running : std::as_const(m_running)) {
            running.reply->disconnect(this);
            running.reply->abort();
        }
        // The manager, a child, deletes its replies.
    }

    void start(quint64 id, const QUrl &url, ImageDownloadLimits limits)
    {
        // Made here, so that it and its replies belong to this thread.
        if (!m_manager)
            m_manager = new QNetworkAccessManager(this);
        QNetworkRequest request(url);
        // Qt would otherwise ask for compression and drop Content-Length, the proof of a whole body.
        request.setRawHeader("Accept-Encoding", "identity");
        request.setTransferTimeout(limits.transferTimeoutMs);
        QNetworkReply *reply = m_manager->get(request);
        m_running.insert(id, Running{reply, limits.maxBytes, false});
        connect(reply, &QNetworkReply::downloadProgress, this, [this, id](qint64 received, qint64) {
            const auto running = m_running.find(id);
            if (running != m_running.end() && received > running->maxBytes && !running->tooLarge) {
                running->tooLarge = true;
                running->reply->abort();
            }
        });
        connect(reply, &QNetworkReply::finished, this, [this, id] { conclude(id); });
    }

    void cancel(quint64 id)
    {
        const auto running = m_running.find(id);
        if (running == m_running.end())
            return;
        QNetworkReply *reply = running->reply;
        m_running.erase(running);
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }

private:
    struct Running {
        QNetworkReply *reply = nullptr;
        qint64 maxBytes = 0;
        bool tooLarge = false;
    };

    void conclude(quint64 id)
    {
        const Running running = m_running.take(id);
        if (!running.reply)
            return;
        const ImageBytes result = evaluate(running);
        running.reply->deleteLater();
        // The client outlives this thread, so what is posted to it finds it.
        QMetaObject::invokeMethod(
            m_client, [client = m_client, id, result] { client->answer(id, result); }, Qt::QueuedConnection);
    }

    static ImageBytes evaluate(const Running &running)
    {
        QNetworkReply &reply = *running.reply;
        if (running.tooLarge)
            return ImageBytes::failed(QStringLiteral("larger than %1 bytes").arg(running.maxBytes));
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt's own error texts hold the whole URL, so only the status and the error code are kept.
        if (status != 0 && (status < 200 || status > 299))
            return ImageBytes::failed(QStringLiteral("HTTP status %1").arg(status));
        if (reply.error() != QNetworkReply::NoError)
            return ImageBytes::failed(QStringLiteral("transfer failed (network error %1)").arg(int(reply.error())));
        const QByteArray body = reply.readAll();
        const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() != body.size())
            return ImageBytes::failed(
                QStringLiteral("incomplete body: %1 of %2 bytes").arg(body.size()).arg(announced.toLongLong()));
        if (body.isEmpty())
            return ImageBytes::failed(QStringLiteral("empty body"));
        return ImageBytes{body, false, {}};
    }

    ImageTransfers *const m_client;
    QNetworkAccessManager *m_manager = nullptr;
    QHash<quint64, Running> m_running;
};

ImageTransfers::ImageTransfers()
    : m_side(new Side(this))
{
    m_thread.setObjectName(QStringLiteral("picture transfers"));
    m_side->moveToThread(&m_thread);
    m_thread.start();
}

ImageTransfers::~ImageTransfers()
{
    // Deleted on its own thread, with the manager and every reply, before the thread ends.
    QMetaObject::invokeMethod(m_side, [side = m_side] { delete side; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

quint64 ImageTransfers::start(const QUrl &url, ImageDownloadLimits limits, Answer answer)
{
    const quint64 id = ++m_lastId;
    m_waiting.insert(id, std::move(answer));
    QMetaObject::invokeMethod(
        m_side, [side = m_side, id, url, limits] { side->start(id, url, limits); }, Qt::QueuedConnection);
    return id;
}

void ImageTransfers::cancel(quint64 id)
{
    if (m_waiting.remove(id) == 0)
        return;
    QMetaObject::invokeMethod(m_side, [side = m_side, id] { side->cancel(id); }, Qt::QueuedConnection);
}

void ImageTransfers::answer(quint64 id, const ImageBytes &result)
{
    const Answer waiting = m_waiting.take(id);
    if (waiting)
        waiting(result);
}

} // namespace tessaro
