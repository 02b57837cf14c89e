/*
 * Turns a request for a media file into a reply that names the file part to send without holding
 * its bytes. The method is checked first, then resolve maps the path to a real file under the
 * root, and the Range header decides between whole, part and 416. The server later streams the
 * part, or reads it into memory for a scripted fault.
 */
#include "media_files.h"

#include "byte_range.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>

namespace tessaro::fake {

namespace {

const QString kMediaPrefix = QStringLiteral("/media/");

QByteArray httpDate(const QDateTime &time)
{
    // The C locale keeps day and month names English on any system, and the time must be UTC
    // because "GMT" is fixed text.
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
}

Reply notFound(const IncomingRequest &request)
{
    return errorReply(404, QStringLiteral("not_found"), QStringLiteral("No media file at %1").arg(request.path));
}

} // namespace

// The root is stored with its links resolved, since resolve compares it with canonical file paths.
// A folder that does not exist gives an empty root, and then no file is found.
MediaFiles::MediaFiles(const QString &dir)
    : root_(dir.isEmpty() ? QString() : QFileInfo(dir).canonicalFilePath())
{
}

bool MediaFiles::handles(const IncomingRequest &request)
{
    return request.path.startsWith(kMediaPrefix);
}

QString MediaFiles::resolve(const QString &path) const
{
    if (root_.isEmpty())
        return {};
    const QString relative = path.mid(kMediaPrefix.size());
    const QStringList segments = relative.split(QLatin1Char('/'));
    // The path arrives percent-decoded, so "%2e%2e" is seen here as "..". Empty segments are
    // refused as well, which rules out "a//b" and a trailing slash.
    for (const QString &segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")
            || segment.contains(QLatin1Char('\\')))
            return {};
    }
    // A link inside the folder could still point outside it.
    const QString canonical = QFileInfo(QDir(root_).filePath(relative)).canonicalFilePath();
    // The added slash keeps a sibling out: with root "/srv/media", "/srv/media-old/x" would pass a
    // bare prefix test. A missing file has an empty canonical path and fails here too.
    if (!canonical.startsWith(root_ + QLatin1Char('/')) || !QFileInfo(canonical).isFile())
        return {};
    return canonical;
}

Reply MediaFiles::answer(const IncomingRequest &request) const
{
    if (request.method != QLatin1String("GET") && !request.isHead())
        return errorReply(405, QStringLiteral("method_not_allowed"), QStringLiteral("Media files answer GET and HEAD"));
    const QString path = resolve(request.path);
    if (path.isEmpty())
        return notFound(request);

    const QFileInfo info(path);
    const qint64 size = info.size();
    Reply reply;
    reply.setHeader("Content-Type", QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8());
    reply.setHeader("Accept-Ranges", "bytes");
    reply.setHeader("Last-Modified", httpDate(info.lastModified()));
    reply.setHeader("ETag", '"' + QByteArray::number(size) + '-' + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '"');

    const QByteArray range = request.header("Range");
    const RangeAnswer answer = range.isEmpty() ? RangeAnswer{} : answerRange(range, size);
    qint64 first = 0;
    qint64 length = size;
    if (answer.kind == RangeAnswer::Unsatisfiable) {
        reply.status = 416;
        reply.setHeader("Content-Range", "bytes */" + QByteArray::number(size));
        return reply;
    }
    if (answer.kind == RangeAnswer::Part) {
        reply.status = 206;
        first = answer.first;
        // Both ends are inclusive: "bytes=100-199" of a 1000-byte file gives length 100 and "bytes
        // 100-199/1000".
        length = answer.last - answer.first + 1;
        reply.setHeader("Content-Range", "bytes " + QByteArray::number(answer.first) + '-'
                                                 + QByteArray::number(answer.last) + '/' + QByteArray::number(size));
    }

    // Set before the HEAD return, so HEAD reports the length GET would send although it carries no
    // file part.
    reply.contentLength = length;
    if (request.isHead())
        return reply;
    // Opened here only to answer 500 before any header leaves; the bytes are read as they are sent.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return errorReply(500, QStringLiteral("media_error"), QStringLiteral("%1: %2").arg(path, file.errorString()));
    reply.file = FilePart{path, first, length};
    return reply;
}

} // namespace tessaro::fake
