#include "svg_icon_painter.h"

#include "svg_icon_drawings.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QRectF>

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
    m_resource = asset.isEmpty() ? QString() : resourcePath(asset);
    m_drawing = asset.isEmpty() ? nullptr : SvgIconDrawings::shared().drawing(m_resource);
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
    if (!loaded() || box.isEmpty())
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QImage picture = SvgIconDrawings::shared().tinted(m_resource, box.size(), ratio, m_color);
    if (!picture.isNull())
        painter->drawImage(box, picture);
}

} // namespace tessaro
