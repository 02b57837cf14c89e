#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

#include <memory>

class QQuickWindow;
class QSGTexture;

namespace tessaro {

// The tinted icon pictures of one window as textures, one for each drawing, size, colour and ratio in
// use: a list of a thousand cards then holds a handful, and as they may lie in the window's atlas the
// renderer draws many icons in one batch. Called on the window's render thread. A texture lives while
// a node holds it; the scene graph deletes every node before it releases the window's graphics.
class SvgIconTextures {
public:
    // The texture of the drawing fitted and centred in `size` at `ratio`, tinted `color`, on a
    // picture of `size` rounded to whole logical pixels; null when the drawing does not load or the
    // size rounds to nothing.
    [[nodiscard]] static std::shared_ptr<QSGTexture> acquire(QQuickWindow *window, const QString &resource,
                                                             const QSizeF &size, qreal ratio, const QColor &color);
    // How many textures the window holds.
    [[nodiscard]] static int held(const QQuickWindow *window);
};

} // namespace tessaro
