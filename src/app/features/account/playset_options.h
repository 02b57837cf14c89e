#pragma once

#include "core/models/playback/user_playset.h"

#include <QList>
#include <QString>

namespace tessaro::playset_options {

enum class Field { Quality, Size, Color, Background, Spacing, Style };

struct Option {
    QString label;
    // The stored value; the decimal text for the two integer fields.
    QString value;
};

struct Group {
    QString label;
    Field field;
    QList<Option> options;
};

// The six groups in screen order, each with its options in tile order.
[[nodiscard]] const QList<Group> &groups();

// The field's value as text: integers in decimal.
[[nodiscard]] QString valueOf(const UserPlayset &playset, Field field);
// Whether a stored value is the option's: blanks removed and lower case on both sides.
[[nodiscard]] bool matches(const QString &stored, const QString &optionValue);
// A copy with the field set to the option's value.
[[nodiscard]] UserPlayset with(const UserPlayset &playset, Field field, const QString &value);

} // namespace tessaro::playset_options
