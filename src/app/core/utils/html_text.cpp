#include "core/utils/html_text.h"

#include "core/utils/text_rules.h"

#include <QHash>
#include <QRegularExpression>

#include <charconv>
#include <optional>

namespace tessaro {

namespace {

const QHash<QString, char16_t> &namedReferences()
{
    static const QHash<QString, char16_t> table = {
        {QStringLiteral("amp"), u'&'},         {QStringLiteral("lt"), u'<'},
        {QStringLiteral("gt"), u'>'},          {QStringLiteral("quot"), u'"'},
        {QStringLiteral("apos"), u'\''},       {QStringLiteral("nbsp"), u'\u00A0'},
        {QStringLiteral("hellip"), u'\u2026'}, {QStringLiteral("ndash"), u'\u2013'},
        {QStringLiteral("mdash"), u'\u2014'},  {QStringLiteral("lsquo"), u'\u2018'},
        {QStringLiteral("rsquo"), u'\u2019'},  {QStringLiteral("ldquo"), u'\u201C'},
        {QStringLiteral("rdquo"), u'\u201D'},  {QStringLiteral("laquo"), u'\u00AB'},
        {QStringLiteral("raquo"), u'\u00BB'},  {QStringLiteral("copy"), u'\u00A9'},
        {QStringLiteral("eacute"), u'\u00E9'}, {QStringLiteral("egrave"), u'\u00E8'},
        {QStringLiteral("aacute"), u'\u00E1'}, {QStringLiteral("iacute"), u'\u00ED'},
        {QStringLiteral("oacute"), u'\u00F3'}, {QStringLiteral("uacute"), u'\u00FA'},
        {QStringLiteral("ntilde"), u'\u00F1'}, {QStringLiteral("uuml"), u'\u00FC'},
        {QStringLiteral("ouml"), u'\u00F6'},   {QStringLiteral("auml"), u'\u00E4'},
    };
    return table;
}

const QRegularExpression &characterReference()
{
    static const QRegularExpression pattern =
        ecmaRegex(QStringLiteral("&(?:#[xX]([0-9A-Fa-f]+)|#([0-9]+)|([A-Za-z][A-Za-z0-9]*));"));
    return pattern;
}

// The character of a numeric reference; none when the digits overflow 64 bits or name no character.
std::optional<QString> numericCharacter(QStringView digits, int base)
{
    const QByteArray ascii = digits.toLatin1();
    qint64 value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, base);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    if (value <= 0 || value > 0x10FFFF || QChar::isSurrogate(char32_t(value)))
        return std::nullopt;
    const char32_t codePoint = char32_t(value);
    return QString::fromUcs4(&codePoint, 1);
}

std::optional<QString> replacement(const QRegularExpressionMatch &reference)
{
    if (reference.hasCaptured(1))
        return numericCharacter(reference.capturedView(1), 16);
    if (reference.hasCaptured(2))
        return numericCharacter(reference.capturedView(2), 10);
    const auto named = namedReferences().constFind(reference.captured(3));
    if (named == namedReferences().constEnd())
        return std::nullopt;
    return QString(QChar(*named));
}

} // namespace

QString decodeHtmlEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype copiedUpTo = 0;
    for (auto it = characterReference().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch reference = it.next();
        const std::optional<QString> character = replacement(reference);
        if (!character)
            continue;
        decoded += QStringView(text).sliced(copiedUpTo, reference.capturedStart() - copiedUpTo);
        decoded += *character;
        copiedUpTo = reference.capturedEnd();
    }
    decoded += QStringView(text).sliced(copiedUpTo);
    return decoded;
}

} // namespace tessaro
