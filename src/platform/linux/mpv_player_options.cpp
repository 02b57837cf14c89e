#include "platform/linux/mpv_player_options.h"

#include "platform/linux/mpv_handle.h"
#include "platform/linux/mpv_options.h"

namespace tessaro::platform {

const std::vector<std::pair<const char *, const char *>> &playerStartOptions()
{
    static const std::vector<std::pair<const char *, const char *>> options = {
        {"idle", "yes"},
        {"pause", "yes"},
        {"keep-open", "yes"},
        {"audio-display", "no"},
        {"network-timeout", "5"},
        {"scale", "bilinear"},
        {"dscale", "bilinear"},
        {"dither", "no"},
        {"cache", "yes"},
        // Without a cache folder, which the player has none of, the engine fails to make the disk
        // cache on every load (with an error report) and keeps it in memory anyway.
        {"cache-on-disk", "no"},
        {"hr-seek", "yes"},
        {"hr-seek-framedrop", "no"},
        {"correct-downscaling", "no"},
        {"linear-downscaling", "no"},
        {"sigmoid-upscaling", "no"},
        {"hdr-compute-peak", "no"},
        {"subs-fallback", "yes"},
        {"subs-with-matching-audio", "yes"},
        {"osd-level", "0"},
        // Frames go nowhere until the video item has made its render context.
        {"vo", "null"},
        // Each decoding thread holds the first picture of an open or a seek back by one more frame,
        // and opening the decoder sets every one up (by default one a core, and one more); four
        // decode a 1080p stream in software several times faster than it plays.
        {"vd-lavc-threads", "4"},
        {"demuxer-max-bytes", "33554432"},
        {"demuxer-max-back-bytes", "33554432"},
        {"demuxer-lavf-o", kPlayerDemuxerOptions},
        // The video view draws the subtitle text itself.
        {"sub-ass", "no"},
        {"sub-visibility", "no"},
        {"secondary-sub-visibility", "no"},
    };
    return options;
}

QString applyPlayerOptions(const MpvHandle &handle)
{
    if (QString error = setStartOption(handle, "vid", "no"); !error.isEmpty())
        return error;
    // Older engines lack some of the subtitle choices; they change nothing the player relies on.
    if (QString error = setKnownStartOptions(handle, playerStartOptions()); !error.isEmpty())
        return error;
    return applyEveryEngineOptions(handle);
}

bool isPlayerErrorReport(const QByteArray &prefix, const QByteArray &level, const QString &trimmedText)
{
    if (prefix == "ffmpeg") {
        // Of the HTTP client's lines only the server's status counts: its other errors (a reply that
        // ends early) come before a reconnect that plays on.
        const bool httpStatus = (trimmedText.startsWith(QLatin1String("http:")) || trimmedText.startsWith(QLatin1String("https:")))
            && trimmedText.section(u':', 1).startsWith(QLatin1String(" HTTP error "));
        if (level == "warn")
            return httpStatus;
        return level == "error" && (httpStatus || trimmedText.startsWith(QLatin1String("tcp:")));
    }
    if (level != "error")
        return false;
    return prefix == "file" || prefix == "vd" || prefix == "ad" || prefix == "cplayer" || prefix == "stream";
}

} // namespace tessaro::platform
