#pragma once

#include "platform/package_information.h"
#include "platform/standard_folders.h"
#include "platform/wake_lock.h"

#include <QtGlobal>

namespace tessaro::platform {

// XDG folders through QStandardPaths, so tests move them with XDG_* variables and HOME.
class XdgStandardFolders final : public StandardFolders {
public:
    [[nodiscard]] QString documents() const override;
    [[nodiscard]] QString applicationSupport() const override;
    [[nodiscard]] QString temporary() const override;
    [[nodiscard]] QString downloads() const override;
    [[nodiscard]] QString cache() const override;
};

// Version and build number fixed by the CMake project.
class BuildPackageInformation final : public PackageInformation {
public:
    [[nodiscard]] PackageInfo info() const override;
};

// org.freedesktop.ScreenSaver Inhibit on the session bus; without that service it only remembers the
// requested state.
class ScreenSaverWakeLock final : public WakeLock {
public:
    ~ScreenSaverWakeLock() override;
    void setEnabled(bool enabled) override;
    [[nodiscard]] bool isEnabled() const override { return m_enabled; }

private:
    bool m_enabled = false;
    quint32 m_cookie = 0;
};

} // namespace tessaro::platform
