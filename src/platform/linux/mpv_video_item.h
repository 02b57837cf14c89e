#pragma once

#include "platform/linux/mpv_handle.h"

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQml/qqmlregistration.h>

namespace tessaro::platform {

class MpvVideoSource;

// Draws a video controller's pictures, upright and stretched to the item's size: keeping the aspect
// ratio is the view's business. Its source is what VideoController::videoSource() answers; anything
// else, or none, draws nothing.
class MpvVideoItem : public QQuickFramebufferObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoItem)
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit MpvVideoItem(QQuickItem *parent = nullptr);
    ~MpvVideoItem() override;

    [[nodiscard]] QObject *source() const;
    void setSource(QObject *source);

    [[nodiscard]] Renderer *createRenderer() const override;

    // For the renderer, on the render thread while the GUI thread waits: the engine to draw, or null.
    [[nodiscard]] SharedMpvHandle engineToDraw() const;
    // Queued by the renderer to the GUI thread: it made a render context for this engine.
    void renderContextReady(const MpvHandle *engine);

signals:
    void sourceChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void forgetController();
    void detach();

    QPointer<MpvVideoSource> m_controller;
    // The controller draws into this item's render context.
    bool m_attached = false;
};

} // namespace tessaro::platform
