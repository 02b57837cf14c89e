/*
 * Converts download tasks to and from the JSON kept in the task file, and derives the expected
 * size and remaining time from a task's counters. Reading is lenient about absent fields, which
 * take defaults, but rejects an entry that is not an object. Both directions use the same keys and
 * status names, so a change to one needs the matching change in the other or saved tasks lose
 * data.
 */
#include "core/services/downloads/download_task.h"

#include <array>
#include <cmath>

namespace tessaro {

namespace {

// Indexed by the numeric value of DownloadStatus in both directions, so the order must follow the
// enum. These words are stored in the task file; renaming one makes older entries read as queued.
constexpr std::array<const char *, 5> kStatusNames{"queued", "downloading", "paused", "completed", "failed"};

// A missing number becomes 0, and one outside the range of int stops at the nearest limit instead
// of wrapping.
int clampedInt(std::optional<qint64> value)
{
    return int(std::clamp<qint64>(value.value_or(0), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

QString downloadStatusName(DownloadStatus status)
{
    return QString::fromLatin1(kStatusNames[std::size_t(status)]);
}

DownloadStatus downloadStatusFromName(const QString &name)
{
    for (std::size_t i = 0; i < kStatusNames.size(); ++i) {
        if (name == QLatin1String(kStatusNames[i]))
            return DownloadStatus(i);
    }
    // An unknown name is treated as queued, which the manager turns into paused on loading, so the
    // user can still resume the task.
    return DownloadStatus::queued;
}

// The size reported by the server wins over the one from the label. A sizeMb of 1.5 gives 1572864
// bytes, and 0 means that neither is known.
qint64 DownloadTask::expectedBytes() const
{
    if (totalBytes >= 1)
        return totalBytes;
    return std::llround(sizeMb * 1024.0 * 1024.0);
}

// With 1000 bytes expected, 400 received and 250 a second, 2.4 seconds round up to 3. There is no
// estimate below one byte a second, which also avoids dividing by zero, nor when the size is
// unknown or already reached.
std::optional<qint64> DownloadTask::etaSeconds() const
{
    const qint64 expected = expectedBytes();
    if (speedBps < 1 || receivedBytes >= expected)
        return std::nullopt;
    return qint64(std::ceil(double(expected - receivedBytes) / speedBps));
}

DownloadTask DownloadTask::fromJson(const json::Json &object)
{
    if (!object.is_object())
        throw json::JsonTypeError("task", "object", object);
    DownloadTask task;
    task.id = json::textFormOrEmpty(object, "id");
    task.title = json::textFormOrEmpty(object, "title");
    task.quality = json::textFormOrEmpty(object, "quality");
    task.sizeMb = json::real(object, "sizeMb").value_or(0);
    task.progress = json::real(object, "progress").value_or(0);
    const json::Json *status = json::get(object, "status");
    // The type is tested first because get<std::string> throws on a value that is not a string.
    task.status = status && status->is_string() ? downloadStatusFromName(json::fromUtf8(status->get<std::string>()))
                                                : DownloadStatus::queued;
    task.sourceUrl = json::textOrEmpty(object, "sourceUrl");
    task.localPath = json::textOrEmpty(object, "localPath");
    task.mediaId = json::textOrEmpty(object, "mediaId");
    task.season = clampedInt(json::integer(object, "season"));
    task.episode = clampedInt(json::integer(object, "episode"));
    task.receivedBytes = json::wholeNumber(object, "receivedBytes").value_or(0);
    task.totalBytes = json::wholeNumber(object, "totalBytes").value_or(0);
    task.error = json::textOrEmpty(object, "error");
    return task;
}

// speedBps is left out because it describes a running transfer only, and the manager resets it to
// 0 on loading.
json::Json DownloadTask::toJson() const
{
    json::Json object = json::Json::object();
    object["id"] = json::toUtf8(id);
    object["title"] = json::toUtf8(title);
    object["quality"] = json::toUtf8(quality);
    object["sizeMb"] = double(sizeMb);
    object["progress"] = double(progress);
    object["status"] = json::toUtf8(downloadStatusName(status));
    object["sourceUrl"] = json::toUtf8(sourceUrl);
    object["localPath"] = json::toUtf8(localPath);
    object["mediaId"] = json::toUtf8(mediaId);
    object["season"] = qint64(season);
    object["episode"] = qint64(episode);
    object["receivedBytes"] = receivedBytes;
    object["totalBytes"] = totalBytes;
    object["error"] = json::toUtf8(error);
    return object;
}

} // namespace tessaro
