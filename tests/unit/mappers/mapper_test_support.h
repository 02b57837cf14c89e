#pragma once

#include "core/api/json/json_read.h"
#include "core/config/app_config.h"

#include "unit/utils/test_text.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace mapper_test {

using tessaro::json::Json;

// A JSON literal of a test case.
inline Json json(const char *text)
{
    return Json::parse(text);
}

// A file of tests/fixtures/mappers.
inline Json fixture(const char *name)
{
    QFile file(QStringLiteral(TESSARO_MAPPER_FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name;
    return Json::parse(file.readAll().toStdString());
}

// The site address the mappers resolve media paths against.
inline QString site(const char *path = "")
{
    return tessaro::AppConfig::baseUrl() + QLatin1String(path);
}

inline const std::optional<QString> none;

} // namespace mapper_test
