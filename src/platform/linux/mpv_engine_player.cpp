#include "platform/linux/mpv_engine_player.h"

#include "platform/linux/mpv_player_options.h"
#include "platform/linux/mpv_property_values.h"
#include "platform/linux/mpv_unload.h"
#include "platform/video_controller.h"

#include <QCoroFuture>

#include <cmath>
#include <vector>

namespace tessaro::platform {

namespace {

using namespace mpv_values;

const QString kPlayerReleased = QStringLiteral("the player was released");

QString nodeText(const mpv_node &node)
{
    if (node.format == MPV_FORMAT_STRING)
        return QString::fromUtf8(node.u.string);
    if (node.format == MPV_FORMAT_INT64)
        return QString::number(node.u.int64);
    return {};
}

EngineTrack trackOf(const mpv_node &entry)
{
    EngineTrack track;
    if (entry.format != MPV_FORMAT_NODE_MAP)
        return track;
    const mpv_node_list &fields = *entry.u.list;
    for (int index = 0; index < fields.num; ++index) {
        const QByteArray key(fields.keys[index]);
        const QString value = nodeText(fields.values[index]);
        if (key == "id")
            track.id = value;
        else if (key == "type")
            track.type = value;
        else if (key == "title")
            track.title = value;
        else if (key == "lang")
            track.language = value;
    }
    return track;
}

} // namespace

MpvEnginePlayer::MpvEnginePlayer(const MpvApi &api, QObject *parent)
    : MpvVideoSource(parent)
    , m_api(api)
{
    auto handle = std::make_shared<MpvHandle>(m_api);
    if (const QString refused = applyPlayerOptions(*handle); !refused.isEmpty())
        throw VideoError(refused.toStdString());
    if (const int status = m_api.initialize(handle->get()); status < 0)
        throw VideoError(handle->errorText(QStringLiteral("the media engine did not start"), status).toStdString());
    const auto observed = observedProperties();
    for (std::size_t index = 0; index < observed.size(); ++index)
        m_api.observeProperty(handle->get(), index, observed[index].name, observed[index].format);
    m_api.requestLogMessages(handle->get(), "error");
    // The video output: decoding comes back once the handle exists; the item's render context then
    // switches "vo" to "libmpv". "auto-safe", as "auto" tries decoders that fail with an error-level
    // report on machines without them, which would show the error view over a playing video.
    m_api.setPropertyString(handle->get(), "hwdec", "auto-safe");
    m_api.setPropertyString(handle->get(), "vid", "auto");
    m_handle = std::move(handle);
    m_pump.attach();
}

MpvEnginePlayer::~MpvEnginePlayer()
{
    releaseNow(false);
}

std::span<const MpvEnginePlayer::ObservedProperty> MpvEnginePlayer::observedProperties()
{
    // The index of a row is the id its changes arrive with.
    static const ObservedProperty table[] = {
        {"time-pos", MPV_FORMAT_DOUBLE, &MpvEnginePlayer::applyPosition},
        {"duration", MPV_FORMAT_DOUBLE, &MpvEnginePlayer::applyDuration},
        {"pause", MPV_FORMAT_FLAG, &MpvEnginePlayer::applyPaused},
        {"video-params/w", MPV_FORMAT_DOUBLE, &MpvEnginePlayer::applyVideoWidth},
        {"track-list", MPV_FORMAT_NODE, &MpvEnginePlayer::applyTracks},
        {"paused-for-cache", MPV_FORMAT_FLAG, &MpvEnginePlayer::applyPausedForCache},
        {"core-idle", MPV_FORMAT_FLAG, &MpvEnginePlayer::applyCoreIdle},
        {"eof-reached", MPV_FORMAT_FLAG, &MpvEnginePlayer::applyEndReached},
        {"sub-text", MPV_FORMAT_STRING, &MpvEnginePlayer::applySubText},
        {"secondary-sub-text", MPV_FORMAT_STRING, &MpvEnginePlayer::applySecondarySubText},
        {"video-params/aspect", MPV_FORMAT_DOUBLE, &MpvEnginePlayer::applyVideoAspect},
    };
    return table;
}

void MpvEnginePlayer::handleEvent(const mpv_event &event)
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
        if (event.reply_userdata == m_inFlight) {
            m_inFlight = 0;
            m_loadInFlight = false;
            m_replies.settle(event.reply_userdata,
                             event.error < 0 ? m_handle->errorText(QStringLiteral("the media engine refused the request"), event.error) : QString());
            sendNext();
        }
        break;
    case MPV_EVENT_START_FILE:
        m_fileOpen = true;
        m_fileLoaded = false;
        break;
    case MPV_EVENT_END_FILE:
        m_fileOpen = false;
        break;
    case MPV_EVENT_FILE_LOADED:
        // The engine takes subtitle files only from here on; listeners hear of tracks from then.
        m_fileLoaded = true;
        tracksStream.publish(m_tracks);
        break;
    case MPV_EVENT_LOG_MESSAGE:
        handleLog(*static_cast<const mpv_event_log_message *>(event.data));
        break;
    default:
        break;
    }
}

