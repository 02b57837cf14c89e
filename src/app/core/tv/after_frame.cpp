#include "after_frame.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace tessaro {

namespace {

void onFrameOf(QQuickWindow *window, QQuickItem *item, std::function<void()> action)
{
    // afterAnimating comes on the UI thread with every render loop, after the items were polished.
    QObject::connect(window, &QQuickWindow::afterAnimating, item, std::move(action), Qt::SingleShotConnection);
    window->update();
}

} // namespace

void afterNextFrame(QQuickItem *item, std::function<void()> action)
{
    if (!item)
        return;
    if (QQuickWindow *window = item->window()) {
        onFrameOf(window, item, std::move(action));
        return;
    }
    QObject::connect(
        item, &QQuickItem::windowChanged, item,
        [item, action = std::move(action)](QQuickWindow *window) {
            if (window)
                onFrameOf(window, item, action);
        },
        Qt::SingleShotConnection);
}

} // namespace tessaro
