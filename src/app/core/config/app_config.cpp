#include "core/config/app_config.h"

#include "core/config/build_config.h"

namespace tessaro {

namespace {
QString withoutTrailingSlashes(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}
} // namespace

QString AppConfig::resolveBaseUrl(const QString &builtIn, const QString &environmentValue, bool overridesAllowed)
{
    const QString chosen = overridesAllowed && !environmentValue.trimmed().isEmpty() ? environmentValue.trimmed() : builtIn;
    return withoutTrailingSlashes(chosen);
}

QString AppConfig::baseUrl()
{
    static const QString value = resolveBaseUrl(QStringLiteral(TESSARO_BUILTIN_BASE_URL),
                                                qEnvironmentVariable("TESSARO_BASE_URL"),
                                                TESSARO_DEV_OVERRIDES != 0);
    return value;
}

bool AppConfig::exitAfterFirstFrame()
{
    return TESSARO_DEV_OVERRIDES != 0 && qEnvironmentVariableIntValue("TESSARO_EXIT_AFTER_FIRST_FRAME") == 1;
}

} // namespace tessaro
