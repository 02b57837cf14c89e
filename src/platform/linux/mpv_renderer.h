#pragma once

#include "platform/linux/mpv_handle.h"

#include <QPointer>
#include <QQuickFramebufferObject>

#include <atomic>

namespace tessaro::platform {

// The scene graph's side of the video item, on the render thread. Holds the render context of the
// engine the item shows: made with the scene graph's OpenGL context current, freed before the
// renderer lets go of the engine, and the engine itself is let go on the GUI thread.
class MpvRenderer final : public QQuickFramebufferObject::Renderer {
public:
    MpvRenderer() = default;
    ~MpvRenderer() override;
    MpvRenderer(const MpvRenderer &) = delete;
    MpvRenderer &operator=(const MpvRenderer &) = delete;

protected:
    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override;
    void synchronize(QQuickFramebufferObject *item) override;
    void render() override;

private:
    static void onUpdate(void *self);
    static void *procAddress(void *context, const char *name);

    bool bind(const SharedMpvHandle &engine);
    void letGo();

    // Set once, before the first render context; read by the engine's update callback.
    QPointer<QQuickItem> m_item;
    SharedMpvHandle m_engine;
    mpv_render_context *m_context = nullptr;
    // From the binding of an engine to its first picture drawn; read by the engine's update callback.
    std::atomic<bool> m_awaitingPicture = false;
};

} // namespace tessaro::platform
