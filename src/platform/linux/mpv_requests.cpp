/*
 * Builds engine requests as closures that own their bytes, so a request can be kept and sent later
 * under a reply id the sender chooses. Pausing reduces to a property set and seeking to a command.
 */
#include "platform/linux/mpv_requests.h"

#include <utility>
#include <vector>

namespace tessaro::platform {

MpvRequest mpvSetText(QByteArray name, QByteArray value)
{
    return [name = std::move(name), value = std::move(value)](const MpvApi &mpv, mpv_handle *handle, std::uint64_t id) {
        const char *text = value.constData();
        return mpv.setPropertyAsync(handle, id, name.constData(), MPV_FORMAT_STRING, &text);
    };
}

MpvRequest mpvCommand(const QStringList &arguments)
{
    std::vector<QByteArray> texts;
    texts.reserve(arguments.size());
    for (const QString &argument : arguments)
        texts.push_back(argument.toUtf8());
    return [texts = std::move(texts)](const MpvApi &mpv, mpv_handle *handle, std::uint64_t id) {
        // Built at each send, so the pointers refer to the texts this closure holds.
        std::vector<const char *> line;
        line.reserve(texts.size() + 1);
        for (const QByteArray &text : texts)
            line.push_back(text.constData());
        // The engine reads arguments up to a null pointer: a seek sends three texts and this end
        // mark.
        line.push_back(nullptr);
        return mpv.commandAsync(handle, id, line.data());
    };
}

MpvRequest mpvSetPaused(bool paused)
{
    return mpvSetText(QByteArrayLiteral("pause"), paused ? QByteArrayLiteral("yes") : QByteArrayLiteral("no"));
}

MpvRequest mpvSeekTo(double seconds)
{
    return mpvCommand({QStringLiteral("seek"), seekPositionText(seconds), QStringLiteral("absolute")});
}

QString seekPositionText(double seconds)
{
    // 12.5 becomes "12.5000".
    return QString::number(seconds, 'f', 4);
}

} // namespace tessaro::platform
