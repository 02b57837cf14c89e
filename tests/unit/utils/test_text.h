#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <ostream>

// A QString from a UTF-16 literal, keeping every unit: QString::fromUtf16 drops a leading U+FEFF as a byte
// order mark, which would hide the cases that start with one.
inline QString utf16(const char16_t *text)
{
    return QStringView(text).toString();
}

// Lets GoogleTest show a QString (and an optional one) as text, with code points of invisible characters.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"';
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7F)
            *os << char(c);
        else
            *os << "\\u{" << std::hex << uint(c) << std::dec << '}';
    }
    *os << '"';
}
