/*
 * Translates a pattern in one left-to-right pass with a single cursor. run() repeats term(), which
 * reads the construct at the cursor and appends its PCRE form to the output; escape() decodes
 * backslash sequences for both plain text and classes, and characterClass() collects a whole class
 * before writing it. Ignoring case is spelled out in the output as pairs and ranges of ASCII
 * letters, so the final expression needs no options. The translator raises no errors itself: what
 * it copies through, such as an unbalanced parenthesis, is left for QRegularExpression to judge.
 */
#include "core/utils/text_rules.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// Rewrites an ECMAScript pattern into PCRE syntax with the same meaning, so QRegularExpression runs it without
// the caseless or Unicode-property options, whose PCRE meanings differ from ECMAScript's.

namespace tessaro {

namespace {

// isEcmaSpace's set as PCRE class items.
QString spaceItems()
{
    // The items carry no brackets, so callers can join them to others or negate them. \x{0B}
    // stands for the vertical tab because PCRE reads \v as a whole class of vertical whitespace.
    return QStringLiteral(
        "\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}");
}

QString codePoint(char32_t c)
{
    // In hex a character is literal wherever it lands: a dot becomes \x{2e}, and ^ or ] cannot act
    // as class syntax.
    return QStringLiteral("\\x{%1}").arg(uint(c), 0, 16);
}

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts, which are not part of the pattern
    // syntax.
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

char32_t otherCase(char32_t letter)
{
    // ASCII cases differ only in bit 0x20: a (0x61) and A (0x41). This holds for letters only; [
    // (0x5B) would turn into { (0x7B).
    return letter ^ 0x20;
}

// What a backslash sequence stands for: one character, a class escape letter (dDwWsS), or PCRE text that
// means the same outside a class (word boundaries, backreferences).
struct Escape {
    // `character` holds the code point for Character and the letter itself for ClassLetter; `raw`
    // is filled only for Raw.
    enum Kind { Character, ClassLetter, Raw } kind;
    char32_t character = 0;
    QString raw;
};

class Translator {
public:
    Translator(QStringView pattern, bool ignoreCase) : p_(pattern), ignoreCase_(ignoreCase) {}

    QString run()
    {
        // The loop ends because each branch of term() consumes at least one code unit.
        while (!atEnd())
            term();
        return out_;
    }

private:
    bool atEnd() const { return i_ >= p_.size(); }
    // Past the end this gives a null QChar, which equals no syntax character, so lookahead needs
    // no bounds check. A pattern may itself contain a null, so loops test atEnd() instead.
    QChar at(qsizetype ahead = 0) const { return i_ + ahead < p_.size() ? p_[i_ + ahead] : QChar(); }

    char32_t takeCharacter()
    {
        // Needs at least one unread code unit, which callers ensure. A surrogate pair becomes one
        // code point, so it can serve as a single range bound; a lone surrogate is returned as it
        // is.
        const QChar c = p_[i_++];
        if (c.isHighSurrogate() && !atEnd() && p_[i_].isLowSurrogate())
            return QChar::surrogateToUcs4(c, p_[i_++]);
        return c.unicode();
    }

    std::optional<char32_t> takeHex(int digits)
    {
        // Takes all the digits or none. On failure the cursor stays just after the x or u, so \xZ1
        // becomes a literal x followed by Z1.
        if (i_ + digits > p_.size())
            return std::nullopt;
        for (int k = 0; k < digits; ++k) {
            if (!isHexDigit(p_[i_ + k]))
                return std::nullopt;
        }
        const uint value = p_.sliced(i_, digits).toUInt(nullptr, 16);
        i_ += digits;
        return value;
    }

    // \uXXXX, joining an escaped surrogate pair into one character.
    std::optional<char32_t> takeUnicodeEscape()
    {
        const auto first = takeHex(4);
        if (!first || !QChar::isHighSurrogate(*first) || at() != u'\\' || at(1) != u'u')
            return first;
        const qsizetype mark = i_;
        i_ += 2;
        const auto second = takeHex(4);
        if (second && QChar::isLowSurrogate(*second))
            return QChar::surrogateToUcs4(char16_t(*first), char16_t(*second));
        i_ = mark;
        return first;
    }