void MpvEnginePlayer::handleLog(const mpv_event_log_message &message)
{
    const QString text = QString::fromUtf8(message.text).trimmed();
    if (isPlayerErrorReport(QByteArray(message.prefix), QByteArray(message.level), text))
        errorStream.publish(text);
}

QFuture<void> MpvEnginePlayer::enqueue(Request request, bool loadsFile)
{
    if (!m_handle)
        throw VideoError(kPlayerReleased.toStdString());
    auto [id, replied] = m_replies.open();
    m_queue.push_back({id, std::move(request), loadsFile});
    sendNext();
    return replied;
}

void MpvEnginePlayer::sendNext()
{
    while (!m_inFlight && !m_queue.empty() && m_handle) {
        Queued next = std::move(m_queue.front());
        m_queue.pop_front();
        if (const int status = next.request(m_api, m_handle->get(), next.id); status < 0) {
            m_replies.settle(next.id, m_handle->errorText(QStringLiteral("the media engine refused the request"), status));
            continue;
        }
        m_inFlight = next.id;
        m_loadInFlight = next.loadsFile;
    }
}

QCoro::Task<void> MpvEnginePlayer::awaitReply(QFuture<void> reply)
{
    co_await reply;
}

QFuture<void> MpvEnginePlayer::setText(const char *name, QByteArray value)
{
    return enqueue([name, value](const MpvApi &mpv, mpv_handle *handle, std::uint64_t id) {
        const char *text = value.constData();
        return mpv.setPropertyAsync(handle, id, name, MPV_FORMAT_STRING, &text);
    });
}

QFuture<void> MpvEnginePlayer::runCommand(QStringList arguments, bool loadsFile)
{
    // Each argument reaches the engine as it stands: a URL is one argument, whatever it holds.
    std::vector<QByteArray> texts;
    for (const QString &argument : arguments)
        texts.push_back(argument.toUtf8());
    return enqueue([texts](const MpvApi &mpv, mpv_handle *handle, std::uint64_t id) {
        std::vector<const char *> line;
        for (const QByteArray &text : texts)
            line.push_back(text.constData());
        line.push_back(nullptr);
        return mpv.commandAsync(handle, id, line.data());
    }, loadsFile);
}

QCoro::Task<void> MpvEnginePlayer::setNetworkTimeout(int seconds)
{
    co_await awaitReply(setText("network-timeout", QByteArray::number(seconds)));
}

QCoro::Task<void> MpvEnginePlayer::open(QString url)
{
    setText("pause", QByteArrayLiteral("yes"));
    // "replace" makes the URL the only entry of the playlist and plays it from its start.
    const QStringList load{QStringLiteral("loadfile"), url, QStringLiteral("replace")};
    co_await awaitReply(runCommand(load, true));
}

QCoro::Task<void> MpvEnginePlayer::play()
{
    // At the end the engine stays on the last picture; playing again starts over. Asked of the engine
    // itself: the end may be reached before its change event has been drained.
    if (m_endReached || (m_handle && propertyText("eof-reached") == QLatin1String("yes"))) {
        const QStringList restart{QStringLiteral("seek"), seekPositionText(0), QStringLiteral("absolute")};
        runCommand(restart);
    }
    co_await awaitReply(setText("pause", QByteArrayLiteral("no")));
}

QCoro::Task<void> MpvEnginePlayer::pause()
{
    co_await awaitReply(setText("pause", QByteArrayLiteral("yes")));
}

QCoro::Task<void> MpvEnginePlayer::seek(double seconds)
{
    const QStringList seekTo{QStringLiteral("seek"), seekPositionText(seconds), QStringLiteral("absolute")};
    co_await awaitReply(runCommand(seekTo));
}

QCoro::Task<void> MpvEnginePlayer::setSpeed(double rate)
{
    if (!(rate > 0) || !std::isfinite(rate))
        throw VideoError("the speed must be above 0");
    co_await awaitReply(enqueue([rate](const MpvApi &mpv, mpv_handle *handle, std::uint64_t id) {
        double value = rate;
        return mpv.setPropertyAsync(handle, id, "speed", MPV_FORMAT_DOUBLE, &value);
    }));
}

QCoro::Task<void> MpvEnginePlayer::selectSubtitle(QString id)
{
    co_await awaitReply(setText("sid", id.toUtf8()));
}

