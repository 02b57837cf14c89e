#pragma once

#include <QString>

#include <optional>

namespace tessaro::platform {

// Key-value store of small user choices. Keys are arbitrary texts: no character has a special meaning.
// A write returns false when it could not be stored; the old value is then kept.
class Preferences {
public:
    virtual ~Preferences() = default;
    [[nodiscard]] virtual std::optional<QString> string(const QString &key) const = 0;
    virtual bool setString(const QString &key, const QString &value) = 0;
    virtual bool remove(const QString &key) = 0;
};

} // namespace tessaro::platform