    char32_t takeLegacyOctal()
    {
        char32_t value = 0;
        // The value may not pass 0377 (255): \101 gives 65, while \400 stops at 32, since 32 * 8 +
        // 0 is 256, and leaves the last 0 as a literal.
        for (int k = 0; k < 3 && at() >= u'0' && at() <= u'7' && value * 8 + (at().unicode() - u'0') <= 0377; ++k)
            value = value * 8 + (p_[i_++].unicode() - u'0');
        return value;
    }

    // Reads the sequence after a backslash.
    Escape escape(bool inClass)
    {
        // A lone trailing backslash is kept, so PCRE rejects the pattern.
        if (atEnd())
            return {Escape::Raw, 0, QStringLiteral("\\")};
        const QChar c = at();
        switch (c.unicode()) {
        case u'd': case u'D': case u'w': case u'W': case u's': case u'S':
            ++i_;
            return {Escape::ClassLetter, c.unicode(), {}};
        case u'b':
            ++i_;
            // Inside a class there are no word boundaries: \b is a backspace there, and \B just
            // the letter.
            return inClass ? Escape{Escape::Character, 0x08, {}} : Escape{Escape::Raw, 0, QStringLiteral("\\b")};
        case u'B':
            ++i_;
            return inClass ? Escape{Escape::Character, u'B', {}} : Escape{Escape::Raw, 0, QStringLiteral("\\B")};
        case u't': ++i_; return {Escape::Character, 0x09, {}};
        case u'n': ++i_; return {Escape::Character, 0x0A, {}};
        case u'v': ++i_; return {Escape::Character, 0x0B, {}};
        case u'f': ++i_; return {Escape::Character, 0x0C, {}};
        case u'r': ++i_; return {Escape::Character, 0x0D, {}};
        case u'c':
            if (isAsciiLetter(at(1).unicode())) {
                i_ += 2;
                // The remainder by 32 serves both cases: J is 74 and j is 106, and both give 10,
                // the line feed.
                return {Escape::Character, char32_t(p_[i_ - 1].unicode() % 32), {}};
            }
            return {Escape::Character, u'\\', {}}; // "\c" alone is a backslash; the c is read next
        case u'x': {
            ++i_;
            const auto value = takeHex(2);
            return {Escape::Character, value.value_or(u'x'), {}};
        }
        case u'u': {
            ++i_;
            const auto value = takeUnicodeEscape();
            return {Escape::Character, value.value_or(u'u'), {}};
        }
        case u'k':
            if (!inClass && at(1) == u'<') {
                const qsizetype close = p_.indexOf(u'>', i_);
                // The name is copied untouched, so letters in it are not paired when ignoring
                // case. Without a closing > the k is a literal and the < is read next.
                if (close > 0) {
                    const QString raw = u'\\' + p_.sliced(i_, close + 1 - i_).toString();
                    i_ = close + 1;
                    return {Escape::Raw, 0, raw};
                }
            }
            ++i_;
            return {Escape::Character, u'k', {}};
        default:
            break;
        }
        if (c == u'0' && !isAsciiDigit(at(1))) {
            ++i_;
            return {Escape::Character, 0, {}};
        }
        // A class has no backreferences, so \1 is octal there; outside, only a leading 0 makes a
        // number octal.
        if (c >= u'0' && c <= u'7' && (inClass || c == u'0'))
            return {Escape::Character, takeLegacyOctal(), {}};
        if (isAsciiDigit(c) && !inClass) {
            QString raw = QStringLiteral("\\");
            while (isAsciiDigit(at()))
                raw += p_[i_++];
            return {Escape::Raw, 0, raw};
        }
        // PCRE gives some escaped letters its own meaning, such as \A for the subject's start.
        // Decoding to a plain character makes \A come out as \x{41}.
        return {Escape::Character, takeCharacter(), {}};
    }

    void literal(char32_t c)
    {
        // With ignoreCase an a is written as [aA].
        if (ignoreCase_ && isAsciiLetter(c))
            out_ += u'[' + QString(QChar(c)) + QChar(otherCase(c)) + u']';
        else
            out_ += codePoint(c);
    }

