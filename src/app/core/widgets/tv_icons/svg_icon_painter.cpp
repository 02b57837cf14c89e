#include "svg_icon_painter.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace tessaro {

SvgIconPainter::SvgIconPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setFillColor(Qt::transparent);
}

QString SvgIconPainter::resourcePath(const QString &asset)
{
    if (asset.startsWith(QLatin1String("qrc:/")))
        return asset.mid(3);
    if (asset.startsWith(QLatin1String(":/")))
        return asset;
    return QStringLiteral(":/") + asset;
}

void SvgIconPainter::setAsset(const QString &asset)
{
    if (m_asset == asset)
        return;
    m_asset = asset;
    if (asset.isEmpty())
        m_renderer.load(QByteArray());
    else
        m_renderer.load(resourcePath(asset));
    emit assetChanged();
    update();
}

void SvgIconPainter::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void SvgIconPainter::paint(QPainter *painter)
{
    const QRectF box = boundingRect();
    if (!m_renderer.isValid() || box.isEmpty())
        return;
    QSizeF drawing = m_renderer.viewBoxF().size();
    if (drawing.isEmpty())
        drawing = box.size();
    drawing.scale(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center() - QPointF(drawing.width() / 2, drawing.height() / 2), drawing);

    // Tinted on a picture of its own, so that source-in sees only the icon's pixels.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    QImage image(QSize(std::ceil(box.width() * ratio), std::ceil(box.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter tint(&image);
        tint.setRenderHint(QPainter::Antialiasing);
        m_renderer.render(&tint, target);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(box, m_color);
    }
    painter->drawImage(box, image);
}

} // namespace tessaro
