#pragma once

namespace tessaro::platform {

// Keeps the display awake while enabled. Where the desktop offers no way to do so it does nothing.
class WakeLock {
public:
    virtual ~WakeLock() = default;
    virtual void setEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool isEnabled() const = 0;
};

} // namespace tessaro::platform
