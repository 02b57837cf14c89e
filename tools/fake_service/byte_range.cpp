/*
 * Turns a range header and a size into one inclusive span of bytes, an unsatisfiable answer, or
 * the default answer when the header is malformed or lists several ranges.
 */
#include "byte_range.h"

#include <QByteArray>

#include <algorithm>
#include <optional>

namespace tessaro::fake {

namespace {

std::optional<qint64> digits(QByteArrayView text)
{
    // Checked before converting because toLongLong would also take a sign, as in "+5".
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

RangeAnswer answerRange(QByteArrayView header, qint64 size)
{
    const QByteArray text = header.toByteArray().trimmed();
    if (!text.toLower().startsWith("bytes="))
        return {};
    const QByteArray range = text.mid(6).trimmed();
    const qsizetype dash = range.indexOf('-');
    if (dash < 0 || range.contains(','))
        return {};
    const QByteArray head = range.left(dash).trimmed();
    const QByteArray tail = range.mid(dash + 1).trimmed();

    if (head.isEmpty()) {
        const auto suffix = digits(tail);
        if (!suffix)
            return {};
        if (*suffix == 0 || size == 0)
            return {RangeAnswer::Unsatisfiable};
        // Of 1000 bytes, "-200" gives 800 to 999, and "-5000" is clamped to 0 to 999.
        return {RangeAnswer::Part, std::max<qint64>(0, size - *suffix), size - 1};
    }

    const auto first = digits(head);
    const auto last = tail.isEmpty() ? std::optional<qint64>(size - 1) : digits(tail);
    // An open end skips the order check: for 1000 bytes, "1000-" has last 999 below first, yet
    // must reach the unsatisfiable answer.
    if (!first || !last || (!tail.isEmpty() && *last < *first))
        return {};
    if (*first >= size)
        return {RangeAnswer::Unsatisfiable};
    return {RangeAnswer::Part, *first, std::min(*last, size - 1)};
}

} // namespace tessaro::fake
