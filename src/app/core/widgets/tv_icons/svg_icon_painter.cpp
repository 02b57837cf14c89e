/*
 * Shows a tinted SVG icon as a textured rectangle in the scene graph. The setters, a change of
 * size and a change of pixel ratio only store values and ask for an update; updatePaintNode() then
 * fetches the matching texture and hands it to the node. The node shares ownership of that
 * texture, so it stays alive for as long as some icon still draws it.
 */
#include "svg_icon_painter.h"

#include "svg_icon_textures.h"
#include "svg_icon_drawings.h"

#include <QQuickWindow>
#include <QRectF>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QSizeF>

#include <utility>

namespace tessaro {

namespace {

// A node that keeps the shared texture it draws alive while it draws it.
class SharedIconTextureNode final : public QSGSimpleTextureNode {
public:
    void show(std::shared_ptr<QSGTexture> texture, const QRectF &rect, QSGTexture::Filtering filtering)
    {
        // The base node does not own its texture by default, so the lifetime rests on m_held
        // alone.
        setTexture(texture.get());
        setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
        // Let go of the one before only once the node no longer draws it.
        m_held = std::move(texture);
        setRect(rect);
        setFiltering(filtering);
    }

private:
    std::shared_ptr<QSGTexture> m_held;
};

} // namespace

SvgIconPainter::SvgIconPainter(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents);
}

QString SvgIconPainter::resourcePath(const QString &asset)
{
    // Dropping the first three characters, "qrc", leaves the ":/" form that Qt's file classes
    // read.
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
    // Kept only to answer loaded(); the texture is made from m_resource. Both must be set before
    // the signal, as loaded() is notified by it.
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

void SvgIconPainter::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the same picture, so only a new size asks for another.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void SvgIconPainter::itemChange(ItemChange change, const ItemChangeData &value)
{
    // The ratio decides how many pixels the picture has, so the present texture no longer fits.
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    QQuickItem::itemChange(change, value);
}

QSGNode *SvgIconPainter::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    const QSizeF size(width(), height());
    std::shared_ptr<QSGTexture> texture;
    if (loaded())
        texture = SvgIconTextures::acquire(window(), m_resource, size, window()->effectiveDevicePixelRatio(), m_color);
    // Deleting the node also drops its hold on the texture. Null tells the scene graph that the
    // item has no node now, so the old pointer must not be returned.
    if (!texture) {
        delete old;
        return nullptr;
    }
    // This method returns no other kind of node, which is what makes the cast valid.
    auto *node = static_cast<SharedIconTextureNode *>(old);
    if (!node)
        node = new SharedIconTextureNode;
    // Its picture has whole logical pixels, and so has the rectangle it fills.
    node->show(std::move(texture), QRectF(QPointF(0, 0), QSizeF(size.toSize())),
               smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

} // namespace tessaro
