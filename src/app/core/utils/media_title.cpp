#include "core/utils/media_title.h"

#include "core/utils/text_rules.h"

#include <QRegularExpression>

namespace tessaro {

namespace {

const QRegularExpression &persianLetter()
{
    static const QRegularExpression pattern = ecmaRegex(QStringLiteral("[\\u0600-\\u06FF]"));
    return pattern;
}

const QRegularExpression &latinLetter()
{
    static const QRegularExpression pattern = ecmaRegex(QStringLiteral("[A-Za-z]"));
    return pattern;
}

const QRegularExpression &downloadPrefix()
{
    static const QRegularExpression pattern =
        ecmaRegex(QStringLiteral("^(دانلود\\s*(فیلم|سریال)|Download\\s+(Movie|Series))\\s+"), true);
    return pattern;
}

} // namespace

bool MediaTitle::hasPersian(QStringView text)
{
    return persianLetter().match(text).hasMatch();
}

QString MediaTitle::stripDownloadPrefix(const QString &text)
{
    QString trimmed = trimWs(text);
    if (trimmed.isEmpty())
        return trimmed;
    const QRegularExpressionMatch prefix = downloadPrefix().match(trimmed);
    if (prefix.hasMatch())
        trimmed.remove(prefix.capturedStart(), prefix.capturedLength());
    return trimWs(trimmed);
}

QString MediaTitle::preferEnglish(const std::optional<QString> &english, const std::optional<QString> &persian,
                                  const std::optional<QString> &plain)
{
    const QString candidates[] = {stripDownloadPrefix(english.value_or(QString())),
                                  stripDownloadPrefix(plain.value_or(QString()))};
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty() && !hasPersian(candidate) && latinLetter().match(candidate).hasMatch())
            return candidate;
    }
    const QString persianTrimmed = trimWs(persian.value_or(QString()));
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty() && candidate != persianTrimmed)
            return candidate;
    }
    return persianTrimmed;
}

} // namespace tessaro
