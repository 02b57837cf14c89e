/*
 * Loads a remote picture for a Quick item, composes it with rounded corners and hands it to the
 * scene graph as a texture. Completion, geometry and URL changes all try to load; a try that finds
 * a size starts the request, and a worker both decodes and composes. The answer is used as it
 * comes when size and corners still match, otherwise composed again from the decoded picture. The
 * composed image waits for updatePaintNode(), which uploads and releases it, while a flag
 * remembers that something is shown.
 */
#include "rounded_network_picture.h"

#include "core/tv/engine_services.h"

#include "core/widgets/network_image/network_image_cache.h"
#include "network_image_loader.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QVariantAnimation>

#include <cmath>

namespace tessaro {

RoundedNetworkPicture::RoundedNetworkPicture(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

RoundedNetworkPicture::~RoundedNetworkPicture() = default;

void RoundedNetworkPicture::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    // Lets load() ask again; with the decoded picture cleared, recompose() below takes the old one
    // off the screen.
    m_requested = false;
    m_image = QImage();
    emit urlChanged();
    load();
    recompose();
}

void RoundedNetworkPicture::setRadius(double radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    recompose();
}

void RoundedNetworkPicture::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    // Before the signal, so a handler told of Ready already finds the opacity at 0 when a fade is
    // set.
    fadeForStatus();
    emit statusChanged();
}

void RoundedNetworkPicture::setFadeDuration(int milliseconds)
{
    if (m_fadeDuration == milliseconds)
        return;
    m_fadeDuration = milliseconds;
    emit fadeDurationChanged();
    // The status begins as Loading, so the first setStatus(Loading) changes nothing and would not
    // hide the item; it is hidden here.
    if (m_fadeDuration > 0 && m_status != Ready)
        setOpacity(0);
}

bool RoundedNetworkPicture::fading() const
{
    return m_fade && m_fade->state() == QAbstractAnimation::Running;
}

void RoundedNetworkPicture::fadeForStatus()
{
    if (m_fadeDuration <= 0)
        return;
    // Compared at the end to report a fade that starts or is cut short; its natural end is
    // reported through finished, which stop() does not emit midway.
    const bool wasFading = fading();
    if (m_status != Ready) {
        if (m_fade)
            m_fade->stop();
        setOpacity(0);
    } else {
        if (!m_fade) {
            m_fade = std::make_unique<QVariantAnimation>();
            m_fade->setStartValue(0.0);
            m_fade->setEndValue(1.0);
            m_fade->setEasingCurve(QEasingCurve::OutCubic);
            connect(m_fade.get(), &QVariantAnimation::valueChanged, this,
                    [this](const QVariant &value) { setOpacity(value.toDouble()); });
            connect(m_fade.get(), &QAbstractAnimation::finished, this, &RoundedNetworkPicture::fadingChanged);
        }
        m_fade->stop();
        m_fade->setDuration(m_fadeDuration);
        setOpacity(0);
        m_fade->start();
    }
    if (fading() != wasFading)
        emit fadingChanged();
}

void RoundedNetworkPicture::componentComplete()
{
    QQuickItem::componentComplete();
    load();
}

void RoundedNetworkPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // An item laid out after completion gets its first size here; later resizes find m_requested
    // set and only compose the decoded picture again.
    load();
    if (newGeometry.size() != oldGeometry.size())
        recompose();
}

void RoundedNetworkPicture::load()
{
    if (m_requested || !isComponentComplete())
        return;
    NetworkImageCache *cache = engineService<NetworkImageCache>(this);
    if (m_url.isEmpty() || !cache || !NetworkImageCache::isFetchable(m_url)) {
        setStatus(Failed);
        return;
    }
    // m_requested stays false, so the next geometry change tries again.
    if (width() <= 0 || height() <= 0)
        return;
    m_requested = true;
    setStatus(Loading);
    const double ratio = pixelRatio();
    const QSize requested = shownSize();
    // Marks this request: if another starts before the answer, the numbers differ and the older
    // answer is ignored.
    const quint64 generation = ++m_generation;
    // Composed beside the decoding, at the size and corners of now; a change meanwhile composes again.
    const double radius = m_radius * ratio;
    // Captures values only and calls a static function, as it runs on a worker thread while the
    // item may change or go.
    const auto shape = [requested, radius](const QImage &image) { return compose(image, requested, radius); };
    QCoro::connect(loadNetworkImage(*cache, m_url, requested, shape), this,
                   [this, generation, requested, radius](LoadedImage loaded) {
                       if (generation != m_generation)
                           return;
                       m_image = std::move(loaded.image);
                       if (shownSize() == requested && m_radius * pixelRatio() == radius) {
                           m_composed = std::move(loaded.shaped);
                           m_shows = !m_composed.isNull();
                           update();
                       } else {
                           recompose();
                       }
                       // Last, so the fade starts with the picture already in place.
                       setStatus(m_image.isNull() ? Failed : Ready);
                   });
}

QRectF RoundedNetworkPicture::coverSource(QSizeF picture, QSizeF target)
{
    if (picture.isEmpty() || target.isEmpty())
        return QRectF(QPointF(0, 0), picture);
    // The larger ratio leaves no gap. A 400x200 picture on a 100x100 target gives max(0.25, 0.5) =
    // 0.5, so 200x200 of it is shown, starting at (100, 0).
    const double scale = std::max(target.width() / picture.width(), target.height() / picture.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    return QRectF(QPointF((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2), shown);
}

double RoundedNetworkPicture::pixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

QImage RoundedNetworkPicture::compose(const QImage &image, QSize size, double radius)
{
    if (image.isNull() || size.isEmpty())
        return {};
    QImage composed(size, QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    QPainter painter(&composed);
    const QRectF target(QPointF(0, 0), QSizeF(size));
    QPainterPath clip;
    clip.addRoundedRect(target, radius, radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Filling the rounded path with the picture keeps its edge antialiased, which a clip would not.
    const QRectF source = coverSource(image.size(), target.size());
    QTransform placement;
    // The translation, though written second, acts on a point first: a 400x200 picture on 100x100
    // has its x of 300 moved to 200, then scaled by 0.5 to 100, the right edge.
    placement.scale(target.width() / source.width(), target.height() / source.height());
    placement.translate(-source.x(), -source.y());
    QBrush brush(image);
    brush.setTransform(placement);
    painter.fillPath(clip, brush);
    return composed;
}

QSize RoundedNetworkPicture::shownSize() const
{
    const double ratio = pixelRatio();
    // Rounded up so a fraction of a pixel is still covered: a width of 101 at ratio 1.25 is
    // 126.25, thus 127.
    return QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
}

QImage RoundedNetworkPicture::composeShown() const
{
    return compose(m_image, shownSize(), m_radius * pixelRatio());
}

void RoundedNetworkPicture::recompose()
{
    m_composed = composeShown();
    m_shows = !m_composed.isNull();
    update();
}

QSGNode *RoundedNetworkPicture::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (!m_shows) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(old);
    // The scene graph dropped the node (the window hid or changed) after the upload: compose again.
    if (!node && m_composed.isNull())
        m_composed = composeShown();
    if (!m_composed.isNull()) {
        // A new picture gets a new node, which owns its texture and frees the old one with itself.
        delete node;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(window()->createTextureFromImage(m_composed));
        // The texture now holds the picture, so the image can go; m_shows stays true and later
        // frames keep the node.
        m_composed = QImage();
    }
    if (!node)
        return nullptr;
    node->setRect(boundingRect());
    return node;
}

} // namespace tessaro