    void classLetter(char16_t letter)
    {
        // PCRE's plain \s covers only ASCII, so \s and \S are written out. Its \d and \w without
        // Unicode properties already match the ECMAScript sets.
        if (letter == u's')
            out_ += u'[' + spaceItems() + u']';
        else if (letter == u'S')
            out_ += QStringLiteral("[^") + spaceItems() + u']';
        else
            out_ += u'\\' + QString(QChar(letter));
    }

    void term()
    {
        const QChar c = at();
        switch (c.unicode()) {
        case u'\\': {
            ++i_;
            const Escape e = escape(false);
            if (e.kind == Escape::Character)
                literal(e.character);
            else if (e.kind == Escape::ClassLetter)
                classLetter(char16_t(e.character));
            else
                out_ += e.raw;
            return;
        }
        case u'[':
            ++i_;
            characterClass();
            return;
        case u'.':
            ++i_;
            // These are ECMAScript's four line terminators; what PCRE's own dot leaves out depends
            // on its newline setting.
            out_ += QStringLiteral("[^\\n\\r\\x{2028}\\x{2029}]");
            return;
        case u'$':
            ++i_;
            out_ += QStringLiteral("\\z"); // PCRE's $ would also match before a final line feed
            return;
        case u'(':
            groupOpening();
            return;
        case u'{':
            quantifierOrBrace();
            return;
        case u'}': case u']':
            ++i_;
            // The closers of classes and quantifiers are consumed by their own methods, so one
            // that arrives here is literal.
            out_ += u'\\' + QString(c);
            return;
        default:
            break;
        }
        // Everything else, from plain text to ^, | and *, is copied as it stands, apart from
        // letters when ignoring case.
        const char32_t ch = takeCharacter();
        if (ignoreCase_ && isAsciiLetter(ch))
            literal(ch);
        else
            out_ += QString::fromUcs4(&ch, 1);
    }

    // Group syntax is the same in both; its letters (a group name) must not be case-folded.
    void groupOpening()
    {
        out_ += p_[i_++];
        if (at() != u'?')
            return;
        out_ += p_[i_++];
        // (?<Name> is copied up to its >, or to the pattern's end if there is none. (?<= and (?<!
        // are lookbehinds, whose remaining characters term() copies.
        if (at() == u'<' && at(1) != u'=' && at(1) != u'!') {
            const qsizetype close = p_.indexOf(u'>', i_);
            const qsizetype end = close < 0 ? p_.size() : close + 1;
            out_ += p_.sliced(i_, end - i_);
            i_ = end;
        }
    }

    // A brace that does not begin {n}, {n,} or {n,m} is a literal brace.
    void quantifierOrBrace()
    {
        qsizetype j = i_ + 1;
        const auto digitsFrom = [&](qsizetype k) {
            while (k < p_.size() && isAsciiDigit(p_[k]))
                ++k;
            return k;
        };
        qsizetype k = digitsFrom(j);
        bool quantifier = k > j;
        // In {2,} no digits follow the comma, so k stops at the brace at once and the quantifier
        // stands. {,5} has no first number: it becomes \{ and its remaining characters are read
        // one by one.
        if (quantifier && k < p_.size() && p_[k] == u',')
            k = digitsFrom(k + 1);
        quantifier = quantifier && k < p_.size() && p_[k] == u'}';
        if (quantifier) {
            out_ += p_.sliced(i_, k + 1 - i_);
            i_ = k + 1;
        } else {
            ++i_;
            out_ += QStringLiteral("\\{");
        }
    }

    struct ClassAtom {
        bool isLetter = false; // a class escape such as \d
        char32_t value = 0;
    };

    ClassAtom classAtom()
    {
        if (at() != u'\\')
            return {false, takeCharacter()};
        ++i_;
        const Escape e = escape(true);
        if (e.kind == Escape::ClassLetter)
            return {true, e.character};
        // Inside a class only a backslash at the pattern's end comes back as Raw; the class is
        // then unterminated as well.
        return {false, e.kind == Escape::Character ? e.character : u'\\'};
    }

