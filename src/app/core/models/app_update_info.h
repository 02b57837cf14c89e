#pragma once

#include "core/api/json/json_read.h"

#include <QMetaType>
#include <QString>

namespace tessaro {

// A newer version of the client as the service reports it.
class AppUpdateInfo {
    Q_GADGET
    Q_PROPERTY(QString versionName MEMBER versionName CONSTANT)
    Q_PROPERTY(QString downloadUrl MEMBER downloadUrl CONSTANT)
    Q_PROPERTY(double sizeMb MEMBER sizeMb CONSTANT)
    Q_PROPERTY(bool mandatory MEMBER mandatory CONSTANT)
public:
    QString versionName;
    QString downloadUrl;
    double sizeMb = 0;
    bool mandatory = false;

    // Reads the update reply leniently: no value of an unexpected kind makes it fail.
    static AppUpdateInfo fromJson(const json::Json &object);
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::AppUpdateInfo)
