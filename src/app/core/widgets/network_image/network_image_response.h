#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QSize>
#include <QString>

namespace tessaro {

class NetworkImageCache;

// One picture asked for by a view. Made on Qt's image reader thread and moved at once to the cache's
// thread, where the picture is fetched and decoded and finished() is emitted. Qt reads the result
// only after finished(), and deletes the response on the cache's thread.
class NetworkImageResponse : public QQuickImageResponse {
    Q_OBJECT

public:
    NetworkImageResponse(NetworkImageCache *cache, QString url, QSize requestedSize);

    [[nodiscard]] QQuickTextureFactory *textureFactory() const override;
    [[nodiscard]] QString errorString() const override { return m_failure; }
    void cancel() override;

private:
    void start(NetworkImageCache *cache);
    void finish(QImage image, QString failure);

    QString m_url;
    QSize m_requestedSize;
    bool m_done = false;
    QImage m_image;
    QString m_failure;
};

} // namespace tessaro