QCoro::Task<void> MpvEnginePlayer::addSubtitle(QString url, QString title, QString language)
{
    const QStringList add{QStringLiteral("sub-add"), url, QStringLiteral("select"), title.isEmpty() ? QStringLiteral("external") : title,
                          language.isEmpty() ? QStringLiteral("auto") : language};
    co_await awaitReply(runCommand(add));
}

QCoro::Task<void> MpvEnginePlayer::release()
{
    releaseNow(true);
    co_return;
}

void MpvEnginePlayer::releaseNow(bool notify)
{
    if (std::exchange(m_released, true))
        return;
    const MpvUnloadState unload{m_fileOpen, m_loadInFlight ? m_inFlight : 0};
    const SharedMpvHandle handle = std::move(m_handle);
    m_queue.clear();
    m_inFlight = 0;
    m_replies.failAll(kPlayerReleased);
    if (!handle)
        return;
    // After this returns no wake-up is running or will run, so the player may go.
    m_api.setWakeupCallback(handle->get(), nullptr, nullptr);
    // Changing the output of a loaded file makes the engine read the stream again: the file goes first.
    unloadFile(*handle, unload);
    m_output.detach(*handle, false);
    if (notify)
        emit released();
}

void MpvEnginePlayer::attachVideoOutput()
{
    if (!m_handle || m_output.isAttached())
        return;
    if (const int status = m_output.attach(*m_handle); status < 0)
        errorStream.publish(m_handle->errorText(QStringLiteral("the media engine cannot draw into the video item"), status));
}

void MpvEnginePlayer::detachVideoOutput()
{
    if (m_handle)
        m_output.detach(*m_handle, m_fileOpen);
}

QString MpvEnginePlayer::propertyText(const char *name) const
{
    if (!m_handle)
        return {};
    char *text = m_api.getPropertyString(m_handle->get(), name);
    const QString value = text ? QString::fromUtf8(text) : QString();
    m_api.free(text);
    return value;
}

void MpvEnginePlayer::applyPosition(const mpv_event_property &property)
{
    if (const double value = doubleValue(property); value != m_position)
        positionStream.publish(m_position = value);
}

void MpvEnginePlayer::applyDuration(const mpv_event_property &property)
{
    if (const double value = doubleValue(property); value != m_duration)
        durationStream.publish(m_duration = value);
}

void MpvEnginePlayer::applyPaused(const mpv_event_property &property)
{
    if (const bool value = flagValue(property); value != m_paused) {
        m_paused = value;
        playingStream.publish(!value);
        updateBuffering();
    }
}

void MpvEnginePlayer::applyVideoWidth(const mpv_event_property &property)
{
    if (const int value = static_cast<int>(doubleValue(property)); value != m_videoWidth)
        videoParamsStream.publish(m_videoWidth = value);
}

void MpvEnginePlayer::applyVideoAspect(const mpv_event_property &property)
{
    if (const double value = doubleValue(property); value != m_videoAspect) {
        m_videoAspect = value;
        videoParamsStream.publish(m_videoWidth);
    }
}

void MpvEnginePlayer::applyTracks(const mpv_event_property &property)
{
    QList<EngineTrack> tracks;
    if (property.format == MPV_FORMAT_NODE) {
        const auto &node = *static_cast<const mpv_node *>(property.data);
        if (node.format == MPV_FORMAT_NODE_ARRAY) {
            for (int index = 0; index < node.u.list->num; ++index)
                tracks.append(trackOf(node.u.list->values[index]));
        }
    }
    m_tracks = tracks;
    if (m_fileLoaded)
        tracksStream.publish(m_tracks);
}

void MpvEnginePlayer::applyPausedForCache(const mpv_event_property &property)
{
    m_pausedForCache = flagValue(property);
    updateBuffering();
}

void MpvEnginePlayer::applyCoreIdle(const mpv_event_property &property)
{
    m_coreIdle = flagValue(property);
    updateBuffering();
}

void MpvEnginePlayer::updateBuffering()
{
    // The core is idle on every pause too: only an idle core that should be playing waits for data.
    const bool buffering = m_pausedForCache || (m_coreIdle && !m_paused);
    if (buffering != m_buffering)
        bufferingStream.publish(m_buffering = buffering);
}

void MpvEnginePlayer::applyEndReached(const mpv_event_property &property)
{
    m_endReached = flagValue(property);
}

void MpvEnginePlayer::applySubText(const mpv_event_property &property)
{
    m_subText = stringValue(property);
    subtitleTextStream.publish(true);
}

void MpvEnginePlayer::applySecondarySubText(const mpv_event_property &property)
{
    m_secondarySubText = stringValue(property);
    subtitleTextStream.publish(true);
}

std::unique_ptr<EnginePlayer> MpvEnginePlayerFactory::createPlayer()
{
    return std::make_unique<MpvEnginePlayer>(m_api);
}

} // namespace tessaro::platform
