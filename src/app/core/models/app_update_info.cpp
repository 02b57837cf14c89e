#include "core/models/app_update_info.h"

namespace tessaro {

namespace {

// Any value as text: a string unchanged, a number or a flag in its usual form, null as the empty text.
QString lenientText(const json::Json &value)
{
    return value.is_null() ? QString() : json::textForm(value);
}

} // namespace

AppUpdateInfo AppUpdateInfo::fromJson(const json::Json &object)
{
    AppUpdateInfo info;
    if (const json::Json *url = json::firstPresent(object, {"download_url", "update_url"}))
        info.downloadUrl = lenientText(*url);
    const json::Json *code = json::firstPresent(object, {"version_code", "version"});
    const qint64 versionCode = code ? asInt(*code) : 0;
    info.mandatory = json::flag(object, "mandatory") || json::flag(object, "force");
    if (const json::Json *size = json::firstPresent(object, {"file_size_mb", "size"}))
        info.sizeMb = asDouble(*size);
    // A name the service sends is kept even when empty; only a missing one falls back to the code.
    if (const json::Json *name = json::get(object, "version_name"))
        info.versionName = lenientText(*name);
    else if (versionCode >= 1)
        info.versionName = QString::number(versionCode);
    return info;
}

qint64 AppUpdateInfo::asInt(const json::Json &value)
{
    if (value.is_number())
        return json::numberAsInteger(value).value_or(0);
    return json::integerText(lenientText(value)).value_or(0);
}

double AppUpdateInfo::asDouble(const json::Json &value)
{
    if (value.is_number())
        return value.get<double>();
    return json::realText(lenientText(value)).value_or(0);
}

} // namespace tessaro
