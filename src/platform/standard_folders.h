#pragma once

#include <QString>

namespace tessaro::platform {

// The user's standard folders as absolute paths; an empty text when the platform has none. The
// folders are not created here.
class StandardFolders {
public:
    virtual ~StandardFolders() = default;
    [[nodiscard]] virtual QString documents() const = 0;
    // The per-application support folder (diagnostics log, image cache index).
    [[nodiscard]] virtual QString applicationSupport() const = 0;
    [[nodiscard]] virtual QString temporary() const = 0;
    [[nodiscard]] virtual QString downloads() const = 0;
    // The per-application cache folder (network images).
    [[nodiscard]] virtual QString cache() const = 0;
};

} // namespace tessaro::platform
