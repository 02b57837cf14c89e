#include "platform/linux/mpv_controller.h"

#include "platform/linux/mpv_options.h"
#include "platform/linux/mpv_property_values.h"
#include "platform/linux/mpv_unload.h"

#include <QCoroFuture>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace tessaro::platform {

namespace {

using namespace mpv_values;

const QString kVideoReleased = QStringLiteral("the video was released");

} // namespace

MpvController::MpvController(const MpvApi &api, const QString &filePath, QObject *parent)
    : MpvVideoSource(parent)
    , m_api(api)
    , m_filePath(QFileInfo(filePath).absoluteFilePath())
{
}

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

QFuture<void> MpvController::start()
{
    if (m_released)
        throw VideoError(kVideoReleased.toStdString());
    if (m_handle)
        throw VideoError("the video is already initialised");
    auto handle = std::make_shared<MpvHandle>(m_api);
    const MpvApi &mpv = handle->api();
    if (const QString refused = applyStartOptions(*handle); !refused.isEmpty())
        throw VideoError(refused.toStdString());
    if (const int status = mpv.initialize(handle->get()); status < 0)
        throw VideoError(handle->errorText(QStringLiteral("the media engine did not start"), status).toStdString());
    const auto observed = observedProperties();
    for (std::size_t index = 0; index < observed.size(); ++index)
        mpv.observeProperty(handle->get(), index, observed[index].name, observed[index].format);

    m_handle = std::move(handle);
    m_pump.attach();
    auto [id, loaded] = m_replies.open();
    m_loadingId = id;
    const QByteArray file = m_filePath.toUtf8();
    const char *load[] = {"loadfile", file.constData(), nullptr};
    if (const int status = mpv.command(m_handle->get(), load); status < 0)
        settleLoading(m_handle->errorText(QStringLiteral("cannot open the video"), status));
    return loaded;
}

void MpvController::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto observed = observedProperties();
        if (event.reply_userdata < observed.size())
            (this->*observed[event.reply_userdata].apply)(*static_cast<const mpv_event_property *>(event.data));
        break;
    }
    case MPV_EVENT_SET_PROPERTY_REPLY:
    case MPV_EVENT_COMMAND_REPLY:
        m_replies.settle(event.reply_userdata,
                         event.error < 0 ? m_handle->errorText(QStringLiteral("the media engine refused the request"), event.error) : QString());
        break;
    case MPV_EVENT_START_FILE:
        m_fileOpen = true;
        break;
    case MPV_EVENT_FILE_LOADED:
        checkPicture();
        break;
    case MPV_EVENT_END_FILE:
        m_fileOpen = false;
        endFile(*static_cast<const mpv_event_end_file *>(event.data));
        break;
    default:
        break;
    }
}

void MpvController::checkPicture()
{
    char *track = m_handle->api().getPropertyString(m_handle->get(), "vid");
    const bool hasPicture = track && qstrcmp(track, "no") != 0;
    m_handle->api().free(track);
    if (!hasPicture)
        settleLoading(QStringLiteral("cannot play the video: the file has no picture"));
}

void MpvController::endFile(const mpv_event_end_file &end)
{
    if (end.reason != MPV_END_FILE_REASON_ERROR)
        return;
    const QString text = m_handle->errorText(QStringLiteral("cannot play the video"), end.error);
    if (m_loadingId)
        settleLoading(text);
    else
        emit failed(text);
}

void MpvController::settleLoading(const QString &error)
{
    const std::uint64_t id = std::exchange(m_loadingId, 0);
    if (error.isEmpty()) {
        m_initialized = true;
        emit initializedChanged(true);
    }
    m_replies.settle(id, error);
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
    if (const bool value = flagValue(property); value != m_paused)
        emit pausedChanged(m_paused = value);
}

void MpvController::applyEndReached(const mpv_event_property &property)
{
    if (const bool value = flagValue(property); value != m_endReached)
        emit endReachedChanged(m_endReached = value);
}

QFuture<void> MpvController::send(const Request &request)
{
    if (!m_handle)
        throw VideoError(m_released ? kVideoReleased.toStdString() : "the video is not initialised");
    auto [id, replied] = m_replies.open();
    if (const int status = request(m_handle->api(), m_handle->get(), id); status < 0)
        m_replies.settle(id, m_handle->errorText(QStringLiteral("the media engine refused the request"), status));
    return replied;
}

QCoro::Task<void> MpvController::setEngineProperty(QByteArray name, QByteArray value)
{
    co_await send([&name, &value](const MpvApi &mpv, mpv_handle *handle, std::uint64_t id) {
        const char *text = value.constData();
        return mpv.setPropertyAsync(handle, id, name.constData(), MPV_FORMAT_STRING, &text);
    });
}

QCoro::Task<void> MpvController::command(QStringList arguments)
{
    co_await send([&arguments](const MpvApi &mpv, mpv_handle *handle, std::uint64_t id) {
        std::vector<QByteArray> texts;
        texts.reserve(arguments.size());
        for (const QString &argument : arguments)
            texts.push_back(argument.toUtf8());
        std::vector<const char *> line;
        for (const QByteArray &text : texts)
            line.push_back(text.constData());
        line.push_back(nullptr);
        return mpv.commandAsync(handle, id, line.data());
    });
}

QCoro::Task<void> MpvController::setLooping(bool looping)
{
    return setEngineProperty(QByteArrayLiteral("loop-file"), looping ? QByteArrayLiteral("inf") : QByteArrayLiteral("no"));
}

QCoro::Task<void> MpvController::setVolume(double volume)
{
    // The engine's volume runs from 0 to 100.
    return setEngineProperty(QByteArrayLiteral("volume"), QByteArray::number(std::clamp(volume, 0.0, 1.0) * 100.0, 'f', 1));
}

QCoro::Task<void> MpvController::play()
{
    return setEngineProperty(QByteArrayLiteral("pause"), QByteArrayLiteral("no"));
}

QCoro::Task<void> MpvController::pause()
{
    return setEngineProperty(QByteArrayLiteral("pause"), QByteArrayLiteral("yes"));
}

QCoro::Task<void> MpvController::seek(double seconds)
{
    return command({QStringLiteral("seek"), QString::number(seconds, 'f', 3), QStringLiteral("absolute")});
}

void MpvController::attachVideoOutput()
{
    if (!m_handle || m_output.isAttached())
        return;
    if (const int status = m_output.attach(*m_handle); status < 0)
        emit failed(m_handle->errorText(QStringLiteral("the media engine cannot draw into the video item"), status));
}

void MpvController::detachVideoOutput()
{
    if (m_handle)
        m_output.detach(*m_handle, m_fileOpen);
}

QCoro::Task<void> MpvController::release()
{
    releaseNow(true);
    co_return;
}

void MpvController::releaseNow(bool notify)
{
    const bool wasInitialized = std::exchange(m_initialized, false);
    m_released = true;
    m_loadingId = 0;
    const SharedMpvHandle handle = std::move(m_handle);
    m_replies.failAll(kVideoReleased);
    if (!handle)
        return;
    // After this returns no wake-up is running or will run, so the controller may go.
    m_api.setWakeupCallback(handle->get(), nullptr, nullptr);
    // A video item's renderer may hold the engine until its render context is freed, so the file is
    // closed now; and before the output changes, which would make the engine read it again.
    unloadFile(*handle, {m_fileOpen, 0});
    m_output.detach(*handle, false);
    if (!notify)
        return;
    if (wasInitialized)
        emit initializedChanged(false);
    emit released();
}

} // namespace tessaro::platform
