/*
 * Plays one local file through an MpvCore and reports its state as Qt properties. Property changes
 * reach the apply methods through the observed table; the core's other events reach handleEvent().
 * initialize() waits on a reply id that this class opens and settles itself: the first picture
 * size with two positive sides completes it, while a refused load, an end with an error or a file
 * without a picture fails it. m_loadingId is non-zero while that wait lasts, and decides whether a
 * playback error fails initialize() or goes out as failed().
 */
#include "platform/linux/mpv_controller.h"

#include "platform/linux/mpv_options.h"
#include "platform/linux/mpv_property_values.h"

#include <QCoroFuture>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace tessaro::platform {

namespace {

using namespace mpv_values;

const QString kVideoReleased = QStringLiteral("the video was released");

} // namespace

// A relative path is resolved against the working directory here, so a later change of directory
// does not move the file.
MpvController::MpvController(const MpvApi &api, const QString &filePath, QObject *parent)
    : MpvVideoSource(parent)
    , m_filePath(QFileInfo(filePath).absoluteFilePath())
    , m_core(*this, api, kVideoReleased, [this](const mpv_event &event) { handleEvent(event); })
{
}

// No signals from here: a listener would be called by an object already half destroyed.
MpvController::~MpvController()
{
    releaseNow(false);
}

std::span<const MpvController::ObservedProperty> MpvController::observedProperties()
{
    // The index of a row is the id its changes arrive with. The display size already has the
    // picture's aspect applied.
    static const ObservedProperty table[] = {
        {"dwidth", MPV_FORMAT_INT64, &MpvController::applyWidth},
        {"dheight", MPV_FORMAT_INT64, &MpvController::applyHeight},
        {"duration", MPV_FORMAT_DOUBLE, &MpvController::applyDuration},
        {"time-pos", MPV_FORMAT_DOUBLE, &MpvController::applyPosition},
        {"pause", MPV_FORMAT_FLAG, &MpvController::applyPaused},
        {"eof-reached", MPV_FORMAT_FLAG, &MpvController::applyEndReached},
    };
    return table;
}

QCoro::Task<void> MpvController::initialize()
{
    const QFuture<void> loaded = start();
    co_await loaded;
}

// openReply() raises VideoError without a running instance, so the core starts first, and
// m_loadingId must be set before the load so that a refusal can settle it. A refused load fails
// the returned future instead of throwing.
QFuture<void> MpvController::start()
{
    m_core.start(applyStartOptions, observedProperties(), *this);
    auto [id, loaded] = m_core.openReply();
    m_loadingId = id;
    const MpvHandle &handle = *m_core.handle();
    const QByteArray file = m_filePath.toUtf8();
    const char *load[] = {"loadfile", file.constData(), nullptr};
    if (const int status = handle.api().command(handle.get(), load); status < 0)
        settleLoading(handle.errorText(QStringLiteral("cannot open the video"), status));
    return loaded;
}

void MpvController::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_FILE_LOADED:
        checkPicture();
        break;
    case MPV_EVENT_END_FILE:
        endFile(*static_cast<const mpv_event_end_file *>(event.data));
        break;
    default:
        break;
    }
}

// A file without a picture gives no size, so updateSize() would leave initialize() waiting; it is
// failed here instead.
void MpvController::checkPicture()
{
    const QString track = m_core.propertyText("vid");
    if (track.isEmpty() || track == QLatin1String("no"))
        settleLoading(QStringLiteral("cannot play the video: the file has no picture"));
}

void MpvController::endFile(const mpv_event_end_file &end)
{
    if (end.reason != MPV_END_FILE_REASON_ERROR)
        return;
    const QString text = m_core.errorText(QStringLiteral("cannot play the video"), end.error);
    if (m_loadingId)
        settleLoading(text);
    else
        emit failed(text);
}

