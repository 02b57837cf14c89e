#pragma once

#include <thread>

namespace tessaro::platform {

// Loads the media engine's library on a thread of its own while the main thread makes the application
// object and the window: linking libmpv and its two hundred libraries is the longest single step of
// start-up. The engine's own load still decides and reports whether the library is usable; it finds
// the library mapped already, or waits for this load to end.
class MediaEngineWarmUp {
public:
    MediaEngineWarmUp();
    ~MediaEngineWarmUp();
    MediaEngineWarmUp(const MediaEngineWarmUp &) = delete;
    MediaEngineWarmUp &operator=(const MediaEngineWarmUp &) = delete;

private:
    std::thread m_thread;
    void *m_handle = nullptr;
};

} // namespace tessaro::platform
