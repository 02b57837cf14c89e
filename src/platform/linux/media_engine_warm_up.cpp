#include "platform/linux/media_engine_warm_up.h"

#include "platform/linux/libmpv_media_engine.h"

#include <dlfcn.h>

namespace tessaro::platform {

MediaEngineWarmUp::MediaEngineWarmUp()
    : m_thread([this] { m_handle = dlopen(LibmpvMediaEngine::libraryFile().constData(), RTLD_NOW | RTLD_LOCAL); })
{
}

MediaEngineWarmUp::~MediaEngineWarmUp()
{
    m_thread.join();
    // Only this reference goes; the engine holds its own.
    if (m_handle)
        dlclose(m_handle);
}

} // namespace tessaro::platform
