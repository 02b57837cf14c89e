/*
 * Plays a muted, looping clip while the view is shown and works out the size of its box.
 * Completion and setShown both lead through startAfterFrame to initVideo, a coroutine that creates
 * a controller, stores it in m_controller and awaits each setup step. Hiding or destruction can
 * take that controller away in between, so initVideo compares m_controller with its own copy to
 * learn whether its run still counts. Only then does it set m_ready, on which the picture and its
 * aspect ratio depend.
 */
#include "branded_loading_state.h"

#include "core/debug/failure_trace.h"
#include "core/tv/after_frame.h"
#include "core/tv/engine_services.h"
#include "core/debug/diagnostics_log.h"
#include "platform/platform_registry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>

#include <algorithm>
#include <utility>

namespace tessaro {

using platform::VideoController;

namespace {

QString loaderTag()
{
    return QStringLiteral("loader");
}

// Destroyed from the event loop: the last owner may be finishing inside one of the controller's own
// callbacks.
std::shared_ptr<VideoController> shareController(std::unique_ptr<VideoController> controller)
{
    return std::shared_ptr<VideoController>(controller.release(), [](VideoController *released) {
        // Without an application there is no event loop to queue on, so the controller is deleted
        // at once.
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, [released] { delete released; }, Qt::QueuedConnection);
        else
            delete released;
    });
}

// The controller is taken by value: the coroutine's own share keeps it alive until the release
// ends, even when the caller is gone.
QCoro::Task<void> releaseQuietly(std::shared_ptr<VideoController> controller)
{
    try {
        co_await controller->release();
    } catch (const std::exception &caught) {
        traceFailure(u"loader", u"release video", caught);
        // A controller that cannot even be released plays nothing either.
    }
}

platform::VideoPlayerBackend *installedPlayer(const QObject *context)
{
    const platform::PlatformRegistry *registry = enginePlatform(context);
    return registry ? registry->videoPlayer : nullptr;
}

} // namespace

BrandedLoadingState::BrandedLoadingState(QObject *parent)
    : QObject(parent)
{
}

BrandedLoadingState::~BrandedLoadingState()
{
    if (m_controller)
        releaseQuietly(std::move(m_controller));
}

void BrandedLoadingState::componentComplete()
{
    // Until now setShown only stored its value. As m_shown starts out true, a view that was never
    // told otherwise starts its clip here.
    m_complete = true;
    if (m_shown)
        startAfterFrame();
}

void BrandedLoadingState::startAfterFrame()
{
    // Starting the engine costs the splash's first frame more than the clip is worth before it.
    const auto start = [self = QPointer(this)] {
        // The view may be gone or hidden by the time this runs. Hiding and showing again can also
        // leave two starts waiting; the second finds a controller and does nothing.
        if (self && self->m_shown && !self->m_controller)
            self->initVideo();
    };
    if (auto *view = qobject_cast<QQuickItem *>(parent()))
        afterNextFrameShown(view, start);
    else
        start();
}

void BrandedLoadingState::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (!m_complete)
        return;
    if (shown) {
        startAfterFrame();
    } else if (m_controller) {
        // The member is emptied before the release begins, so an initVideo still waiting on this
        // controller sees that it has lost it.
        releaseQuietly(std::exchange(m_controller, nullptr));
        dropController();
    }
}

void BrandedLoadingState::setSpaceWidth(qreal width)
{
    if (width == m_spaceWidth)
        return;
    m_spaceWidth = width;
    emit layoutChanged();
}

void BrandedLoadingState::setWindowWidth(qreal width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    emit layoutChanged();
}

qreal BrandedLoadingState::videoWidth() const
{
    const qreal available = m_spaceWidth > 0 ? m_spaceWidth : m_windowWidth;
    // With no space given and a window of 1280, 1232 is cut to 300; a space of 200 gives 152, and
    // one of 40 gives 0 rather than a negative width.
    return std::clamp(available - kSideAllowance, 0.0, kVideoWidthLimit);
}

qreal BrandedLoadingState::videoHeight() const
{
    return videoWidth() / aspectRatio();
}

qreal BrandedLoadingState::aspectRatio() const
{
    if (m_ready && m_controller) {
        const QSize size = m_controller->size();
        // A size with a zero side would give a ratio of 0 or a division by zero, so the fallback
        // serves instead.
        if (size.width() > 0 && size.height() > 0)
            return qreal(size.width()) / size.height();
    }
    return kFallbackAspectRatio;
}

bool BrandedLoadingState::ready() const
{
    return m_ready && m_controller && m_controller->isInitialized();
}

QObject *BrandedLoadingState::videoSource() const
{
    return ready() ? m_controller->videoSource() : nullptr;
}

QCoro::Task<void> BrandedLoadingState::initVideo()
{
    platform::VideoPlayerBackend *player = installedPlayer(this);
    if (!player) {
        DiagnosticsLog::log(loaderTag(), QStringLiteral("video failed: no video player is installed"));
        co_return;
    }
    const std::shared_ptr<VideoController> controller =
        shareController(player->createForAsset(QString::fromLatin1(kAsset)));
    // Stored before the first await, so that hiding or destruction during setup can release it and
    // another start sees it is taken.
    m_controller = controller;
    const QPointer<BrandedLoadingState> self(this);
    // A catch block may not contain co_await, so the message is carried out and the release
    // happens below.
    QString failure;
    try {
        co_await controller->initialize();
        co_await controller->setLooping(true);
        co_await controller->setVolume(0);
        co_await controller->play();
        // Hidden or removed meanwhile: whoever let it go released it.
        if (!self || self->m_controller != controller)
            co_return;
        const QSize size = controller->size();
        DiagnosticsLog::log(loaderTag(), QStringLiteral("video ready %1x%2").arg(size.width()).arg(size.height()));
        // Set before the signals, because bindings read ready and videoSource again as soon as
        // they fire.
        m_ready = true;
        emit videoChanged();
        emit layoutChanged();
        co_return;
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    DiagnosticsLog::log(loaderTag(), QStringLiteral("video failed: ") + DiagnosticsLog::clip(failure, 200));
    co_await releaseQuietly(controller);
    // Removal released it already; a later controller is not this one's business.
    if (self && self->m_controller == controller)
        self->dropController();
}

void BrandedLoadingState::dropController()
{
    // Both fields are cleared before the signals, so videoSource already reads null when bindings
    // ask again.
    m_controller.reset();
    m_ready = false;
    emit videoChanged();
    emit layoutChanged();
}

} // namespace tessaro
