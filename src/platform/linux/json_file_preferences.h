#pragma once

#include "platform/preferences.h"

#include <nlohmann/json.hpp>

namespace tessaro::platform {

// Preferences in one JSON object file. Keys are stored as they are (a QSettings file would give "/"
// and "\" a meaning). Every write replaces the file atomically, so a crash leaves the old or the new
// file, never half of one. A file that holds no JSON object is moved aside as
// "preferences.json.unreadable" when read, and the preferences start from the defaults.
class JsonFilePreferences final : public Preferences {
public:
    explicit JsonFilePreferences(QString filePath);

    [[nodiscard]] std::optional<QString> string(const QString &key) const override;
    bool setString(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;

private:
    bool save(const nlohmann::ordered_json &values);

    QString m_filePath;
    nlohmann::ordered_json m_values = nlohmann::ordered_json::object();
};

} // namespace tessaro::platform
