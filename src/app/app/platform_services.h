#pragma once

namespace tessaro {

namespace platform {
class PlatformRegistry;
}

// The host's platform services for state classes that build their own service objects (the shell's
// update service, for one). Installed once by App's entry before the root view exists; tests install a
// registry of fakes.
class PlatformServices {
public:
    static void install(platform::PlatformRegistry &registry);
    // The installed registry; aborts when none was installed, which is a programming error.
    [[nodiscard]] static platform::PlatformRegistry &registry();
    [[nodiscard]] static bool installed();
};

} // namespace tessaro
