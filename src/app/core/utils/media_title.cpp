#include "core/utils/media_title.h"

#include "core/utils/text_rules.h"

#include <algorithm>

// Plain scans instead of regular expressions: titles are cleaned for every card of every reply. Each scan keeps
// what the expressions did, down to finding nothing in a text with a lone surrogate (Qt's matcher refuses such
// a subject).

namespace tessaro {

namespace {

bool isPersianUnit(QChar c)
{
    return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF;
}

bool isLatinLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool hasLatinLetter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isLatinLetter) && text.isValidUtf16();
}

// Reads the text from a position, one piece of the prefix at a time.
class PrefixReader {
public:
    explicit PrefixReader(QStringView text) : text_(text) {}

    qsizetype position() const { return i_; }

    // The word as written, or in any letter case when foldAscii (ASCII letters only: U+017F is no s).
    bool word(QStringView lowerCase, bool foldAscii)
    {
        if (text_.size() - i_ < lowerCase.size())
            return false;
        for (qsizetype k = 0; k < lowerCase.size(); ++k) {
            const char16_t c = text_[i_ + k].unicode();
            const char16_t w = lowerCase[k].unicode();
            if (c != w && !(foldAscii && w >= u'a' && w <= u'z' && c == w - (u'a' - u'A')))
                return false;
        }
        i_ += lowerCase.size();
        return true;
    }

    // The white space there, as many units as follow; how many there were.
    qsizetype spaces()
    {
        const qsizetype from = i_;
        while (i_ < text_.size() && isEcmaSpace(text_[i_]))
            ++i_;
        return i_ - from;
    }

private:
    QStringView text_;
    qsizetype i_ = 0;
};

// The length of a leading "دانلود فیلم", "دانلود سریال" (space between optional), "download movie" or
// "download series" with the white space after it; 0 when the text does not begin so.
qsizetype downloadPrefixLength(QStringView text)
{
    PrefixReader read(text);
    if (read.word(u"دانلود", false)) {
        read.spaces();
        if (!read.word(u"فیلم", false) && !read.word(u"سریال", false))
            return 0;
    } else if (read.word(u"download", true)) {
        if (read.spaces() == 0 || (!read.word(u"movie", true) && !read.word(u"series", true)))
            return 0;
    } else {
        return 0;
    }
    return read.spaces() > 0 && text.isValidUtf16() ? read.position() : 0;
}

// A candidate that wins before any other is looked at.
bool isLatinTitle(const QString &candidate)
{
    return !candidate.isEmpty() && !MediaTitle::hasPersian(candidate) && hasLatinLetter(candidate);
}

} // namespace

bool MediaTitle::hasPersian(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isPersianUnit) && text.isValidUtf16();
}

QString MediaTitle::stripDownloadPrefix(const QString &text)
{
    QString trimmed = trimWs(text);
    const qsizetype prefix = downloadPrefixLength(trimmed);
    if (prefix == 0)
        return trimmed;
    return trimWs(QStringView(trimmed).sliced(prefix));
}

QString MediaTitle::preferEnglish(const std::optional<QString> &english, const std::optional<QString> &persian,
                                  const std::optional<QString> &plain)
{
    const QString candidates[] = {stripDownloadPrefix(english.value_or(QString())),
                                  stripDownloadPrefix(plain.value_or(QString()))};
    for (const QString &candidate : candidates) {
        if (isLatinTitle(candidate))
            return candidate;
    }
    const QString persianTrimmed = trimWs(persian.value_or(QString()));
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty() && candidate != persianTrimmed)
            return candidate;
    }
    return persianTrimmed;
}

std::optional<QString> MediaTitle::englishAlone(const std::optional<QString> &english)
{
    QString candidate = stripDownloadPrefix(english.value_or(QString()));
    return isLatinTitle(candidate) ? std::optional<QString>(std::move(candidate)) : std::nullopt;
}

} // namespace tessaro
