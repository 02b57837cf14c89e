#pragma once

#include <QString>

namespace tessaro {

// Built-in settings of the service. There is no settings file and there are no command-line options.
class AppConfig {
public:
    // The service's https address without a trailing slash. Development builds let the environment
    // variable TESSARO_BASE_URL replace it so the program can be pointed at a local service.
    static QString baseUrl();

    // The service's own web host, the only one installer downloads may come from: the host of
    // baseUrl(), lower-cased, so a development build pointed at a local service accepts its files.
    static QString ownWebHost();

    // Development builds only: quit once the window has shown its first frame (start-up benchmark).
    static bool exitAfterFirstFrame();

    // The address as a build would see it with the given environment value (empty = unset).
    static QString resolveBaseUrl(const QString &builtIn, const QString &environmentValue, bool overridesAllowed);
    // The own web host as a build would see it with the given environment value (empty = unset).
    static QString resolveOwnWebHost(const QString &builtIn, const QString &environmentValue, bool overridesAllowed);
};

} // namespace tessaro
