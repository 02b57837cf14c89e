#include "core/utils/html_text.h"

#include <QStringView>

#include <algorithm>
#include <limits>
#include <optional>

// A hand-written scan rather than a regular expression: plots, genres and titles of every card pass through
// here. It reads what the expression &(?:#[xX]([0-9A-Fa-f]+)|#([0-9]+)|([A-Za-z][A-Za-z0-9]*)); read, and
// like Qt's matcher it leaves a text with a lone surrogate as it is.

namespace tessaro {

namespace {

struct NamedReference {
    QStringView name;
    char16_t character;
};

constexpr NamedReference namedReferences[] = {
    {u"amp", u'&'},         {u"lt", u'<'},          {u"gt", u'>'},          {u"quot", u'"'},
    {u"apos", u'\''},       {u"nbsp", u'\u00A0'},   {u"hellip", u'\u2026'}, {u"ndash", u'\u2013'},
    {u"mdash", u'\u2014'},  {u"lsquo", u'\u2018'},  {u"rsquo", u'\u2019'},  {u"ldquo", u'\u201C'},
    {u"rdquo", u'\u201D'},  {u"laquo", u'\u00AB'},  {u"raquo", u'\u00BB'},  {u"copy", u'\u00A9'},
    {u"eacute", u'\u00E9'}, {u"egrave", u'\u00E8'}, {u"aacute", u'\u00E1'}, {u"iacute", u'\u00ED'},
    {u"oacute", u'\u00F3'}, {u"uacute", u'\u00FA'}, {u"ntilde", u'\u00F1'}, {u"uuml", u'\u00FC'},
    {u"ouml", u'\u00F6'},   {u"auml", u'\u00E4'},
};

// The value of an ASCII digit in the base (10 or 16), or -1.
int digitValue(QChar qc, int base)
{
    const char16_t c = qc.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (base == 16 && c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (base == 16 && c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool isAsciiLetter(QChar qc)
{
    const char16_t c = qc.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// One reference as written: its digits or name, how they are read, and where it ends (after the ";").
struct Reference {
    enum Kind { Hexadecimal, Decimal, Named } kind;
    QStringView body;
    qsizetype end;
};

// The reference that begins with the "&" at `at`, if the text there is one.
std::optional<Reference> referenceAt(QStringView text, qsizetype at)
{
    const auto unit = [&](qsizetype i) { return i < text.size() ? text[i] : QChar(); };
    const auto run = [&](qsizetype from, auto belongs) {
        qsizetype i = from;
        while (i < text.size() && belongs(text[i]))
            ++i;
        return i;
    };
    Reference::Kind kind;
    qsizetype from = 0;
    qsizetype to = 0;
    if (unit(at + 1) == u'#') {
        const bool hexadecimal = unit(at + 2) == u'x' || unit(at + 2) == u'X';
        kind = hexadecimal ? Reference::Hexadecimal : Reference::Decimal;
        from = at + (hexadecimal ? 3 : 2);
        const int base = hexadecimal ? 16 : 10;
        to = run(from, [base](QChar c) { return digitValue(c, base) >= 0; });
    } else if (isAsciiLetter(unit(at + 1))) {
        kind = Reference::Named;
        from = at + 1;
        to = run(from + 1, [](QChar c) { return isAsciiLetter(c) || digitValue(c, 10) >= 0; });
    } else {
        return std::nullopt;
    }
    if (to == from || unit(to) != u';')
        return std::nullopt;
    return Reference{kind, text.sliced(from, to - from), to + 1};
}

// The character of a numeric reference; none when the digits overflow 64 bits or name no character.
std::optional<char32_t> numericCharacter(QStringView digits, int base)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c, base);
        if (value > (largest - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    if (value <= 0 || value > 0x10FFFF || QChar::isSurrogate(char32_t(value)))
        return std::nullopt;
    return char32_t(value);
}

std::optional<char32_t> replacement(const Reference &reference)
{
    if (reference.kind == Reference::Hexadecimal)
        return numericCharacter(reference.body, 16);
    if (reference.kind == Reference::Decimal)
        return numericCharacter(reference.body, 10);
    for (const NamedReference &named : namedReferences) {
        if (named.name == reference.body)
            return named.character;
    }
    return std::nullopt;
}

} // namespace

QString decodeHtmlEntities(const QString &text)
{
    qsizetype at = text.indexOf(u'&');
    if (at < 0 || !QStringView(text).isValidUtf16())
        return text;
    // Written in place: every reference is longer than the units it stands for.
    QString decoded(text.size(), Qt::Uninitialized);
    QChar *out = decoded.data();
    qsizetype copiedUpTo = 0;
    while (at >= 0) {
        const std::optional<Reference> reference = referenceAt(text, at);
        if (!reference) {
            at = text.indexOf(u'&', at + 1);
            continue;
        }
        if (const std::optional<char32_t> character = replacement(*reference)) {
            out = std::copy(text.cbegin() + copiedUpTo, text.cbegin() + at, out);
            if (QChar::requiresSurrogates(*character)) {
                *out++ = QChar(QChar::highSurrogate(*character));
                *out++ = QChar(QChar::lowSurrogate(*character));
            } else {
                *out++ = QChar(char16_t(*character));
            }
            copiedUpTo = reference->end;
        }
        at = text.indexOf(u'&', reference->end);
    }
    out = std::copy(text.cbegin() + copiedUpTo, text.cend(), out);
    decoded.truncate(out - decoded.constData());
    return decoded;
}

} // namespace tessaro
