#pragma once

#include <QCoroTask>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace tessaro {

class NetworkImageCache;

struct LoadedImage {
    QImage image;
    // Empty when image holds the picture.
    QString failure;
    // What the loader's `shape` made of the picture; null without one.
    QImage shaped;
};

// Fetches the picture through the cache and decodes it at the requested size. Bytes that do not decode
// are never kept: a stored picture that fails is dropped and fetched once more, a fresh one is dropped
// and reported. The task may outlive the cache: it then fails where it would need it. Decoding, and
// `shape` when given (it gets the decoded picture and must be safe on any thread), run on a worker
// thread, so many pictures arriving at once neither hold up the frames nor wait for one another.
QCoro::Task<LoadedImage> loadNetworkImage(NetworkImageCache &cache, QString url, QSize requestedSize,
                                          std::function<QImage(const QImage &)> shape = {});

} // namespace tessaro
