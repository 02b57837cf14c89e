#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tessaro {

// A file or folder of a download that could not be made or written, with the operating system's code.
class DownloadFileError : public std::runtime_error {
public:
    DownloadFileError(const QString &message, std::optional<int> osError);
    [[nodiscard]] std::optional<int> osError() const { return m_osError; }

private:
    std::optional<int> m_osError;
};

namespace download_files {

// MB of a size label such as "1.5 GB", "700MB" or "0,5 gb"; 0 without a number.
[[nodiscard]] double parseSizeMb(const QString &label);

// The file name the URL's last path segment gives, or the fallback. A name that could reach outside its
// folder or hide itself there (".", "..", a leading dot, control characters, longer than 240 bytes)
// gives the fallback too.
[[nodiscard]] QString fileNameFromUrl(const QString &url, const QString &fallback);

// A path in the folder for the name that no file holds yet: the name itself, else "stem (i).ext" for
// i = 1 … 999, else "<nowMs>_name". The file is created empty at once, so two downloads never pick the
// same path. Raises DownloadFileError when it cannot be created.
QString freePath(const QString &folder, const QString &name, qint64 nowMs);

// Creates the folder with its parents; raises DownloadFileError.
void makeFolder(const QString &folder);

} // namespace download_files

} // namespace tessaro
