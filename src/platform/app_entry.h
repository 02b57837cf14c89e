#pragma once

// The one entry point of the application library, looked up by the host after loading it.

class QQuickWindow;

namespace tessaro::platform {
class PlatformRegistry;

struct HostContext {
    PlatformRegistry *registry = nullptr;
    // The main window, made and sized by the host and not yet shown.
    QQuickWindow *window = nullptr;
};
} // namespace tessaro::platform

#define TESSARO_APP_ENTRY_NAME "tessaro_app_main"

// Runs the application in the host's window until it quits and answers the exit code. Answers a
// non-zero code without showing the window when start-up fails.
extern "C" int tessaro_app_main(tessaro::platform::HostContext *host);
using TessaroAppEntry = int (*)(tessaro::platform::HostContext *);
