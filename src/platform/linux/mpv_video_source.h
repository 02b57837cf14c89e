#pragma once

#include "platform/linux/mpv_handle.h"

#include <QObject>

namespace tessaro::platform {

// What the video item draws: an engine instance whose frames go into the item's render context.
class MpvVideoSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The engine instance; null when there is nothing to draw.
    [[nodiscard]] virtual SharedMpvHandle handle() const = 0;
    // The item's renderer has made a render context for this engine: draw the frames into it.
    virtual void attachVideoOutput() = 0;
    // Called before that render context is freed: freeing it while the engine draws into it would
    // stop the video for good, so the frames go nowhere until the next attach.
    virtual void detachVideoOutput() = 0;

signals:
    // The source plays nothing from now on.
    void released();
};

} // namespace tessaro::platform
