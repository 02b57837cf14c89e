/*
 * Paints a network picture into a rounded rectangle, scaled to cover it. A new URL, the
 * component's completion and each change of geometry all lead to load(), which makes one request
 * per URL as soon as the item is complete and has a size. The answer arrives later, fills m_image
 * and sets the status; paint() draws what m_image holds.
 */
#include "rounded_network_picture.h"

#include "core/tv/engine_services.h"

#include "core/widgets/network_image/network_image_cache.h"
#include "network_image_loader.h"

#include <QPainter>
#include <QBrush>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>

#include <cmath>

namespace tessaro {

RoundedNetworkPicture::RoundedNetworkPicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundedNetworkPicture::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    // Lets load() make a request for the new URL; the old picture is dropped at once and does not
    // stay until the new one arrives.
    m_requested = false;
    m_image = QImage();
    emit urlChanged();
    load();
    update();
}

void RoundedNetworkPicture::setRadius(double radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedNetworkPicture::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void RoundedNetworkPicture::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void RoundedNetworkPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    load();
}

void RoundedNetworkPicture::load()
{
    // A resize after the request does not fetch again; paint() scales the picture it has.
    if (m_requested || !isComponentComplete())
        return;
    NetworkImageCache *cache = engineService<NetworkImageCache>(this);
    // m_requested stays unset here, so the next call checks these conditions afresh.
    if (m_url.isEmpty() || !cache || !NetworkImageCache::isFetchable(m_url)) {
        setStatus(Failed);
        return;
    }
    // There is no size to ask for yet; geometryChange() calls again once there is.
    if (width() <= 0 || height() <= 0)
        return;
    m_requested = true;
    setStatus(Loading);
    // The size is asked for in device pixels, rounded up: a width of 100.5 at ratio 1.5 is 150.75
    // and becomes 151.
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize requested(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    const quint64 generation = ++m_generation;
    QCoro::connect(loadNetworkImage(*cache, m_url, requested), this,
                   [this, generation](LoadedImage loaded) {
                       // An answer is dropped once a later request has taken a higher number.
                       if (generation != m_generation)
                           return;
                       m_image = std::move(loaded.image);
                       setStatus(m_image.isNull() ? Failed : Ready);
                       update();
                   });
}

// Gives the centred part of the picture that fills the target undistorted. The larger ratio wins,
// so neither side falls short: 400 by 200 into 100 by 100 gives ratios 0.25 and 0.5, hence a 200
// by 200 part starting at x 100, y 0.
QRectF RoundedNetworkPicture::coverSource(QSizeF picture, QSizeF target)
{
    // Keeps the divisions below from meeting a zero side.
    if (picture.isEmpty() || target.isEmpty())
        return QRectF(QPointF(0, 0), picture);
    const double scale = std::max(target.width() / picture.width(), target.height() / picture.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    return QRectF(QPointF((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2), shown);
}

void RoundedNetworkPicture::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF target(0, 0, width(), height());
    QPainterPath clip;
    clip.addRoundedRect(target, m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Filling the rounded path with the picture keeps its edge antialiased, which a clip would not.
    const QRectF source = coverSource(m_image.size(), target.size());
    // The call made last applies first: a point is moved by the source's corner, then scaled,
    // which puts that corner at the item's origin.
    QTransform placement;
    placement.scale(target.width() / source.width(), target.height() / source.height());
    placement.translate(-source.x(), -source.y());
    QBrush brush(m_image);
    brush.setTransform(placement);
    painter->fillPath(clip, brush);
}

} // namespace tessaro
