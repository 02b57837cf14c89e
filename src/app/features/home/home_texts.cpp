/*
 * Builds the short texts of the hero and the row cards from a media item, leaving out the parts
 * that have no value.
 */
#include "home_texts.h"

#include "core/utils/rating_format.h"

namespace tessaro::home {

QString formatVotes(const QString &votes)
{
    QString digits;
    for (const QChar c : votes) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    // Working from the right keeps the positions still to come unshifted: seven digits get commas
    // at 4, then at 1, and three digits or fewer get none.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

QStringList heroPills(const MediaItem &item)
{
    QStringList pills;
    if (item.imdbRating())
        pills.append(QStringLiteral("IMDb ") + formatRating(*item.imdbRating()));
    const QString votes = formatVotes(item.imdbVotes().value_or(QString()));
    // Votes without ASCII digits would otherwise show as a pill with empty brackets.
    if (!votes.isEmpty())
        pills.append(QStringLiteral("(%1 رای)").arg(votes));
    if (!item.genres().isEmpty())
        pills.append(item.genres().mid(0, 2).join(QStringLiteral("، ")));
    return pills;
}

QString cardMetaLine(const MediaItem &item)
{
    QStringList parts;
    if (item.year())
        parts.append(QString::number(*item.year()));
    if (!item.genres().isEmpty())
        parts.append(item.genres().first());
    return parts.join(QStringLiteral("  ·  "));
}

} // namespace tessaro::home
