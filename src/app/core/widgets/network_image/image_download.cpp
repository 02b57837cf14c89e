/*
 * Takes a transfer's answer through two one-way steps: conclude stores the result and emits
 * finished, then settle, called by the owner or by fail, emits settled.
 */
#include "core/widgets/network_image/image_download.h"

namespace tessaro {

ImageDownload::ImageDownload(ImageTransfers &transfers, const QUrl &url, ImageDownloadLimits limits)
    : m_transfers(&transfers)
{
    m_id = transfers.start(url, limits, [this](const ImageBytes &result) { conclude(result); });
}

ImageDownload::~ImageDownload()
{
    if (!m_finished && m_transfers)
        m_transfers->cancel(m_id);
}

void ImageDownload::abort()
{
    if (m_finished)
        return;
    if (m_transfers)
        m_transfers->cancel(m_id);
    conclude(ImageBytes::failed(QStringLiteral("transfer aborted")));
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
    // Emits finished if the transfer was still running, and a slot may settle it there, hence the
    // check that follows. A success not yet settled is overwritten below.
    abort();
    if (m_settled)
        return;
    m_result = ImageBytes::failed(failure);
    settle();
}

void ImageDownload::conclude(const ImageBytes &result)
{
    if (m_finished)
        return;
    m_result = result;
    m_finished = true;
    emit finished();
}

} // namespace tessaro
