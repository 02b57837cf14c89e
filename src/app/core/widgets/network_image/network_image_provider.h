#pragma once

#include <QQuickAsyncImageProvider>
#include <QUrl>

namespace tessaro {

class NetworkImageCache;

// Serves the pictures of the network image cache to QML as "image://network/<percent-encoded URL>",
// decoded at the size the view asks for. Qt calls it from its image reader thread; the cache is used
// on the thread it lives on.
class NetworkImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr auto kId = "network";

    // Serves from the given cache, which outlives the provider; none answers every request with a failure.
    explicit NetworkImageProvider(NetworkImageCache *cache);

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // The image source of a picture URL, and the URL back from the id Qt passes on.
    [[nodiscard]] static QUrl sourceFor(const QString &url);
    [[nodiscard]] static QString urlFromId(const QString &id);

private:
    NetworkImageCache *m_cache;
};

} // namespace tessaro
