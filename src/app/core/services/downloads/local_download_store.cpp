/*
 * Reads and writes the whole download list as one JSON array, with no copy kept in memory between
 * calls. A missing, unopenable or empty file gives an empty list and stays where it is.
 */
#include "core/services/downloads/local_download_store.h"

#include "platform/unreadable_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tessaro {

LocalDownloadStore::LocalDownloadStore(QString documentsFolder)
    : m_folder(std::move(documentsFolder))
{
}

QString LocalDownloadStore::filePath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(kFileName));
}

QList<DownloadTask> LocalDownloadStore::load() const
{
    QFile file(filePath());
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty())
        return {};
    QList<DownloadTask> tasks;
    bool readable = false;
    if (const auto document = json::parse(bytes); document && document->is_array()) {
        try {
            // One element of the wrong kind rejects the whole list: if the third of ten fails, the
            // two already appended are dropped too and the file is set aside.
            for (const json::Json &element : *document)
                tasks.append(DownloadTask::fromJson(element));
            readable = true;
        } catch (const json::JsonTypeError &) {
        }
    }
    if (readable)
        return tasks;
    platform::setAsideUnreadable(filePath());
    return {};
}

bool LocalDownloadStore::save(const QList<DownloadTask> &tasks) const
{
    json::Json list = json::Json::array();
    for (const DownloadTask &task : tasks)
        list.push_back(task.toJson());
    // Invalid UTF-8 is written as replacement characters; the default handler would throw instead.
    const std::string text = list.dump(-1, ' ', false, json::Json::error_handler_t::replace);
    if (!QDir().mkpath(m_folder))
        return false;
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.data(), qint64(text.size()));
    // Also false when the write above failed, so its result needs no check of its own.
    return file.commit();
}

} // namespace tessaro
