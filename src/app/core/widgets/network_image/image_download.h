#pragma once

#include "core/widgets/network_image/image_bytes.h"
#include "core/widgets/network_image/image_transfers.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

namespace tessaro {

// One transfer of a picture, shared by everyone who waits for it; it runs on the transfers' thread and
// is answered on this one. The body counts only when it is certainly whole (see ImageTransfers).
class ImageDownload : public QObject {
    Q_OBJECT

public:
    ImageDownload(ImageTransfers &transfers, const QUrl &url, ImageDownloadLimits limits);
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
    void conclude(const ImageBytes &result);

    // The transfers may go first, as their owner does.
    QPointer<ImageTransfers> m_transfers;
    quint64 m_id = 0;
    bool m_finished = false;
    bool m_settled = false;
    ImageBytes m_result;
};

} // namespace tessaro
