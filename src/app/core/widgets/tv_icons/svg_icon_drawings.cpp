/*
 * Loads each SVG file once and renders it in one colour on request, keeping both the parsed files
 * and the finished pictures. A request looks for the picture first, then for the parsed file, and
 * reads the resource only when both are lacking. One mutex guards the two stores and is held while
 * rendering, so a renderer is not used by two calls of tinted() at once.
 */
#include "svg_icon_drawings.h"

#include <QMutexLocker>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace tessaro {

SvgIconDrawings &SvgIconDrawings::shared()
{
    static SvgIconDrawings drawings;
    return drawings;
}

// Takes no lock itself: callers must hold m_lock, which is not recursive. A file that fails to
// load is stored too, as an invalid drawing, and is not read again.
std::shared_ptr<QSvgRenderer> SvgIconDrawings::parsed(const QString &resource)
{
    auto found = m_drawings.constFind(resource);
    if (found != m_drawings.constEnd())
        return *found;
    auto drawing = std::make_shared<QSvgRenderer>(resource);
    m_drawings.insert(resource, drawing);
    return drawing;
}

std::shared_ptr<const QSvgRenderer> SvgIconDrawings::drawing(const QString &resource)
{
    const QMutexLocker locked(&m_lock);
    return parsed(resource);
}

QImage SvgIconDrawings::tinted(const QString &resource, const QSizeF &size, qreal ratio, const QColor &color)
{
    const QMutexLocker locked(&m_lock);
    // Everything that changes the pixels is in the key, as in ":/assets/x.svg|24x24@2|ffffffff"
    // for opaque white.
    const QString key = resource + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x')
                        + QString::number(size.height()) + QLatin1Char('@') + QString::number(ratio) + QLatin1Char('|')
                        + QString::number(color.rgba(), 16);
    if (const QImage *picture = m_pictures.object(key))
        return *picture;
    const std::shared_ptr<QSvgRenderer> drawing = parsed(resource);
    if (!drawing->isValid() || size.isEmpty())
        return {};

    // A view box of 48 by 24 in a size of 24 by 24 is scaled to 24 by 12 and placed 6 down.
    // Without a view box the drawing fills the whole size.
    QSizeF fitted = drawing->viewBoxF().size();
    if (fitted.isEmpty())
        fitted = size;
    fitted.scale(size, Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
    // Tinted on a picture of its own, so that source-in sees only the icon's pixels.
    QImage picture(QSize(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        // The painter must be gone before the picture is copied and returned, hence the block.
        QPainter tint(&picture);
        tint.setRenderHint(QPainter::Antialiasing);
        drawing->render(&tint, target);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(QRectF(QPointF(0, 0), size), color);
    }
    // The cache owns the copy and may delete it at once if it costs too much, so the local picture
    // is what gets returned.
    m_pictures.insert(key, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
    return picture;
}

} // namespace tessaro
