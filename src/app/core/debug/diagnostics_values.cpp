#include "core/debug/diagnostics_log.h"

#include "core/debug/diagnostics_line.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cmath>

namespace tessaro {

namespace {

QString lastNonEmptySegment(const QUrl &url)
{
    // Split before decoding, so an encoded "/" inside a segment does not start a new one.
    const QStringList segments = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return {};
    // A decoded line feed would end the entry and let the rest of the address pose as the next one:
    // such characters keep their encoded form.
    const QString decoded = QUrl::fromPercentEncoding(segments.last().toUtf8());
    QString segment;
    segment.reserve(decoded.size());
    for (const QChar character : decoded) {
        if (breaksLogLine(character))
            segment += QString::fromLatin1(QString(character).toUtf8().toPercentEncoding());
        else
            segment += character;
    }
    return segment;
}

QString floatText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QLatin1String(".0");
    return text;
}

QString variantText(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("null");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return floatText(value.toDouble());
    default:
        // Integers and texts; QVariant converts numbers without a locale.
        return value.toString();
    }
}

} // namespace

QString DiagnosticsLog::safeUrl(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return QStringLiteral("(invalid url)");
    return parsed.scheme() + QLatin1String("://") + parsed.host() + QStringLiteral("/\u2026/")
        + lastNonEmptySegment(parsed);
}

QString DiagnosticsLog::clip(const QString &value, qsizetype max)
{
    QString text = value;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    max = std::max<qsizetype>(max, 0);
    if (text.size() > max)
        return text.left(max) + QChar(0x2026);
    return text;
}

QString DiagnosticsLog::clip(const std::optional<QString> &value, qsizetype max)
{
    return clip(value ? *value : QStringLiteral("null"), max);
}

QString DiagnosticsLog::clip(const QVariant &value, qsizetype max)
{
    return clip(variantText(value), max);
}

} // namespace tessaro
