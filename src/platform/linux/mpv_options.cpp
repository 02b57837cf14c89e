#include "platform/linux/mpv_options.h"

#include "platform/linux/mpv_handle.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace tessaro::platform {

namespace {

bool hasSoundOutput()
{
    if (!QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*")}, QDir::System).isEmpty())
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty()
        && (QFileInfo::exists(runtime + QStringLiteral("/pulse/native")) || QFileInfo::exists(runtime + QStringLiteral("/pipewire-0")));
}

QString refusal(const MpvHandle &handle, const char *name, int status)
{
    return handle.errorText(QStringLiteral("the media engine refused the option %1").arg(QString::fromLatin1(name)), status);
}

} // namespace

QByteArray chooseAudioOutput()
{
    const QByteArray chosen = qgetenv(kAudioOutputVariable);
    if (!chosen.isEmpty())
        return chosen;
    return hasSoundOutput() ? QByteArray() : QByteArrayLiteral("null");
}

QString setStartOption(const MpvHandle &handle, const char *name, const char *value)
{
    const int status = handle.api().setOptionString(handle.get(), name, value);
    return status < 0 ? refusal(handle, name, status) : QString();
}

QString applyAudioOutput(const MpvHandle &handle)
{
    const QByteArray audioOutput = chooseAudioOutput();
    return audioOutput.isEmpty() ? QString() : setStartOption(handle, "ao", audioOutput.constData());
}

QString setKnownStartOptions(const MpvHandle &handle, std::span<const std::pair<const char *, const char *>> options)
{
    for (const auto &[name, value] : options) {
        const int status = handle.api().setOptionString(handle.get(), name, value);
        if (status == MPV_ERROR_OPTION_NOT_FOUND)
            continue;
        if (status < 0)
            return refusal(handle, name, status);
    }
    return {};
}

QString applyPeerVerification(const MpvHandle &handle)
{
    // The engine checks no certificate unless told to.
    if (QString error = setStartOption(handle, "tls-verify", "yes"); !error.isEmpty())
        return error;
    const QByteArray authority = TESSARO_DEV_OVERRIDES ? qgetenv(kTrustedAuthorityVariable) : QByteArray();
    return authority.isEmpty() ? QString() : setStartOption(handle, "tls-ca-file", authority.constData());
}

QString applyNoEngineScripts(const MpvHandle &handle)
{
    static constexpr std::pair<const char *, const char *> options[] = {
        {"osc", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
    };
    return setKnownStartOptions(handle, options);
}

QString applyEveryEngineOptions(const MpvHandle &handle)
{
    // The video item's render context takes the output over while a file plays, and the engine
    // then reads the video again from a little before the position. When it had read the file to
    // its end, a decoder that asks for data before that read starts leaves the reading off for good:
    // a black picture at 00:00 that only a seek ends. Asking again at the end keeps the reading on.
    static constexpr std::pair<const char *, const char *> demuxer[] = {{"demuxer-force-retry-on-eof", "yes"}};
    if (QString error = setKnownStartOptions(handle, demuxer); !error.isEmpty())
        return error;
    if (QString error = applyPeerVerification(handle); !error.isEmpty())
        return error;
    if (QString error = applyNoEngineScripts(handle); !error.isEmpty())
        return error;
    return applyAudioOutput(handle);
}

QString applyStartOptions(const MpvHandle &handle)
{
    const std::pair<const char *, const char *> options[] = {
        // Frames go nowhere until a video item has made its render context; the item then switches
        // the output to "libmpv". Opening a file with "libmpv" and no render context fails the video.
        {"vo", "null"},
        {"hwdec", "no"},
        // The item has the size its view gives it; keeping the aspect ratio is the view's business.
        {"keepaspect", "no"},
        // At the end without looping, stay on the last picture instead of unloading the file.
        {"keep-open", "yes"},
        {"loop-file", "no"},
        // Nothing plays before play(), so the volume can be set first.
        {"pause", "yes"},
        {"idle", "yes"},
    };
    for (const auto &[name, value] : options) {
        if (QString error = setStartOption(handle, name, value); !error.isEmpty())
            return error;
    }
    return applyEveryEngineOptions(handle);
}

} // namespace tessaro::platform
