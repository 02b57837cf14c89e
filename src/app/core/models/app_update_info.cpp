#include "core/models/app_update_info.h"

namespace tessaro {

AppUpdateInfo AppUpdateInfo::fromJson(const json::Json &object)
{
    AppUpdateInfo info;
    info.downloadUrl = json::firstTextForm(object, {"download_url", "update_url"});
    const qint64 versionCode =
        json::numberOrIntegerText(json::firstPresent(object, {"version_code", "version"})).value_or(0);
    info.mandatory = json::flag(object, "mandatory") || json::flag(object, "force");
    info.sizeMb = json::numberOrRealText(json::firstPresent(object, {"file_size_mb", "size"})).value_or(0);
    // A name the service sends is kept even when empty; only a missing one falls back to the code.
    info.versionName =
        json::firstTextForm(object, {"version_name"}, versionCode >= 1 ? QString::number(versionCode) : QString());
    return info;
}

} // namespace tessaro
