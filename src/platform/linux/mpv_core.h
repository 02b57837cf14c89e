#pragma once

#include "platform/linux/mpv_event_pump.h"
#include "platform/linux/mpv_handle.h"
#include "platform/linux/mpv_library_log.h"
#include "platform/linux/mpv_output_switch.h"
#include "platform/linux/mpv_pending_replies.h"
#include "platform/linux/mpv_requests.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace tessaro::platform {

// A property an owner of the core follows, and the member that takes its changes.
template <class Owner>
struct MpvObservedProperty {
    const char *name;
    mpv_format format;
    void (Owner::*apply)(const mpv_event_property &);
};

// The life of one engine instance, for the bindings that play through it: made and observed, its
// events drained on the owner's thread, its requests answered, its frames sent to a video item, and
// let go in the one order after which the engine reads nothing more of its file.
class MpvCore {
public:
    // Gets every event but property changes, after the core has taken what it needs from it; the
    // stream library's log lines, whichever core they came to, only while it has a file of its own.
    // It may release the core.
    using EventHandler = std::function<void(const mpv_event &)>;
    // Sets the options of the instance before it is initialised; the engine's text of the first one it
    // refused, or empty.
    using OptionSetter = std::function<QString(const MpvHandle &)>;

    // releasedText: the error of the requests a release ends, and of those made after it.
    MpvCore(QObject &owner, const MpvApi &api, QString releasedText, EventHandler onEvent);
    ~MpvCore();
    MpvCore(const MpvCore &) = delete;
    MpvCore &operator=(const MpvCore &) = delete;

    // Makes and initialises the instance, follows the properties (the index of a row is the id its
    // changes come with) and starts draining events. Raises VideoError when the engine refuses, after a
    // release, or when already started.
    template <class Owner>
    void start(const OptionSetter &applyOptions, std::span<const MpvObservedProperty<Owner>> observed, Owner &owner)
    {
        std::vector<std::pair<const char *, mpv_format>> names;
        names.reserve(observed.size());
        for (const auto &row : observed)
            names.emplace_back(row.name, row.format);
        startFollowing(applyOptions, names, [observed, &owner](std::size_t index, const mpv_event_property &property) {
            (owner.*observed[index].apply)(property);
        });
    }

    // The engine instance; null before start() and after release().
    [[nodiscard]] const SharedMpvHandle &handle() const { return m_handle; }
    // The engine's text value of a property; empty when unknown or not started.
    [[nodiscard]] QString propertyText(const char *name) const;
    // "what: the engine's text for status".
    [[nodiscard]] QString errorText(const QString &what, int status) const;

    // Sends the request now; the future completes with the engine's reply. loadsFile: the request
    // opens a file, which a release then waits for before it stops the engine.
    QFuture<void> send(const MpvRequest &request, bool loadsFile = false);
    // For owners that send later: a reply id and its future; raises VideoError when not running.
    std::pair<std::uint64_t, QFuture<void>> openReply();
    // Sends a request under a reply id from openReply(); false, with the reply failed, when refused.
    bool dispatch(std::uint64_t id, const MpvRequest &request, bool loadsFile = false);
    // Completes a reply of the owner's own (empty error: success).
    void settle(std::uint64_t id, const QString &error = {});

    // The item's renderer has made a render context: the engine's text when it will not draw into
    // it, else empty.
    [[nodiscard]] QString attachOutput();
    // Before that render context is freed.
    void detachOutput();

    // Ends every request, stops the file and waits for the engine to close it, and only then takes
    // the frames from the video item. False when there was no instance to release.
    bool release();

private:
    using PropertyHandler = std::function<void(std::size_t index, const mpv_event_property &)>;

    void startFollowing(const OptionSetter &applyOptions, const std::vector<std::pair<const char *, mpv_format>> &observed,
                        PropertyHandler onProperty);
    void handleEvent(const mpv_event &event);
    void requireRunning() const;

    const MpvApi m_api;
    const QString m_releasedText;
    const EventHandler m_onEvent;
    PropertyHandler m_onProperty;
    std::size_t m_observedCount = 0;
    SharedMpvHandle m_handle;
    MpvPendingReplies m_replies;
    MpvEventPump m_pump;
    MpvOutputSwitch m_output;
    // The stream library's lines, whichever core they came to, while this one has a file of its own.
    MpvLibraryLog m_libraryLog;
    bool m_released = false;
    // The engine has begun a file and not yet closed it.
    bool m_fileOpen = false;
    // The reply id of a file load sent and not yet answered; 0 when none.
    std::uint64_t m_loadReply = 0;
};

} // namespace tessaro::platform
