#include "after_frame.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace tessaro {

namespace {

using FrameSignal = void (QQuickWindow::*)();

void onFrameOf(QQuickWindow *window, FrameSignal frame, QQuickItem *item, std::function<void()> action)
{
    // The item as the receiver puts the action on the UI thread (frameSwapped comes from the render
    // thread) and drops it with the item.
    QObject::connect(window, frame, item, std::move(action), Qt::SingleShotConnection);
    window->update();
}

void afterFrame(QQuickItem *item, FrameSignal frame, std::function<void()> action)
{
    if (!item)
        return;
    if (QQuickWindow *window = item->window()) {
        onFrameOf(window, frame, item, std::move(action));
        return;
    }
    QObject::connect(
        item, &QQuickItem::windowChanged, item,
        [item, frame, action = std::move(action)](QQuickWindow *window) {
            if (window)
                onFrameOf(window, frame, item, action);
        },
        Qt::SingleShotConnection);
}

} // namespace

void afterNextFrame(QQuickItem *item, std::function<void()> action)
{
    // afterAnimating comes on the UI thread with every render loop, after the items were polished.
    afterFrame(item, &QQuickWindow::afterAnimating, std::move(action));
}

void afterNextFrameShown(QQuickItem *item, std::function<void()> action)
{
    afterFrame(item, &QQuickWindow::frameSwapped, std::move(action));
}

} // namespace tessaro
