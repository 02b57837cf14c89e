#pragma once

#include <QString>

#include <mpv/client.h>

#include <cstdint>

// The typed value of an observed property; a property the engine reports in another format (or none,
// while nothing is loaded) reads as zero, false or empty.
namespace tessaro::platform::mpv_values {

inline qint64 int64Value(const mpv_event_property &property)
{
    return property.format == MPV_FORMAT_INT64 ? *static_cast<const int64_t *>(property.data) : 0;
}

inline double doubleValue(const mpv_event_property &property)
{
    return property.format == MPV_FORMAT_DOUBLE ? *static_cast<const double *>(property.data) : 0;
}

inline bool flagValue(const mpv_event_property &property)
{
    return property.format == MPV_FORMAT_FLAG && *static_cast<const int *>(property.data) != 0;
}

inline QString stringValue(const mpv_event_property &property)
{
    return property.format == MPV_FORMAT_STRING ? QString::fromUtf8(*static_cast<char *const *>(property.data)) : QString();
}

} // namespace tessaro::platform::mpv_values
