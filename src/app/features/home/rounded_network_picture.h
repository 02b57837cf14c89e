#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro {

// A picture of an image host, from the network image cache, cropped to cover the item and clipped to
// its rounded corners. It loads once the item has a size, at that size in device pixels; another URL
// loads again.
class RoundedNetworkPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit RoundedNetworkPicture(QQuickItem *parent = nullptr);

    [[nodiscard]] QString url() const { return m_url; }
    void setUrl(const QString &url);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] Status status() const { return m_status; }

    // The part of a picture of `picture` size that covers `target` with the aspect kept, centred.
    [[nodiscard]] static QRectF coverSource(QSizeF picture, QSizeF target);

    void paint(QPainter *painter) override;

signals:
    void urlChanged();
    void radiusChanged();
    void statusChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;

private:
    void load();
    void setStatus(Status status);

    QString m_url;
    QImage m_image;
    double m_radius = 0;
    Status m_status = Loading;
    quint64 m_generation = 0;
    bool m_requested = false;
};

} // namespace tessaro
