#include "platform/linux/mpv_video_item.h"

#include "platform/linux/mpv_video_source.h"
#include "platform/linux/mpv_renderer.h"

namespace tessaro::platform {

MpvVideoItem::MpvVideoItem(QQuickItem *parent)
    : QQuickFramebufferObject(parent)
{
}

MpvVideoItem::~MpvVideoItem()
{
    // The renderer frees its render context later, on the render thread.
    detach();
}

QObject *MpvVideoItem::source() const
{
    return m_controller;
}

void MpvVideoItem::setSource(QObject *source)
{
    auto *controller = qobject_cast<MpvVideoSource *>(source);
    if (controller == m_controller)
        return;
    forgetController();
    m_controller = controller;
    if (controller) {
        // After release, or when the controller goes, the renderer lets go of the engine. Either
        // way the controller has already stopped drawing into the render context.
        const auto letGo = [this] {
            m_attached = false;
            update();
        };
        connect(controller, &MpvVideoSource::released, this, letGo);
        connect(controller, &QObject::destroyed, this, letGo);
    }
    emit sourceChanged();
    update();
}

void MpvVideoItem::forgetController()
{
    detach();
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = nullptr;
}

QQuickFramebufferObject::Renderer *MpvVideoItem::createRenderer() const
{
    return new MpvRenderer;
}

SharedMpvHandle MpvVideoItem::engineToDraw() const
{
    return m_controller ? m_controller->handle() : SharedMpvHandle();
}

void MpvVideoItem::renderContextReady(const MpvHandle *engine)
{
    if (!m_controller || m_controller->handle().get() != engine)
        return;
    m_controller->attachVideoOutput();
    m_attached = true;
}

void MpvVideoItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Leaving the window takes the renderer and its render context with it.
    if (change == ItemSceneChange && !value.window)
        detach();
    QQuickFramebufferObject::itemChange(change, value);
}

void MpvVideoItem::detach()
{
    if (m_attached && m_controller)
        m_controller->detachVideoOutput();
    m_attached = false;
}

} // namespace tessaro::platform
