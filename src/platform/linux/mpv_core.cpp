/*
 * Takes one engine instance from creation to release and ties its asynchronous replies to futures.
 * openReply() makes an id and a future, dispatch() sends the request under that id, and
 * handleEvent() settles it when the reply event brings the id back. Property changes go to the
 * member named in the owner's table, and other events go to the owner after the core has updated
 * its own state. m_handle is set just between a successful start and release(); a released core
 * cannot be started again.
 */
#include "platform/linux/mpv_core.h"

#include "platform/linux/mpv_unload.h"
#include "platform/video_controller.h"

namespace tessaro::platform {

namespace {

const QString kMpvCoreRefused = QStringLiteral("the media engine refused the request");

} // namespace

MpvCore::MpvCore(QObject &owner, const MpvApi &api, QString releasedText, EventHandler onEvent)
    : m_api(api)
    , m_releasedText(std::move(releasedText))
    , m_onEvent(std::move(onEvent))
    , m_pump(owner, m_handle, [this](const mpv_event &event) { handleEvent(event); })
    , m_libraryLog(owner, [this](const mpv_event_log_message &message) {
        // Goes straight to m_onEvent, as handleEvent() would share the line again. The event lives
        // on this stack frame, so the handler must not keep it.
        mpv_event event{};
        event.event_id = MPV_EVENT_LOG_MESSAGE;
        event.data = const_cast<mpv_event_log_message *>(&message);
        m_onEvent(event);
    })
{
}

MpvCore::~MpvCore()
{
    release();
}

void MpvCore::startFollowing(const OptionSetter &applyOptions, const std::vector<std::pair<const char *, mpv_format>> &observed,
                             PropertyHandler onProperty)
{
    if (m_released)
        throw VideoError(m_releasedText.toStdString());
    if (m_handle)
        throw VideoError("the video is already initialised");
    // Held in a local until the last step that can be refused is done: a refusal throws, drops the
    // instance and leaves the core not started. The options go in before initialize(), and the
    // pump attaches last, once the fields handleEvent() needs are set.
    auto handle = std::make_shared<MpvHandle>(m_api);
    if (const QString refused = applyOptions(*handle); !refused.isEmpty())
        throw VideoError(refused.toStdString());
    if (const int status = m_api.initialize(handle->get()); status < 0)
        throw VideoError(handle->errorText(QStringLiteral("the media engine did not start"), status).toStdString());
    // Warnings too: the stream library gives the server's HTTP status as one. Every core asks, as the
    // library's lines all come to the first one.
    m_api.requestLogMessages(handle->get(), "warn");
    for (std::size_t index = 0; index < observed.size(); ++index)
        m_api.observeProperty(handle->get(), index, observed[index].first, observed[index].second);
    m_onProperty = std::move(onProperty);
    m_observedCount = observed.size();
    m_handle = std::move(handle);
    m_pump.attach();
}

void MpvCore::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE:
        if (event.reply_userdata < m_observedCount)
            m_onProperty(event.reply_userdata, *static_cast<const mpv_event_property *>(event.data));
        return;
    case MPV_EVENT_SET_PROPERTY_REPLY:
    case MPV_EVENT_COMMAND_REPLY:
        // Answered, so a release no longer has this load to wait for.
        if (event.reply_userdata == m_loadReply)
            m_loadReply = 0;
        m_replies.settle(event.reply_userdata, event.error < 0 ? errorText(kMpvCoreRefused, event.error) : QString());
        break;
    case MPV_EVENT_START_FILE:
        m_fileOpen = true;
        break;
    case MPV_EVENT_END_FILE:
        m_fileOpen = false;
        break;
    case MPV_EVENT_LOG_MESSAGE:
        if (const auto &message = *static_cast<const mpv_event_log_message *>(event.data); MpvLibraryLog::isLibraryLine(message)) {
            // This core among the others, when it has a file of its own.
            MpvLibraryLog::share(message);
            return;
        }
        break;
    default:
        break;
    }
    // Comes last because the owner may release the core in its handler: nothing after this call
    // may count on a running instance.
    m_onEvent(event);
}

QString MpvCore::propertyText(const char *name) const
{
    if (!m_handle)
        return {};
    // mpv allocates the text, so it is copied before it goes back to mpv's own free, which accepts
    // null.
    char *text = m_api.getPropertyString(m_handle->get(), name);
    const QString value = text ? QString::fromUtf8(text) : QString();
    m_api.free(text);
    return value;
}

QString MpvCore::errorText(const QString &what, int status) const
{
    return mpvErrorText(m_api, what, status);
}

void MpvCore::requireRunning() const
{
    if (!m_handle)
        throw VideoError(m_released ? m_releasedText.toStdString() : "the video is not initialised");
}

QFuture<void> MpvCore::send(const MpvRequest &request, bool loadsFile)
{
    auto [id, replied] = openReply();
    dispatch(id, request, loadsFile);
    return replied;
}

std::pair<std::uint64_t, QFuture<void>> MpvCore::openReply()
{
    requireRunning();
    return m_replies.open();
}

bool MpvCore::dispatch(std::uint64_t id, const MpvRequest &request, bool loadsFile)
{
    // Checked again, as the core may have been released since openReply().
    requireRunning();
    // A refused request brings no reply event, so its future is failed here; otherwise it would
    // never complete.
    if (const int status = request(m_api, m_handle->get(), id); status < 0) {
        m_replies.settle(id, errorText(kMpvCoreRefused, status));
        return false;
    }
    if (loadsFile) {
        m_loadReply = id;
        m_libraryLog.join();
    }
    return true;
}

void MpvCore::settle(std::uint64_t id, const QString &error)
{
    m_replies.settle(id, error);
}

QString MpvCore::attachOutput()
{
    if (!m_handle || m_output.isAttached())
        return {};
    if (const int status = m_output.attach(*m_handle); status < 0)
        return errorText(QStringLiteral("the media engine cannot draw into the video item"), status);
    return {};
}

void MpvCore::detachOutput()
{
    if (m_handle)
        m_output.detach(*m_handle, m_fileOpen);
}

bool MpvCore::release()
{
    // The flag is set and m_handle emptied before failAll(), so code that runs when its request
    // fails finds a released core, and a nested or second release() returns false. The local
    // handle keeps the instance alive for the steps below.
    m_released = true;
    m_libraryLog.leave();
    const MpvUnloadState unload{m_fileOpen, std::exchange(m_loadReply, 0)};
    const SharedMpvHandle handle = std::move(m_handle);
    m_replies.failAll(m_releasedText);
    if (!handle)
        return false;
    // After this returns no wake-up is running or will run, so the owner may go.
    m_api.setWakeupCallback(handle->get(), nullptr, nullptr);
    // A video item's renderer may hold the engine until its render context is freed, so the file is
    // closed now; and before the output changes, which would make the engine read it again.
    unloadFile(*handle, unload);
    // The file is closed by now, hence false.
    m_output.detach(*handle, false);
    return true;
}

} // namespace tessaro::platform