    void characterClass()
    {
        const bool negated = at() == u'^';
        if (negated)
            ++i_;
        // PCRE would take a ] in first place as a member. In ECMAScript [] matches nothing, hence
        // a lookahead that must fail, and [^] matches any character, line feeds included.
        if (at() == u']') {
            ++i_;
            out_ += negated ? QStringLiteral("(?s:.)") : QStringLiteral("(?!)");
            return;
        }
        // The parts are gathered before anything is written, because a \S anywhere in the class
        // changes the form of the whole output.
        std::vector<std::pair<char32_t, char32_t>> ranges;
        QString letters;
        bool space = false;
        bool nonSpace = false;
        const auto add = [&](const ClassAtom &atom) {
            if (!atom.isLetter)
                ranges.emplace_back(atom.value, atom.value);
            else if (atom.value == u's')
                space = true;
            else if (atom.value == u'S')
                nonSpace = true;
            else
                letters += QLatin1Char('\\') + QChar(atom.value);
        };
        while (!atEnd() && at() != u']') {
            const ClassAtom from = classAtom();
            // A hyphen forms a range only when a further member follows: in [a-] it is literal.
            // The size check covers a pattern that ends right after the hyphen.
            if (at() == u'-' && at(1) != u']' && i_ + 1 < p_.size()) {
                ++i_;
                const ClassAtom to = classAtom();
                if (!from.isLetter && !to.isLetter) {
                    ranges.emplace_back(from.value, to.value);
                    continue;
                }
                // a class escape cannot bound a range, so the hyphen is literal
                add(from);
                add({false, u'-'});
                add(to);
                continue;
            }
            add(from);
        }
        const bool closed = !atEnd();
        if (closed)
            ++i_;

        QString items;
        for (const auto &[low, high] : ranges) {
            items += low == high ? codePoint(low) : codePoint(low) + u'-' + codePoint(high);
            // Ignoring case, [a-f] becomes \x{61}-\x{66}\x{41}-\x{46}. A reversed range such as
            // [z-a] gains no counterpart and goes to PCRE as it is, to be rejected there.
            if (ignoreCase_)
                items += foldedRanges(low, high);
        }
        items += letters;
        if (space)
            items += spaceItems();

        if (!closed) {
            out_ += u'[' + items; // unterminated: PCRE reports it
        } else if (!nonSpace) {
            out_ += (negated ? QStringLiteral("[^") : QStringLiteral("[")) + items + u']';
        } else if (!negated) {
            // PCRE has no class union with a negated set, so [x\S] becomes x or any non-space
            const QString rest = QStringLiteral("[^") + spaceItems() + u']';
            // An empty item list must not produce [], so \S alone is written as the negated set.
            // The group lets a following quantifier apply to both alternatives.
            out_ += items.isEmpty() ? rest : QStringLiteral("(?:[") + items + QStringLiteral("]|") + rest + u')';
        } else {
            // [^x\S]: a space that is not x
            const QString spaces = u'[' + spaceItems() + u']';
            out_ += items.isEmpty() ? spaces : QStringLiteral("(?:(?![") + items + QStringLiteral("])") + spaces + u')';
        }
    }

    // The other-case counterparts of the ASCII letters inside [low, high].
    static QString foldedRanges(char32_t low, char32_t high)
    {
        QString folded;
        for (const auto &[first, last] : {std::pair<char32_t, char32_t>{u'A', u'Z'}, {u'a', u'z'}}) {
            // The range is clipped to each alphabet because otherCase() is valid for letters only.
            // [X-c] yields x-z from its upper part and A-C from its lower part; the punctuation
            // between Z and a has no counterpart.
            const char32_t from = std::max(low, first);
            const char32_t to = std::min(high, last);
            if (from <= to)
                folded += codePoint(otherCase(from)) + u'-' + codePoint(otherCase(to));
        }
        return folded;
    }

    // A view only: the pattern string must outlive the translator, as it does in ecmaRegex.
    QStringView p_;
    bool ignoreCase_;
    qsizetype i_ = 0;
    QString out_;
};

} // namespace

QRegularExpression ecmaRegex(const QString &pattern, bool ignoreCase)
{
    // A pattern PCRE rejects comes back as an invalid expression, which callers can detect with
    // isValid().
    return QRegularExpression(Translator(pattern, ignoreCase).run());
}

} // namespace tessaro
