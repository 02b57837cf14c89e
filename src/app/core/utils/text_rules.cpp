/*
 * Holds the white space, ASCII and digit rules that the other text helpers build on. Both trimWs
 * overloads go through trimWsView, and two predicates over one shared separator list decide what
 * counts as space for trimming and for ECMAScript.
 */
#include "core/utils/text_rules.h"

#include <algorithm>

namespace tessaro {

namespace {

bool isSpaceSeparatorOrLineSeparator(char16_t c)
{
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
        || c == 0x205F || c == 0x3000;
}

bool isTrimmed(QChar qc)
{
    const char16_t c = qc.unicode();
    // U+0085 is trimmed here but is absent from isEcmaSpace; the two sets differ in nothing else.
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0xFEFF
        || isSpaceSeparatorOrLineSeparator(c);
}

} // namespace

QStringView trimWsView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    // The view points into the caller's text, which must outlive it.
    return text.sliced(begin, end - begin);
}

QString trimWs(QStringView text)
{
    return trimWsView(text).toString();
}

QString trimWs(const QString &text)
{
    const QStringView part = trimWsView(text);
    // Trimming only shortens, so equal sizes mean nothing was removed.
    return part.size() == text.size() ? text : part.toString();
}

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view trimAsciiWs(std::string_view ascii)
{
    const auto isSpace = [](char c) { return (c >= '\t' && c <= '\r') || c == ' '; };
    while (!ascii.empty() && isSpace(ascii.front()))
        ascii.remove_prefix(1);
    while (!ascii.empty() && isSpace(ascii.back()))
        ascii.remove_suffix(1);
    return ascii;
}

bool isEcmaSpace(QChar qc)
{
    const char16_t c = qc.unicode();
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x00A0 || c == 0xFEFF
        || isSpaceSeparatorOrLineSeparator(c);
}

QString persianDigits(qint64 number)
{
    QString text = QString::number(number);
    for (QChar &c : text) {
        // A minus sign is no digit and stays as it is: -12 keeps its ASCII sign before two Persian
        // digits.
        if (c >= u'0' && c <= u'9')
            c = QChar(char16_t(u'\u06F0' + (c.unicode() - u'0')));
    }
    return text;
}

} // namespace tessaro
