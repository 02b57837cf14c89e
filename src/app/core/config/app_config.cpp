/*
 * Works out the service's address and host from a built-in value and, where overrides are allowed,
 * an environment value. The resolve functions depend on their arguments alone, while baseUrl and
 * ownWebHost use the values of the running process and keep the first result.
 */
#include "core/config/app_config.h"

#include "core/config/build_config.h"

#include <QUrl>

namespace tessaro {

namespace {
QString withoutTrailingSlashes(QString url)
{
    // Several slashes may end the text, so "host//" becomes "host".
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString hostOf(const QString &url)
{
    return QUrl(url).host().toLower();
}
} // namespace

QString AppConfig::resolveBaseUrl(const QString &builtIn, const QString &environmentValue, bool overridesAllowed)
{
    // A value of blanks alone counts as unset and leaves the built-in address in place.
    const QString chosen = overridesAllowed && !environmentValue.trimmed().isEmpty() ? environmentValue.trimmed() : builtIn;
    return withoutTrailingSlashes(chosen);
}

QString AppConfig::baseUrl()
{
    // The environment is read at the first call; later changes to it have no effect.
    static const QString value = resolveBaseUrl(QStringLiteral(TESSARO_BUILTIN_BASE_URL),
                                                qEnvironmentVariable("TESSARO_BASE_URL"),
                                                TESSARO_DEV_OVERRIDES != 0);
    return value;
}

QString AppConfig::resolveOwnWebHost(const QString &builtIn, const QString &environmentValue, bool overridesAllowed)
{
    return hostOf(resolveBaseUrl(builtIn, environmentValue, overridesAllowed));
}

QString AppConfig::ownWebHost()
{
    static const QString value = hostOf(baseUrl());
    return value;
}

bool AppConfig::exitAfterFirstFrame()
{
    return TESSARO_DEV_OVERRIDES != 0 && qEnvironmentVariableIntValue("TESSARO_EXIT_AFTER_FIRST_FRAME") == 1;
}

} // namespace tessaro
