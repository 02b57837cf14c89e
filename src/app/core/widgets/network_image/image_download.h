#pragma once

#include "core/widgets/network_image/image_bytes.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace tessaro {

struct ImageDownloadLimits {
    // The longest silence on the connection.
    int transferTimeoutMs = 30000;
    // A larger body is given up, so one bad URL cannot fill the memory.
    qint64 maxBytes = 32 * 1024 * 1024;
};

// One transfer of a picture, shared by everyone who waits for it. The body counts only when it is
// certainly whole: no transport error, a 2xx status and, when the server announced a length, exactly
// that many bytes.
class ImageDownload : public QObject {
    Q_OBJECT

public:
    ImageDownload(QNetworkAccessManager &manager, const QUrl &url, ImageDownloadLimits limits);
    ~ImageDownload() override;

    [[nodiscard]] bool isFinished() const { return m_finished; }
    [[nodiscard]] const ImageBytes &result() const { return m_result; }
    // Ends the transfer now, as a failure.
    void abort();
    // Finished, and its owner has let its waiters have the result.
    [[nodiscard]] bool isSettled() const { return m_settled; }
    void settle();
    // Settles as a failure, whatever came: for an owner that goes before it could use the result.
    void fail(const QString &failure);

signals:
    void finished();
    void settled();

private:
    void conclude();
    [[nodiscard]] ImageBytes evaluate();

    QPointer<QNetworkReply> m_reply;
    ImageDownloadLimits m_limits;
    bool m_tooLarge = false;
    bool m_finished = false;
    bool m_settled = false;
    ImageBytes m_result;
};

} // namespace tessaro
