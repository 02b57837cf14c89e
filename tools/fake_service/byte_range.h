#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace tessaro::fake {

// The answer to a "Range" header for a file of a given size.
struct RangeAnswer
{
    enum Kind {
        Whole,         // no usable range: send the whole file with 200
        Part,          // send bytes first..last (inclusive) with 206
        Unsatisfiable, // 416
    };
    Kind kind = Whole;
    qint64 first = 0;
    qint64 last = -1;
};

// Reads one "bytes=a-b", "bytes=a-" or "bytes=-n" range. A header of another form, several ranges
// or a range with a > b is ignored (the whole file is sent), as HTTP allows; a range that starts at
// or beyond the end of the file, or an empty suffix, cannot be met.
RangeAnswer answerRange(QByteArrayView header, qint64 size);

} // namespace tessaro::fake
