/*
 * Hands out one shared texture for each distinct icon picture in a window. acquire() looks in a
 * process-wide table, and on a miss renders the picture, uploads it and enters it. The table holds
 * weak references only, so the nodes decide how long a texture lives, and the last one to let go
 * triggers the deleter, which also clears the entry. The table's mutex is needed because windows
 * may have render threads of their own.
 */
#include "svg_icon_textures.h"

#include "svg_icon_drawings.h"

#include <QHash>
#include <QHashFunctions>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>

#include <memory>

namespace tessaro {

namespace {

// The window is part of the key because a texture belongs to the graphics context of the window
// that made it. Sizes are compared exactly, so 24 and 24.5 are two entries.
struct IconTextureKey {
    const QQuickWindow *window = nullptr;
    QString resource;
    qreal width = 0;
    qreal height = 0;
    qreal ratio = 1;
    QRgb color = 0;

    bool operator==(const IconTextureKey &) const = default;
};

size_t qHash(const IconTextureKey &key, size_t start = 0)
{
    return qHashMulti(start, key.window, key.resource, key.width, key.height, key.ratio, key.color);
}

struct IconTextureTable {
    QMutex lock;
    QHash<IconTextureKey, std::weak_ptr<QSGTexture>> textures;
};

// Never destroyed: a texture may outlive the static objects when a window is left at exit.
IconTextureTable &iconTextureTable()
{
    static auto *table = new IconTextureTable;
    return *table;
}

// The picture as an item of `size` shows it: on a canvas of whole logical pixels, the tinted picture
// of the exact size drawn onto it unsmoothed, as onto a painted item's canvas.
QImage iconCanvasPicture(const QString &resource, const QSizeF &size, qreal ratio, const QColor &color)
{
    QImage picture = SvgIconDrawings::shared().tinted(resource, size, ratio, color);
    const QSize whole = size.toSize();
    // At ratio 2, a size of 24.5 squared rounds to 25 logical pixels and so to a canvas of 50,
    // while the tinted picture has 49 pixels a side. It is then drawn over 24.5 of the canvas's 25
    // units.
    const QSize pixels = whole * ratio;
    if (picture.isNull() || (picture.size() == pixels && QSizeF(whole) == size))
        return picture;
    QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.scale(qreal(pixels.width()) / whole.width(), qreal(pixels.height()) / whole.height());
    painter.drawImage(QRectF(QPointF(0, 0), size), picture);
    painter.end();
    // Set only after painting: a painter on an image that already has a ratio scales by it, and
    // the scale above would then count twice.
    canvas.setDevicePixelRatio(ratio);
    return canvas;
}

} // namespace

std::shared_ptr<QSGTexture> SvgIconTextures::acquire(QQuickWindow *window, const QString &resource,
                                                     const QSizeF &size, qreal ratio, const QColor &color)
{
    // The check on the rounded size also keeps iconCanvasPicture() from dividing by a zero width
    // or height.
    if (!window || resource.isEmpty() || size.toSize().isEmpty())
        return {};
    IconTextureTable &table = iconTextureTable();
    const IconTextureKey key{window, resource, size.width(), size.height(), ratio, color.rgba()};
    {
        // The lock covers just the lookup, so rendering and upload do not hold up other windows.
        // It must be released before the end of the function locks the same mutex again.
        const QMutexLocker locked(&table.lock);
        if (std::shared_ptr<QSGTexture> held = table.textures.value(key).lock())
            return held;
    }
    const QImage picture = iconCanvasPicture(resource, size, ratio, color);
    if (picture.isNull())
        return {};
    QSGTexture *texture = window->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas);
    if (!texture)
        return {};
    std::shared_ptr<QSGTexture> shared(texture, [key](QSGTexture *unused) {
        IconTextureTable &table = iconTextureTable();
        {
            const QMutexLocker locked(&table.lock);
            const auto found = table.textures.constFind(key);
            // The entry has expired by the time the deleter runs, unless acquire() has meanwhile
            // put a new texture under the same key. That live entry must stay, so only an expired
            // one is erased.
            if (found != table.textures.constEnd() && found->expired())
                table.textures.erase(found);
        }
        delete unused;
    });
    const QMutexLocker locked(&table.lock);
    table.textures.insert(key, shared);
    return shared;
}

int SvgIconTextures::held(const QQuickWindow *window)
{
    IconTextureTable &table = iconTextureTable();
    const QMutexLocker locked(&table.lock);
    int count = 0;
    // An entry may already have expired while its deleter still waits for the lock, so such
    // entries are not counted.
    for (auto entry = table.textures.constBegin(); entry != table.textures.constEnd(); ++entry)
        count += entry.key().window == window && !entry.value().expired();
    return count;
}

} // namespace tessaro
