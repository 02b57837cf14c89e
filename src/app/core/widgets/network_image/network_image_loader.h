#pragma once

#include <QCoroTask>
#include <QImage>
#include <QSize>
#include <QString>

namespace tessaro {

class NetworkImageCache;

struct LoadedImage {
    QImage image;
    // Empty when image holds the picture.
    QString failure;
};

// Fetches the picture through the cache and decodes it at the requested size. Bytes that do not decode
// are never kept: a stored picture that fails is dropped and fetched once more, a fresh one is dropped
// and reported. The cache must outlive the task.
QCoro::Task<LoadedImage> loadNetworkImage(NetworkImageCache &cache, QString url, QSize requestedSize);

} // namespace tessaro
