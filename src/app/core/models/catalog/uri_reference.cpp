/*
 * Splits a URI reference into its parts, decodes its query into ordered pairs, and writes both
 * back as text. The parts are kept as written; only the parameters are decoded. Since parse checks
 * the percent escapes of the whole text first, the later decoding can rely on them. A failure in
 * any step makes parse return nothing rather than a partial result.
 */
#include "core/models/catalog/uri_reference.h"

#include <QStringDecoder>
#include <QUrl>

namespace tessaro {

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A plain range check, because QChar::isDigit also accepts the digits of other scripts.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool percentEscapesWellFormed(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        // Two hex digits must follow: "%41" passes, "%4" at the end of the text fails.
        if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]))
            return false;
        i += 2;
    }
    return true;
}

bool isScheme(QStringView text)
{
    if (text.isEmpty() || !isAsciiLetter(text.front()))
        return false;
    for (const QChar c : text) {
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.')
            return false;
    }
    return true;
}

// The port after the host (an IPv6 host is bracketed) must be digits when there is one.
bool portWellFormed(QStringView authority)
{
    // Cutting at the last "@" keeps a colon in the user part from being taken for the port's.
    const qsizetype at = authority.lastIndexOf(u'@');
    QStringView hostPort = at < 0 ? authority : authority.mid(at + 1);
    if (hostPort.startsWith(u'[')) {
        const qsizetype close = hostPort.indexOf(u']');
        if (close < 0)
            return false;
        // Drops the bracketed host with its colons: "[::1]:8080" leaves ":8080", while "[::1]x"
        // fails.
        hostPort = hostPort.mid(close + 1);
        if (!hostPort.isEmpty() && !hostPort.startsWith(u':'))
            return false;
    }
    const qsizetype colon = hostPort.lastIndexOf(u':');
    if (colon < 0)
        return true;
    // An empty port passes, as in "host:".
    for (const QChar c : hostPort.mid(colon + 1)) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

// "+" is a blank, then the percent escapes give UTF-8 bytes; none when they are not UTF-8.
std::optional<QString> formDecode(QStringView component)
{
    QByteArray bytes = component.toUtf8();
    // Must come before the percent decoding, or an escaped plus would turn into a blank: "a%2Bb+c"
    // gives "a+b c".
    bytes.replace('+', ' ');
    bytes = QByteArray::fromPercentEncoding(bytes);
    // Stateless makes an incomplete sequence at the end an error. The decoding runs when its
    // result becomes a QString, so hasError is asked only afterwards.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

// "a=1&&b&a=2" gives a=2, then b with an empty value: empty pieces are skipped and a repeated name
// keeps its first place but takes the last value. One pair that cannot be decoded fails the whole
// query.
std::optional<OrderedQuery> decodeQuery(QStringView query)
{
    OrderedQuery parameters;
    for (const QStringView pair : query.split(u'&')) {
        // Only the first "=" separates, so "a=b=c" has the value "b=c".
        const qsizetype equals = pair.indexOf(u'=');
        const QStringView name = equals < 0 ? pair : pair.left(equals);
        if (name.isEmpty())
            continue;
        const std::optional<QString> decodedName = formDecode(name);
        const std::optional<QString> decodedValue = formDecode(equals < 0 ? QStringView() : pair.mid(equals + 1));
        if (!decodedName || !decodedValue)
            return std::nullopt;
        parameters.set(*decodedName, *decodedValue);
    }
    return parameters;
}

} // namespace

// Keeps each name unique, which lets value() stop at the first match.
void OrderedQuery::set(const QString &name, const QString &value)
{
    for (auto &pair : m_pairs) {
        if (pair.first == name) {
            pair.second = value;
            return;
        }
    }
    m_pairs.append({name, value});
}

// An absent name gives nothing, while a name with no value gives an empty text.
std::optional<QString> OrderedQuery::value(QStringView name) const
{
    for (const auto &pair : m_pairs) {
        if (pair.first == name)
            return pair.second;
    }
    return std::nullopt;
}

QString OrderedQuery::toFormEncoded() const
{
    QString out;
    for (const auto &[name, value] : m_pairs) {
        if (!out.isEmpty())
            out += u'&';
        out += formEncode(name);
        // An empty value drops the "=", so "b=" is written back as "b".
        if (!value.isEmpty())
            out += u'=' + formEncode(value);
    }
    return out;
}

QString formEncode(const QString &text)
{
    // Blanks are exempt from escaping and then become "+"; a real plus is already "%2B" by then.
    // "a b+c" gives "a+b%2Bc".
    QByteArray encoded = QUrl::toPercentEncoding(text, QByteArrayLiteral(" "));
    encoded.replace(' ', '+');
    return QString::fromLatin1(encoded);
}

std::optional<UriReference> UriReference::parse(QStringView text)
{
    if (!percentEscapesWellFormed(text))
        return std::nullopt;

    UriReference uri;
    QStringView rest = text;
    // The fragment is cut first because it may hold a "?", and the query next because it may hold
    // ":" or "/".
    const qsizetype hash = rest.indexOf(u'#');
    if (hash >= 0) {
        uri.m_fragment = rest.mid(hash + 1).toString();
        rest = rest.left(hash);
    }
    const qsizetype question = rest.indexOf(u'?');
    if (question >= 0) {
        uri.m_query = rest.mid(question + 1).toString();
        rest = rest.left(question);
    }
    const qsizetype colon = rest.indexOf(u':');
    const qsizetype slash = rest.indexOf(u'/');
    if (colon >= 0 && (slash < 0 || colon < slash)) {
        // A colon in the first segment can only end a scheme.
        if (!isScheme(rest.left(colon)))
            return std::nullopt;
        uri.m_scheme = rest.left(colon).toString();
        rest = rest.mid(colon + 1);
    }
    if (rest.startsWith(u"//")) {
        rest = rest.mid(2);
        const qsizetype end = rest.indexOf(u'/');
        const QStringView authority = end < 0 ? rest : rest.left(end);
        if (!portWellFormed(authority))
            return std::nullopt;
        uri.m_authority = authority.toString();
        rest = end < 0 ? QStringView() : rest.mid(end);
    }
    uri.m_path = rest.toString();

    if (uri.m_query) {
        std::optional<OrderedQuery> parameters = decodeQuery(*uri.m_query);
        if (!parameters)
            return std::nullopt;
        uri.m_parameters = std::move(*parameters);
    }
    return uri;
}

// The query given takes the place of the reference's own and must already be encoded. Without one
// no "?" is written, while an empty one leaves a bare "?".
QString UriReference::toStringWithQuery(const std::optional<QString> &query) const
{
    QString out;
    if (!m_scheme.isEmpty())
        out += m_scheme + u':';
    if (m_authority)
        out += QStringLiteral("//") + *m_authority;
    out += m_path;
    if (query)
        out += u'?' + *query;
    if (m_fragment)
        out += u'#' + *m_fragment;
    return out;
}

} // namespace tessaro
