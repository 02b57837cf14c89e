#include "platform/linux/mpv_handle.h"

#include "platform/video_controller.h"

#include <clocale>

namespace tessaro::platform {

MpvHandle::MpvHandle(const MpvApi &api)
    : m_api(api)
{
    if (!m_api.create)
        throw VideoError("the media engine is not loaded");
    // The engine refuses to start when the decimal separator is not a full stop, and Qt applies the
    // environment's locale when the application object is made.
    std::setlocale(LC_NUMERIC, "C");
    m_handle = m_api.create();
    if (!m_handle)
        throw VideoError("the media engine could not create a player");
}

MpvHandle::~MpvHandle()
{
    m_api.terminateDestroy(m_handle);
}

QString MpvHandle::errorText(const QString &what, int code) const
{
    return mpvErrorText(m_api, what, code);
}

QString mpvErrorText(const MpvApi &api, const QString &what, int code)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromUtf8(api.errorString(code)));
}

} // namespace tessaro::platform
