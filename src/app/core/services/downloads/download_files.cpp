/*
 * Turns size labels and URLs into usable values and reserves files on disk for downloads. A caller
 * takes a name from fileNameFromUrl, makes the folder with makeFolder and then calls freePath,
 * which needs the folder to exist and leaves an empty file as the reservation. Failures of the
 * file system raise DownloadFileError with the system's code if there was one.
 */
#include "core/services/downloads/download_files.h"

#include "core/utils/text_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>

namespace tessaro {

DownloadFileError::DownloadFileError(const QString &message, std::optional<int> osError)
    : std::runtime_error(message.toStdString())
    , m_osError(osError)
{
}

namespace download_files {

namespace {

// Counted in UTF-8 bytes, not characters: 120 two-byte letters reach it. freePath may add 6 bytes
// for " (999)", or 14 for a 13-digit time and its underscore, which makes at most 254.
constexpr qsizetype kMaxNameBytes = 240;

bool isSafeName(const QString &name)
{
    // The leading-dot test also catches "." and "..".
    if (name.isEmpty() || name.startsWith(u'.') || name.toUtf8().size() > kMaxNameBytes)
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Whether a file opened NewOnly at the path; false when one already is there.
bool createNew(const QString &path)
{
    QFile file(path);
    // Cleared first, so that a failure which sets no code is not given one left over from an
    // earlier call.
    errno = 0;
    // NewOnly tests and creates in one step, so of two callers racing for a path only one gets
    // true.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    // Copied at once, because the exists() call below may change errno.
    const int error = errno;
    if (QFileInfo(path).exists() || error == EEXIST)
        return false;
    throw DownloadFileError(QStringLiteral("cannot create the download file: ") + file.errorString(),
                            error ? std::optional<int>(error) : std::nullopt);
}

} // namespace

double parseSizeMb(const QString &label)
{
    static const QRegularExpression pattern = ecmaRegex(QStringLiteral(R"(([\d.]+)\s*(GB|MB|G|M)?)"));
    // "0,5 gb" becomes "0.5 GB", which gives 0.5 * 1024 = 512.
    const QString upper = label.toUpper().replace(u',', u'.');
    const QRegularExpressionMatch match = pattern.match(upper);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double number = match.captured(1).toDouble(&ok);
    // The pattern also accepts digits with several points, such as "1.2.3", which is no number and
    // gives 0.
    if (!ok)
        return 0;
    const QString unit = match.captured(2).isEmpty() ? QStringLiteral("MB") : match.captured(2);
    return unit.contains(u'G') ? number * 1024 : number;
}

QString fileNameFromUrl(const QString &url, const QString &fallback)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return fallback;
    // Split before decoding, so an encoded slash stays inside its segment.
    const QStringList segments = parsed.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return fallback;
    // "a%2Fb%3A1.mkv" decodes to "a/b:1.mkv" and becomes "a_b_1.mkv".
    QString name = QUrl::fromPercentEncoding(segments.last().toUtf8());
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        name.replace(c, u'_');
    // Tested after decoding, so a segment written as "%2e%2e" is seen as ".." and gives the
    // fallback.
    return isSafeName(name) ? name : fallback;
}

QString freePath(const QString &folder, const QString &name, qint64 nowMs)
{
    const QDir dir(folder);
    const QString first = dir.filePath(name);
    // isFile only saves an attempt; createNew decides, as the file may appear between the two.
    if (!QFileInfo(first).isFile() && createNew(first))
        return first;
    // "film.part.mkv" splits into "film.part" and ".mkv", so the number goes before the last
    // extension. A point at the very start does not count as one.
    const qsizetype point = name.lastIndexOf(u'.');
    const QString stem = point > 0 ? name.left(point) : name;
    const QString extension = point > 0 ? name.mid(point) : QString();
    for (int i = 1; i <= 999; ++i) {
        const QString candidate = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(i).arg(extension));
        if (!QFileInfo(candidate).isFile() && createNew(candidate))
            return candidate;
    }
    const QString last = dir.filePath(QString::number(nowMs) + u'_' + name);
    createNew(last);
    return last;
}

void makeFolder(const QString &folder)
{
    errno = 0;
    // mkpath also succeeds when the folder is already there.
    if (QDir().mkpath(folder))
        return;
    const int error = errno;
    throw DownloadFileError(QStringLiteral("cannot create the download folder"),
                            error ? std::optional<int>(error) : std::nullopt);
}

} // namespace download_files

} // namespace tessaro
