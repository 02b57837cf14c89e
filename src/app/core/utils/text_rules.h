#pragma once

#include <QChar>
#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <string_view>

namespace tessaro {

// Removes Unicode White_Space and U+FEFF at both ends. U+200C is a letter joiner, not space, and stays.
// Use this wherever a text is "trimmed": QString::trimmed() keeps U+FEFF.
QString trimWs(QStringView text);
// The same; a text with nothing to trim is handed back as it is, without a copy.
QString trimWs(const QString &text);
// The part of the text trimWs keeps, without a copy.
QStringView trimWsView(QStringView text);

// Whether all bytes are ASCII: such UTF-8 is the same units in UTF-16, and the white space trimWs removes
// from it is ASCII white space only, which trimAsciiWs removes.
bool isAscii(std::string_view bytes);
std::string_view trimAsciiWs(std::string_view ascii);

// The decimal text of the number with each ASCII digit replaced by its Persian digit.
QString persianDigits(qint64 number);

// The characters ECMAScript's \s matches: its WhiteSpace and LineTerminator sets (U+0085 is not one of them).
bool isEcmaSpace(QChar c);

// Compiles a pattern written for ECMAScript (without its Unicode mode) so that it matches as ECMAScript would:
// \s and \S use isEcmaSpace's set, \d and \w stay ASCII, "." stops at every line terminator, "$" is the end of
// the text only, and ignoreCase folds ASCII letters alone (PCRE's caseless mode would also fold U+017F to s and
// U+212A to k). A pattern PCRE cannot compile gives an invalid expression, as QRegularExpression does.
QRegularExpression ecmaRegex(const QString &pattern, bool ignoreCase = false);

} // namespace tessaro
