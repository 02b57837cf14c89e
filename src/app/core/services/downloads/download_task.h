#pragma once

#include "core/api/json/json_read.h"

#include <QString>

#include <optional>

namespace tessaro {

// Stored by name, in this order.
enum class DownloadStatus { queued, downloading, paused, completed, failed };

[[nodiscard]] QString downloadStatusName(DownloadStatus status);
// The status of that name; queued for any other text.
[[nodiscard]] DownloadStatus downloadStatusFromName(const QString &name);

// One download, owned by the manager; everyone else reads copies.
struct DownloadTask {
    QString id;
    QString title;
    QString quality;
    double sizeMb = 0;
    QString sourceUrl;
    QString mediaId;
    int season = 0;
    int episode = 0;
    double progress = 0;
    DownloadStatus status = DownloadStatus::queued;
    QString localPath;
    qint64 receivedBytes = 0;
    qint64 totalBytes = 0;
    QString error;
    double speedBps = 0; // never stored

    // The server's total when known, else the size label's.
    [[nodiscard]] qint64 expectedBytes() const;
    // Whole seconds left at the current speed; none without a speed or once everything arrived.
    [[nodiscard]] std::optional<qint64> etaSeconds() const;

    // Raises json::JsonTypeError for a value of the wrong kind.
    [[nodiscard]] static DownloadTask fromJson(const json::Json &object);
    [[nodiscard]] json::Json toJson() const;
};

} // namespace tessaro
