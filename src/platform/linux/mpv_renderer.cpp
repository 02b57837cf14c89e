#include "platform/linux/mpv_renderer.h"

#include "platform/linux/mpv_video_item.h"
#include "platform/linux/shader_compiler_warm_up.h"

#include <QCoreApplication>
#include <QEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>

namespace tessaro::platform {

MpvRenderer::~MpvRenderer()
{
    letGo();
}

QOpenGLFramebufferObject *MpvRenderer::createFramebufferObject(const QSize &size)
{
    return new QOpenGLFramebufferObject(size);
}

void MpvRenderer::synchronize(QQuickFramebufferObject *item)
{
    auto *video = static_cast<MpvVideoItem *>(item);
    if (!m_item)
        m_item = video;
    const SharedMpvHandle wanted = video->engineToDraw();
    if (wanted == m_engine)
        return;
    letGo();
    // A failed attempt (the engine already draws elsewhere) is tried again at the next update.
    if (wanted && bind(wanted)) {
        const MpvHandle *engine = wanted.get();
        QMetaObject::invokeMethod(video, [video, engine] { video->renderContextReady(engine); }, Qt::QueuedConnection);
    }
}

bool MpvRenderer::bind(const SharedMpvHandle &engine)
{
    if (!QOpenGLContext::currentContext())
        return false;
    mpv_opengl_init_params openGl{&MpvRenderer::procAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &openGl},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (engine->api().renderContextCreate(&m_context, engine->get(), params) < 0) {
        m_context = nullptr;
        return false;
    }
    m_engine = engine;
    // The callback runs once at once, before any picture: that update is not hurried.
    m_awaitingPicture = false;
    engine->api().renderContextSetUpdateCallback(m_context, &MpvRenderer::onUpdate, this);
    m_awaitingPicture = true;
    return true;
}

void MpvRenderer::letGo()
{
    if (m_context) {
        // No update callback runs once this returns.
        m_engine->api().renderContextFree(m_context);
        m_context = nullptr;
    }
    if (!m_engine)
        return;
    // Destroying the engine calls into it, which the render thread must not do.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [engine = std::move(m_engine)] {}, Qt::QueuedConnection);
}

void MpvRenderer::render()
{
    QOpenGLFramebufferObject *target = framebufferObject();
    if (!m_context) {
        QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
        gl->glClearColor(0, 0, 0, 0);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // Before the engine has a picture to draw, while it still opens the file.
    warmUpShaderCompilerOnce();
    mpv_opengl_fbo fbo{static_cast<int>(target->handle()), target->width(), target->height(), 0};
    // The framebuffer object already has the scene graph's orientation; flipping here (or mirroring
    // the item) shows the picture upside down.
    int flipY = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (m_awaitingPicture && (m_engine->api().renderContextUpdate(m_context) & MPV_RENDER_UPDATE_FRAME))
        m_awaitingPicture = false;
    m_engine->api().renderContextRender(m_context, params);
    // The engine leaves its own OpenGL state behind; the scene graph expects its own.
    QQuickOpenGLUtils::resetOpenGLState();
}

void MpvRenderer::onUpdate(void *self)
{
    // On an engine thread. Copying the guard is safe here; the item is only touched on the GUI
    // thread, where it cannot go away while the call runs.
    const auto &renderer = *static_cast<MpvRenderer *>(self);
    const QPointer<QQuickItem> item = renderer.m_item;
    const bool firstPicture = renderer.m_awaitingPicture;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [item, firstPicture] {
        if (!item)
            return;
        item->update();
        // A window gathers updates for a few milliseconds before it draws; the first picture of a
        // video is not kept waiting.
        if (QQuickWindow *window = item->window(); firstPicture && window) {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &request);
        }
    }, Qt::QueuedConnection);
}

void *MpvRenderer::procAddress(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(name)) : nullptr;
}

} // namespace tessaro::platform
