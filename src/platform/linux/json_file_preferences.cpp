/*
 * Keeps the preferences in memory, read once at construction, and rewrites the whole file on each
 * change. Reads answer from memory alone. Both writers change a copy and pass it to save(), which
 * adopts it only after the file is committed, so memory never runs ahead of the disk.
 */
#include "platform/linux/json_file_preferences.h"

#include "platform/unreadable_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tessaro::platform {

JsonFilePreferences::JsonFilePreferences(QString filePath)
    : m_filePath(std::move(filePath))
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty())
        return;
    // The last argument turns parse exceptions off: broken text gives a discarded value, which
    // is_object() rejects just as it does a valid [1].
    auto parsed = nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (parsed.is_object()) {
        m_values = std::move(parsed);
        return;
    }
    // A damaged file is kept aside, not overwritten by the first write; the defaults apply meanwhile.
    setAsideUnreadable(m_filePath);
}

std::optional<QString> JsonFilePreferences::string(const QString &key) const
{
    const auto it = m_values.find(key.toStdString());
    // A value of another type, say a number, reads as absent.
    if (it == m_values.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

bool JsonFilePreferences::setString(const QString &key, const QString &value)
{
    auto next = m_values;
    next[key.toStdString()] = value.toStdString();
    return save(next);
}

bool JsonFilePreferences::remove(const QString &key)
{
    auto next = m_values;
    next.erase(key.toStdString());
    return save(next);
}

bool JsonFilePreferences::save(const nlohmann::ordered_json &values)
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string text = values.dump(1, '\t');
    // After a short write or a failed commit the old file and m_values both stay as they were.
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        return false;
    m_values = values;
    return true;
}

} // namespace tessaro::platform
