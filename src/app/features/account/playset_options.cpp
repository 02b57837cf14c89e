/*
 * Holds the fixed table of choices for six playset settings and converts between that table and a
 * UserPlayset through text. valueOf reads a field as text, matches compares such text with an
 * option's value, and with turns an option's value back into a field of a new playset. The integer
 * fields cross this boundary as decimal strings, so the table, the reader and the writer have to
 * agree on that form.
 */
#include "playset_options.h"

#include "account_texts.h"
#include "core/utils/text_rules.h"

namespace tessaro::playset_options {

namespace {

// Drops whitespace anywhere in the text, not just at the ends, then lowers the case.
// "RGBA(0,0,0,0.5)" and "rgba(0, 0, 0, 0.5)" both become "rgba(0,0,0,0.5)".
QString folded(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isEcmaSpace(c))
            kept.append(c);
    }
    return kept.toLower();
}

} // namespace

const QList<Group> &groups()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Quality and Spacing values must be decimal integers, because with() parses them
    // by toLongLong.
    static const QList<Group> table = {
        {account_data::kPlaysetQuality, Field::Quality,
         {{QStringLiteral("1080"), QStringLiteral("0")}, {QStringLiteral("720"), QStringLiteral("1")},
          {QStringLiteral("480"), QStringLiteral("2")}}},
        {account_data::kPlaysetSize, Field::Size,
         {{account_data::kPlaysetSmall, QStringLiteral("18.1")}, {account_data::kPlaysetMedium, QStringLiteral("28.96")},
          {account_data::kPlaysetLarge, QStringLiteral("45")}, {account_data::kPlaysetExtraLarge, QStringLiteral("65")}}},
        {account_data::kPlaysetColour, Field::Color,
         {{account_data::kPlaysetWhite, QStringLiteral("#FFFFFF")}, {account_data::kPlaysetYellow, QStringLiteral("#FFFF00")},
          {account_data::kPlaysetCyan, QStringLiteral("#00FFFF")}, {account_data::kPlaysetGreen, QStringLiteral("#00FF00")}}},
        {account_data::kPlaysetBackground, Field::Background,
         {{account_data::kPlaysetNoColour, QStringLiteral("none")},
          {account_data::kPlaysetDimDark, QStringLiteral("rgba(0, 0, 0, 0.5)")},
          {account_data::kPlaysetBlack, QStringLiteral("#000000")}}},
        {account_data::kPlaysetSpacing, Field::Spacing,
         {{account_data::kPlaysetDefault, QStringLiteral("0")}, {account_data::kPlaysetLow, QStringLiteral("40")},
          {account_data::kPlaysetMedium, QStringLiteral("80")}, {account_data::kPlaysetHigh, QStringLiteral("120")}}},
        {account_data::kPlaysetStyle, Field::Style,
         {{account_data::kPlaysetDefault, QStringLiteral("default")}, {account_data::kPlaysetPlain, QStringLiteral("none")},
          {account_data::kPlaysetOutline, QStringLiteral("outline")}, {account_data::kPlaysetShadow, QStringLiteral("shadow")},
          {account_data::kPlaysetRaised, QStringLiteral("raised")}, {account_data::kPlaysetDepressed, QStringLiteral("depressed")}}},
    };
    return table;
}

QString valueOf(const UserPlayset &playset, Field field)
{
    switch (field) {
    case Field::Quality: return QString::number(playset.quality());
    case Field::Size: return playset.sizeSubtitle();
    case Field::Color: return playset.colorSubtitle();
    case Field::Background: return playset.bgSubtitle();
    case Field::Spacing: return QString::number(playset.spacingSubtitle());
    case Field::Style: return playset.typeSubtitle();
    }
    // Reached only by a value outside the enumerators; a new Field needs a case here and in
    // with().
    return {};
}

bool matches(const QString &stored, const QString &optionValue)
{
    // The comparison is textual, not numeric: a stored "45.0" does not match the option "45".
    return folded(stored) == folded(optionValue);
}

UserPlayset with(const UserPlayset &playset, Field field, const QString &value)
{
    // Works on a copy of the fields, so the playset passed in is untouched and the other settings
    // carry over.
    UserPlayset::Fields fields = playset.fields();
    switch (field) {
    case Field::Quality: fields.quality = value.toLongLong(); break;
    case Field::Size: fields.sizeSubtitle = value; break;
    case Field::Color: fields.colorSubtitle = value; break;
    case Field::Background: fields.bgSubtitle = value; break;
    case Field::Spacing: fields.spacingSubtitle = value.toLongLong(); break;
    case Field::Style: fields.typeSubtitle = value; break;
    }
    return UserPlayset(fields);
}

} // namespace tessaro::playset_options