// The id is taken and zeroed first, so a further size change or a late error does not settle the
// same wait twice. On success the state and its signal come before the future completes.
void MpvController::settleLoading(const QString &error)
{
    const std::uint64_t id = std::exchange(m_loadingId, 0);
    if (error.isEmpty()) {
        m_initialized = true;
        emit initializedChanged(true);
    }
    m_core.settle(id, error);
}

void MpvController::applyWidth(const mpv_event_property &property)
{
    m_pictureWidth = int64Value(property);
    updateSize();
}

void MpvController::applyHeight(const mpv_event_property &property)
{
    m_pictureHeight = int64Value(property);
    updateSize();
}

// Width and height arrive as separate changes. With 1920 in and the height still 0, QSize(1920, 0)
// is empty and nothing happens; once 1080 arrives, sizeChanged goes out and only then does
// initialize() complete, so size() is valid for whoever waited.
void MpvController::updateSize()
{
    const QSize size(static_cast<int>(m_pictureWidth), static_cast<int>(m_pictureHeight));
    if (size.isEmpty())
        return;
    if (size != m_size) {
        m_size = size;
        emit sizeChanged(size);
    }
    if (m_loadingId)
        settleLoading({});
}

void MpvController::applyDuration(const mpv_event_property &property)
{
    if (const double value = doubleValue(property); value != m_duration)
        emit durationChanged(m_duration = value);
}

void MpvController::applyPosition(const mpv_event_property &property)
{
    if (const double value = doubleValue(property); value != m_position)
        emit positionChanged(m_position = value);
}

void MpvController::applyPaused(const mpv_event_property &property)
{
    // m_paused starts as true, so a first report of a paused engine emits nothing.
    if (const bool value = flagValue(property); value != m_paused)
        emit pausedChanged(m_paused = value);
}

void MpvController::applyEndReached(const mpv_event_property &property)
{
    if (const bool value = flagValue(property); value != m_endReached)
        emit endReachedChanged(m_endReached = value);
}

QCoro::Task<void> MpvController::setEngineProperty(QByteArray name, QByteArray value)
{
    co_await m_core.send(mpvSetText(std::move(name), std::move(value)));
}

QCoro::Task<void> MpvController::command(QStringList arguments)
{
    co_await m_core.send(mpvCommand(arguments));
}

QCoro::Task<void> MpvController::setLooping(bool looping)
{
    return setEngineProperty(QByteArrayLiteral("loop-file"), looping ? QByteArrayLiteral("inf") : QByteArrayLiteral("no"));
}

// Out-of-range volumes are clamped: 0.255 is sent as "25.5" and 1.5 as "100.0".
QCoro::Task<void> MpvController::setVolume(double volume)
{
    // The engine's volume runs from 0 to 100.
    return setEngineProperty(QByteArrayLiteral("volume"), QByteArray::number(std::clamp(volume, 0.0, 1.0) * 100.0, 'f', 1));
}

QCoro::Task<void> MpvController::play()
{
    co_await m_core.send(mpvSetPaused(false));
}

QCoro::Task<void> MpvController::pause()
{
    co_await m_core.send(mpvSetPaused(true));
}

QCoro::Task<void> MpvController::seek(double seconds)
{
    co_await m_core.send(mpvSeekTo(seconds));
}

void MpvController::attachVideoOutput()
{
    if (const QString error = m_core.attachOutput(); !error.isEmpty())
        emit failed(error);
}

void MpvController::detachVideoOutput()
{
    m_core.detachOutput();
}

QCoro::Task<void> MpvController::release()
{
    releaseNow(true);
    co_return;
}

// m_loadingId is zeroed before the core fails its pending replies, the wait of initialize() among
// them. MpvCore::release() answers false when no instance is left, so a second call emits nothing.
void MpvController::releaseNow(bool notify)
{
    const bool wasInitialized = std::exchange(m_initialized, false);
    m_loadingId = 0;
    if (!m_core.release() || !notify)
        return;
    if (wasInitialized)
        emit initializedChanged(false);
    emit released();
}

} // namespace tessaro::platform
