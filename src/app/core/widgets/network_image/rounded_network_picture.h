#pragma once

#include <QImage>
#include <QQuickItem>
#include <QString>
#include <qqmlregistration.h>

#include <memory>

class QVariantAnimation;

namespace tessaro {

// A picture of an image host, from the network image cache, cropped to cover the item and clipped to
// its rounded corners. It loads once the item has a size, at that size in device pixels; another URL
// loads again. The rounded picture is composed once per picture and size and drawn as a texture: an
// item without a picture draws nothing at all, which a painted item's cleared canvas would not.
// Given a fade, the item is transparent until its picture has come, then fades in (easing out) on the
// window's animation clock: a card needs no animation object of its own in QML.
class RoundedNetworkPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // Milliseconds of the fade in; 0, no fade and the opacity left alone.
    Q_PROPERTY(int fadeDuration READ fadeDuration WRITE setFadeDuration NOTIFY fadeDurationChanged)
    // The picture has come and is still fading in.
    Q_PROPERTY(bool fading READ fading NOTIFY fadingChanged)

public:
    enum Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit RoundedNetworkPicture(QQuickItem *parent = nullptr);
    ~RoundedNetworkPicture() override;

    [[nodiscard]] QString url() const { return m_url; }
    void setUrl(const QString &url);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] int fadeDuration() const { return m_fadeDuration; }
    void setFadeDuration(int milliseconds);
    [[nodiscard]] bool fading() const;

    // The part of a picture of `picture` size that covers `target` with the aspect kept, centred.
    [[nodiscard]] static QRectF coverSource(QSizeF picture, QSizeF target);

    // The picture as drawn: `image` covering `size` (device pixels) with corners of `radius` (device
    // pixels) cut round and antialiased; none for a null image or an empty size.
    [[nodiscard]] static QImage compose(const QImage &image, QSize size, double radius);

signals:
    void urlChanged();
    void radiusChanged();
    void statusChanged();
    void fadeDurationChanged();
    void fadingChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void load();
    void setStatus(Status status);
    // Starts the fade when the picture has come, hides the item while it has not.
    void fadeForStatus();
    // Composes the shown picture anew from the loaded one and schedules its upload.
    void recompose();
    [[nodiscard]] double pixelRatio() const;
    // The item's size in device pixels.
    [[nodiscard]] QSize shownSize() const;
    [[nodiscard]] QImage composeShown() const;

    QString m_url;
    QImage m_image;
    // What the next frame uploads; null once uploaded.
    QImage m_composed;
    bool m_shows = false;
    double m_radius = 0;
    Status m_status = Loading;
    quint64 m_generation = 0;
    bool m_requested = false;
    int m_fadeDuration = 0;
    // Made at the first fade.
    std::unique_ptr<QVariantAnimation> m_fade;
};

} // namespace tessaro
