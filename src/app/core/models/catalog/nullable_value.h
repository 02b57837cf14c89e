#pragma once

#include <QVariant>

#include <cstddef>
#include <optional>

namespace tessaro {

// An optional field as QML reads it: the value, or null. An invalid QVariant would read as undefined.
template <typename T>
[[nodiscard]] QVariant nullableValue(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant::fromValue(nullptr);
}

} // namespace tessaro
