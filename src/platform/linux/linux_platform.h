#pragma once

#include "platform/platform_registry.h"

#include <memory>

namespace tessaro::platform {

// Owns the Linux implementation of every platform service for the life of the process.
class LinuxPlatform {
public:
    LinuxPlatform();
    ~LinuxPlatform();
    LinuxPlatform(const LinuxPlatform &) = delete;
    LinuxPlatform &operator=(const LinuxPlatform &) = delete;

    // Registers the services in their fixed order, then the toolkit's own (clipboard, folders).
    void registerInto(PlatformRegistry &registry);

    // Where the preferences file lives, given the application's configuration folder.
    static QString preferencesFile();

private:
    struct Services;
    std::unique_ptr<Services> m_services;
};

} // namespace tessaro::platform
