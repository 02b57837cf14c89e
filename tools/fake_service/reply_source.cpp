/*
 * Turns a JSON entry into a Reply. The body is found first, from a file, a text or inline JSON,
 * and brings a default content type; the entry's own headers are laid over that afterwards.
 * Malformed entries end in a FixtureError whose text starts with the caller's `what`.
 */
#include "reply_source.h"

#include <QFile>
#include <QMimeDatabase>

namespace tessaro::fake {

namespace {

const QByteArray kBasePlaceholder = QByteArrayLiteral("{{base_url}}");

struct Body
{
    QByteArray bytes;
    QByteArray contentType;
};

Body fileBody(const Json &name, const ReplyContext &context, const QString &what)
{
    if (!name.is_string())
        throw FixtureError(QStringLiteral("%1: \"body_file\" must be a text").arg(what).toStdString());
    const QString relative = QString::fromStdString(name.get<std::string>());
    const QString path = context.fixtureDir.filePath(relative);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FixtureError(QStringLiteral("%1: body file %2: %3").arg(what, path, file.errorString()).toStdString());

    Body body{file.readAll(), kJsonType};
    // Replaced before the JSON check, so what is checked is exactly what will be sent.
    body.bytes.replace(kBasePlaceholder, context.baseUrl.toUtf8());
    // The parsed value is dropped: the call is there to reject bad JSON, and the file's own
    // spacing and key order are kept.
    if (relative.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        parseJson(body.bytes, QStringLiteral("%1: body file %2").arg(what, path));
    else
        body.contentType = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8();
    return body;
}

Body entryBody(const Json &entry, const ReplyContext &context, const QString &what)
{
    // The order decides when several keys are present: "body_file" wins over "body_text", which
    // wins over "body".
    if (const auto file = entry.find("body_file"); file != entry.end())
        return fileBody(*file, context, what);
    if (const auto text = entry.find("body_text"); text != entry.end()) {
        if (!text->is_string())
            throw FixtureError(QStringLiteral("%1: \"body_text\" must be a text").arg(what).toStdString());
        QByteArray bytes = QByteArray::fromStdString(text->get<std::string>());
        return {bytes.replace(kBasePlaceholder, context.baseUrl.toUtf8()), kJsonType};
    }
    // Unlike "status" and "headers", a null here counts as present: "body": null sends the four
    // characters null.
    if (const auto json = entry.find("body"); json != entry.end()) {
        QByteArray bytes = QByteArray::fromStdString(json->dump());
        return {bytes.replace(kBasePlaceholder, context.baseUrl.toUtf8()), kJsonType};
    }
    // With no body key the content type stays empty, and replyFromEntry then sets no Content-Type
    // by itself.
    return {};
}

} // namespace

Reply replyFromEntry(const Json &entry, const ReplyContext &context, const QString &what)
{
    Reply reply;
    if (const auto status = entry.find("status"); status != entry.end() && !status->is_null()) {
        // Compared as 64-bit before narrowing to int, so 4294967496 is refused rather than
        // wrapping to 200.
        if (!status->is_number_integer() || status->get<qint64>() < 100 || status->get<qint64>() > 599)
            throw FixtureError(QStringLiteral("%1: \"status\" must be an integer from 100 to 599").arg(what).toStdString());
        reply.status = status->get<int>();
    }

    const Body body = entryBody(entry, context, what);
    reply.body = body.bytes;
    if (!body.contentType.isEmpty())
        reply.setHeader("Content-Type", body.contentType);

    // Set after the body's type so that an entry's own Content-Type replaces it. Header values get
    // no base URL replacement; only bodies do.
    if (const auto headers = entry.find("headers"); headers != entry.end() && !headers->is_null()) {
        if (!headers->is_object())
            throw FixtureError(QStringLiteral("%1: \"headers\" must be an object").arg(what).toStdString());
        for (const auto &[name, value] : headers->items())
            reply.setHeader(QByteArray::fromStdString(name), textOf(value).toUtf8());
    }
    return reply;
}

} // namespace tessaro::fake
