/*
 * Holds the artist directory's filter tables and labels, row identity, search name and tile
 * layout.
 */
#include "artist_rules.h"

#include "people_texts.h"

#include <cmath>

namespace tessaro::people {

const QList<FilterChoice> &filterChoices(ArtistFilter filter)
{
    // Built once and handed out by reference. Order matters: the filter sheet answers a position
    // in this table, and filterLabel falls back to the last entry.
    static const QList<FilterChoice> careers = {{QStringLiteral("any"), kCareerAny},
                                                {QStringLiteral("actor"), kActor},
                                                {QStringLiteral("director"), kDirector},
                                                {QStringLiteral("writer"), kWriter}};
    static const QList<FilterChoice> genders = {{QStringLiteral("any"), kGender},
                                                {QStringLiteral("male"), kMale},
                                                {QStringLiteral("female"), kFemale}};
    return filter == ArtistFilter::Career ? careers : genders;
}

QString filterLabel(ArtistFilter filter, const QString &value)
{
    const QList<FilterChoice> &choices = filterChoices(filter);
    for (const FilterChoice &choice : choices) {
        if (choice.value == value)
            return choice.label;
    }
    return choices.last().label;
}

QString filterHeading(ArtistFilter filter)
{
    return filter == ArtistFilter::Career ? kCareerHeading : kGenderHeading;
}

QString entryKey(const ArtistEntry &entry)
{
    if (entry.termId())
        return QStringLiteral("t:") + QString::number(*entry.termId());
    return QStringLiteral("i:") + entry.id();
}

QString searchName(const ArtistEntry &entry)
{
    return entry.englishName().isEmpty() ? entry.persianName() : entry.englishName();
}

QString professionText(const QString &career)
{
    QString text = career;
    // replace edits in place, so it works on a copy: "a,b" becomes "a • b".
    return text.replace(QLatin1Char(','), QStringLiteral(" • "));
}

int tileColumns(double width)
{
    // Written as a negation so that NaN also gives one column.
    if (!(width > 0))
        return 1;
    // n tiles have n - 1 gaps, so one gap is added to the width before dividing. Width 1000 gives
    // 1010 / 220 = 4.59, so 5 columns of 192; 4 columns would be 242.5 wide.
    return std::max(1, int(std::ceil((width + kTileGap) / (kTileMaxWidth + kTileGap))));
}

} // namespace tessaro::people
