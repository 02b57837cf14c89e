/*
 * Deletes line breaks from the input in place rather than refusing it, so every text ends up
 * Acceptable.
 */
#include "one_line_validator.h"

namespace tessaro {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
        || c == u'\v' || c == u'\f' || c == QChar(0x85);
}

} // namespace

QValidator::State OneLineValidator::validate(QString &input, int &position) const
{
    // The cursor stays after the character it followed.
    int removedBefore = 0;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (isLineBreak(input.at(i))) {
            // With "a", a break and "b", a cursor at 2 moves to 1, still after the break's
            // predecessor.
            if (i < position)
                ++removedBefore;
            continue;
        }
        input[kept++] = input.at(i);
    }
    input.truncate(kept);
    position -= removedBefore;
    return Acceptable;
}

} // namespace tessaro
