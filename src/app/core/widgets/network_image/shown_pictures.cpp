#include "shown_pictures.h"

#include "core/tv/after_frame.h"
#include "rounded_network_picture.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace tessaro {

namespace {

// Loading, or come and still fading in.
bool stillComing(const RoundedNetworkPicture *picture)
{
    return picture->status() == RoundedNetworkPicture::Loading
        || (picture->status() == RoundedNetworkPicture::Ready && picture->opacity() < 1);
}

// Still coming, shown and in the window; isVisible() holds the ancestors' visibility too.
bool stillOnScreen(const RoundedNetworkPicture *picture, const QQuickWindow *window, const QRectF &screen)
{
    return picture->window() == window && picture->isVisible() && stillComing(picture)
        && picture->mapRectToScene(picture->boundingRect()).intersects(screen);
}

// The pictures under `from` that lie in the window and are still coming.
void collectLoading(QQuickItem *from, const QRectF &screen, QList<RoundedNetworkPicture *> &found)
{
    if (!from->isVisible())
        return;
    if (auto *picture = qobject_cast<RoundedNetworkPicture *>(from)) {
        if (stillComing(picture) && picture->mapRectToScene(picture->boundingRect()).intersects(screen))
            found.append(picture);
    }
    for (QQuickItem *child : from->childItems())
        collectLoading(child, screen, found);
}

// Lives under the root until it has run its action or given up waiting.
class ShownPicturesWait : public QObject {
public:
    ShownPicturesWait(QQuickItem *root, std::function<void()> action, int patienceMs)
        : QObject(root)
        , m_root(root)
        , m_action(std::move(action))
    {
        m_patience.setSingleShot(true);
        connect(&m_patience, &QTimer::timeout, this, &ShownPicturesWait::finish);
        m_patience.start(patienceMs);
        afterNextFrameShown(root, [self = QPointer(this)] {
            if (self)
                self->check();
        });
    }

private:
    void check()
    {
        disconnect(m_status);
        disconnect(m_fade);
        disconnect(m_gone);
        QQuickWindow *window = m_root->window();
        const QRectF screen = window ? QRectF(0, 0, window->width(), window->height()) : QRectF();
        // The pictures the last walk found are looked at first: walking the whole tree for each picture
        // that comes would cost the UI thread a walk per picture. Only a walk decides that none is left.
        while (!m_coming.isEmpty() && !(m_coming.first() && stillOnScreen(m_coming.first(), window, screen)))
            m_coming.removeFirst();
        if (m_coming.isEmpty() && window) {
            QList<RoundedNetworkPicture *> loading;
            collectLoading(m_root, screen, loading);
            for (RoundedNetworkPicture *picture : loading)
                m_coming.append(picture);
        }
        if (m_coming.isEmpty()) {
            // The first swap from now may still be of a frame made before the pictures came (the render
            // thread draws one frame behind); the second is of one made after.
            afterNextFrameShown(m_root, [self = QPointer(this)] {
                if (self)
                    afterNextFrameShown(self->m_root, [self] {
                        if (self)
                            self->lastLook();
                    });
            });
            return;
        }
        // One picture at a time: each check looks at the window afresh, as it may have scrolled. Queued,
        // so a picture on its way out is out of the tree by then.
        RoundedNetworkPicture *next = m_coming.first();
        m_status = connect(next, &RoundedNetworkPicture::statusChanged, this, &ShownPicturesWait::check,
                           Qt::QueuedConnection);
        m_fade = connect(next, &QQuickItem::opacityChanged, this, &ShownPicturesWait::check, Qt::QueuedConnection);
        m_gone = connect(next, &QObject::destroyed, this, &ShownPicturesWait::check, Qt::QueuedConnection);
    }

    // A view filled just after the wait began (a page whose rows its next frame made) has its
    // pictures only in the frames since the first look: the work waits for those too.
    void lastLook()
    {
        QQuickWindow *window = m_root->window();
        QList<RoundedNetworkPicture *> loading;
        if (window)
            collectLoading(m_root, QRectF(0, 0, window->width(), window->height()), loading);
        if (loading.isEmpty()) {
            finish();
            return;
        }
        for (RoundedNetworkPicture *picture : loading)
            m_coming.append(picture);
        check();
    }

    void finish()
    {
        if (m_done)
            return;
        m_done = true;
        std::function<void()> action = std::move(m_action);
        deleteLater();
        action();
    }

    QQuickItem *m_root;
    std::function<void()> m_action;
    QTimer m_patience;
    QMetaObject::Connection m_status;
    QMetaObject::Connection m_fade;
    QMetaObject::Connection m_gone;
    // Found still coming by the last walk, in its order.
    QList<QPointer<RoundedNetworkPicture>> m_coming;
    bool m_done = false;
};

} // namespace

void afterShownPictures(QQuickItem *root, std::function<void()> action, int patienceMs)
{
    if (root)
        new ShownPicturesWait(root, std::move(action), patienceMs);
}

} // namespace tessaro
