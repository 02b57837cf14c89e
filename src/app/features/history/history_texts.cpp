/*
 * Turns raw progress and season and episode numbers into the strings shown on history entries and
 * in the removal question. The percent text builds on the limited fraction, so bar and text agree
 * on out-of-range progress.
 */
#include "history_texts.h"

#include <algorithm>
#include <cmath>

namespace tessaro::history {

double watchedFraction(double progress)
{
    // std::clamp would hand NaN through, and rounding it to an integer has no defined result.
    if (std::isnan(progress))
        return 0;
    return std::clamp(progress, 0.0, 1.0);
}

int watchedPercent(double progress)
{
    return int(std::lround(watchedFraction(progress) * 100));
}

QString percentText(double progress)
{
    const int percent = watchedPercent(progress);
    // Tested after rounding: 0.004 becomes 0 and shows no text, while 0.006 shows 1.
    return percent > 0 ? QString::number(percent) + QChar(0x066A) : QString();
}

QString episodeLabel(qint64 season, qint64 episode)
{
    if (season <= 0 || episode <= 0)
        return {};
    return QStringLiteral("فصل %1 • قسمت %2").arg(season).arg(episode);
}

QString rowSubtitle(qint64 season, qint64 episode)
{
    // Season is not checked, so an episode with season 0 still gets its numbers.
    if (episode < 1)
        return kContinueWatching;
    return QStringLiteral("فصل %1 · قسمت %2").arg(season).arg(episode);
}

QString deleteQuestion(const QString &title, qint64 season, qint64 episode)
{
    // Built by concatenation: a title holding "%1" must stay as it is.
    if (episode > 0) {
        return u'«' + title + QStringLiteral("» — فصل ") + QString::number(season) + QStringLiteral(" قسمت ")
            + QString::number(episode) + QStringLiteral(" از ادامه تماشا حذف شود؟");
    }
    return u'«' + title + QStringLiteral("» از ادامه تماشا حذف شود؟");
}

} // namespace tessaro::history
