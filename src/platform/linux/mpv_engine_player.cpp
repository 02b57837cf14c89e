/*
 * Plays URLs through an MpvCore and publishes on streams what the engine reports. Requests are
 * queued under a reply id of the core, and one is sent only when the one before it has been
 * answered, so they reach the engine in call order; the reply to m_inFlight sends the next.
 * Property changes arrive through the observed table and update the stored state, which the
 * streams then announce. The factory at the end holds at most one player made in advance and hands
 * it out on the next createPlayer().
 */
#include "platform/linux/mpv_engine_player.h"

#include "platform/linux/mpv_player_options.h"
#include "platform/linux/mpv_property_values.h"
#include "platform/video_controller.h"

#include <QCoroFuture>

#include <cmath>
#include <utility>

namespace tessaro::platform {

namespace {

using namespace mpv_values;

const QString kPlayerReleased = QStringLiteral("the player was released");

// Integers and strings both become text, so a track id of 2 gives "2"; another format gives an
// empty string.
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
    // keys and values are parallel arrays. A map of id 2, type "sub" and lang "eng" fills those
    // three fields and leaves the title at its default; other keys are passed over.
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
    , m_core(*this, api, kPlayerReleased, [this](const mpv_event &event) { handleEvent(event); })
{
    // Raises VideoError out of the constructor when the engine refuses; prepare() catches it,
    // createPlayer() lets it through.
    m_core.start(applyPlayerOptions, observedProperties(), *this);
    const MpvHandle &handle = *m_core.handle();
    // The video output: decoding comes back once the handle exists; the item's render context then
    // switches "vo" to "libmpv". "auto-safe", as "auto" tries decoders that fail with an error-level
    // report on machines without them, which would show the error view over a playing video.
    handle.api().setPropertyString(handle.get(), "hwdec", "auto-safe");
    handle.api().setPropertyString(handle.get(), "vid", "auto");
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
    case MPV_EVENT_SET_PROPERTY_REPLY:
    case MPV_EVENT_COMMAND_REPLY:
        // The core has settled the reply by now. The id is cleared first, as sendNext() sends
        // nothing while one is in flight.
        if (event.reply_userdata == m_inFlight) {
            m_inFlight = 0;
            sendNext();
        }
        break;
    case MPV_EVENT_START_FILE:
        // Until the file is loaded, applyTracks() stores the list without publishing it;
        // MPV_EVENT_FILE_LOADED publishes what was stored.
        m_fileLoaded = false;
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

// The id and future are made at once, even if the request has to wait: without an engine
// VideoError is raised before anything is queued, and a release can fail requests that were never
// sent. For example, open() after play() queues a pause and a load, and the load stays queued
// until the pause is answered.
QFuture<void> MpvEnginePlayer::enqueue(MpvRequest request, bool loadsFile)
{
    auto [id, replied] = m_core.openReply();
    m_queue.push_back({id, std::move(request), loadsFile});
    sendNext();
    return replied;
}

void MpvEnginePlayer::sendNext()
{
    // A refused request has had its future failed by dispatch() and brings no reply event, so the
    // loop moves on to the next; stopping there would stall the queue. An accepted one sets
    // m_inFlight and ends the loop. Without an engine dispatch() would raise, hence the check of
    // handle().
    while (!m_inFlight && !m_queue.empty() && m_core.handle()) {
        Queued next = std::move(m_queue.front());
        m_queue.pop_front();
        if (m_core.dispatch(next.id, next.request, next.loadsFile))
            m_inFlight = next.id;
    }
}

QCoro::Task<void> MpvEnginePlayer::awaitReply(QFuture<void> reply)
{
    co_await reply;
}

QCoro::Task<void> MpvEnginePlayer::setNetworkTimeout(int seconds)
{
    co_await awaitReply(enqueue(mpvSetText(QByteArrayLiteral("network-timeout"), QByteArray::number(seconds))));
}

// m_pauseAsked is the last pause state asked for, set when the request is queued and not when the
// engine confirms it. Only the reply to the load is awaited.
QCoro::Task<void> MpvEnginePlayer::open(QString url)
{
    // A new player starts paused: asking again would only put a round trip before the load.
    if (!m_pauseAsked)
        enqueue(mpvSetPaused(m_pauseAsked = true));
    // "replace" makes the URL the only entry of the playlist and plays it from its start.
    const QStringList load{QStringLiteral("loadfile"), url, QStringLiteral("replace")};
    co_await awaitReply(enqueue(mpvCommand(load), true));
}

QCoro::Task<void> MpvEnginePlayer::play()
{
    // At the end the engine stays on the last picture; playing again starts over. Asked of the engine
    // itself: the end may be reached before its change event has been drained.
    if (m_endReached || propertyText("eof-reached") == QLatin1String("yes"))
        enqueue(mpvSeekTo(0));
    // A seek queued above reaches the engine before this request does; its own result is not
    // awaited.
    co_await awaitReply(enqueue(mpvSetPaused(m_pauseAsked = false)));
}

QCoro::Task<void> MpvEnginePlayer::pause()
{
    co_await awaitReply(enqueue(mpvSetPaused(m_pauseAsked = true)));
}

QCoro::Task<void> MpvEnginePlayer::seek(double seconds)
{
    co_await awaitReply(enqueue(mpvSeekTo(seconds)));
}

QCoro::Task<void> MpvEnginePlayer::setSpeed(double rate)
{
    // Written as !(rate > 0) so that NaN is refused along with 0 and negative rates; infinity
    // needs the second test.
    if (!(rate > 0) || !std::isfinite(rate))
        throw VideoError("the speed must be above 0");
    co_await awaitReply(enqueue([rate](const MpvApi &mpv, mpv_handle *handle, std::uint64_t id) {
        // mpv takes a non-const pointer, and the captured rate is const in this lambda. The call
        // copies the value, so a local is enough.
        double value = rate;
        return mpv.setPropertyAsync(handle, id, "speed", MPV_FORMAT_DOUBLE, &value);
    }));
}

QCoro::Task<void> MpvEnginePlayer::selectSubtitle(QString id)
{
    co_await awaitReply(enqueue(mpvSetText(QByteArrayLiteral("sid"), id.toUtf8())));
}

QCoro::Task<void> MpvEnginePlayer::addSubtitle(QString url, QString title, QString language)
{
    // The arguments are positional, so an empty title or language gets a default word: no title
    // with "de" sends "external" and "de". "select" makes the new track the current one.
    const QStringList add{QStringLiteral("sub-add"), url, QStringLiteral("select"), title.isEmpty() ? QStringLiteral("external") : title,
                          language.isEmpty() ? QStringLiteral("auto") : language};
    co_await awaitReply(enqueue(mpvCommand(add)));
}

QCoro::Task<void> MpvEnginePlayer::release()
{
    releaseNow(true);
    co_return;
}

// The queue is emptied first so that nothing in it can still be sent. Its futures still complete:
// their ids were opened in the core, whose release() fails them with kPlayerReleased.
void MpvEnginePlayer::releaseNow(bool notify)
{
    m_queue.clear();
    m_inFlight = 0;
    if (m_core.release() && notify)
        emit released();
}

void MpvEnginePlayer::attachVideoOutput()
{
    if (const QString error = m_core.attachOutput(); !error.isEmpty())
        errorStream.publish(error);
}

void MpvEnginePlayer::detachVideoOutput()
{
    m_core.detachOutput();
}

QString MpvEnginePlayer::propertyText(const char *name) const
{
    return m_core.propertyText(name);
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
        // Stored before publishing, as updateBuffering() reads m_paused.
        m_paused = value;
        if (playingStream.publish(!value))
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
        // The stream carries the width, so a new aspect publishes the unchanged width again to
        // tell listeners.
        videoParamsStream.publish(m_videoWidth);
    }
}

void MpvEnginePlayer::applyTracks(const mpv_event_property &property)
{
    // The new list replaces the old one whole, so a change that brings no node array leaves no
    // tracks. The entries are copied out because the node belongs to the event.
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

// The three inputs change in separate events, so the method that takes each one calls this. An
// idle core with m_paused true gives false; unpausing gives true until core-idle turns false.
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
    // Stored before publishing, because the stream carries no text, only the news that one
    // arrived.
    m_subText = stringValue(property);
    subtitleTextStream.publish(true);
}

void MpvEnginePlayer::applySecondarySubText(const mpv_event_property &property)
{
    m_secondarySubText = stringValue(property);
    subtitleTextStream.publish(true);
}

MpvEnginePlayerFactory::~MpvEnginePlayerFactory()
{
    dropPrepared();
}

std::unique_ptr<EnginePlayer> MpvEnginePlayerFactory::createPlayer()
{
    // Moving empties m_prepared, so a prepared player is handed out once, and the next call makes
    // a new one unless prepare() has run again.
    if (m_prepared)
        return std::move(m_prepared);
    return std::make_unique<MpvEnginePlayer>(m_api);
}

void MpvEnginePlayerFactory::prepare()
{
    if (m_prepared)
        return;
    try {
        m_prepared = std::make_unique<MpvEnginePlayer>(m_api);
    } catch (const VideoError &) {
        // createPlayer() tries again and raises the engine's text.
    }
}

void MpvEnginePlayerFactory::dropPrepared()
{
    // The destructor releases the engine.
    m_prepared.reset();
}

SharedMpvHandle MpvEnginePlayerFactory::preparedHandle() const
{
    return m_prepared ? m_prepared->handle() : SharedMpvHandle();
}

} // namespace tessaro::platform
