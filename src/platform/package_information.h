/*
 * Carries the application's name, version and build number behind an interface; PackageInfo is
 * filled by position, so member order matters.
 */
#pragma once

#include <QString>

namespace tessaro::platform {

struct PackageInfo {
    QString appName;
    QString version;     // "1.0.0"
    QString buildNumber; // decimal text, "1"
};

class PackageInformation {
public:
    virtual ~PackageInformation() = default;
    [[nodiscard]] virtual PackageInfo info() const = 0;
};

} // namespace tessaro::platform
