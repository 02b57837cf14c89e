/*
 * Holds the seasons and the number of the picked one, and works out the shown position, number and
 * episodes from these at each read. The pick is kept as a season number, not a position, so it
 * survives a list in another order. While that number is not in the list the first season is
 * shown, and the kept number is left alone.
 */
#include "tv_episodes_screen_state.h"

#include "detail_texts.h"

namespace tessaro {

TvEpisodesScreenState::TvEpisodesScreenState(QObject *parent)
    : QObject(parent)
{
}

void TvEpisodesScreenState::setSeasons(const QList<Season> &seasons)
{
    m_seasons = seasons;
    // The picker starts at the first season; a later list keeps the choice.
    if (!m_selectionSet && !m_seasons.isEmpty()) {
        m_selectionSet = true;
        m_selected = int(m_seasons.first().number());
    }
    // Both signals are needed even when the pick stays the same, because the current position and
    // episodes also depend on the list.
    emit seasonsChanged();
    emit selectionChanged();
}

void TvEpisodesScreenState::selectSeason(int number)
{
    // Set before the early return: picking season 0, which equals the initial number, must also
    // count as a choice that a later list does not replace.
    m_selectionSet = true;
    if (number == m_selected)
        return;
    m_selected = number;
    emit selectionChanged();
}

int TvEpisodesScreenState::currentIndex() const
{
    for (qsizetype i = 0; i < m_seasons.size(); ++i) {
        if (m_seasons[i].number() == m_selected)
            return int(i);
    }
    // With seasons 1, 2 and 3 and a pick of 5 the result is 0, the first season; an empty list
    // gives -1. If a number occurs twice, the loop above returns its first position.
    return m_seasons.isEmpty() ? -1 : 0;
}

int TvEpisodesScreenState::currentNumber() const
{
    const int index = currentIndex();
    // With no seasons this gives 0, which alone does not tell an empty list from a season numbered
    // 0.
    return index < 0 ? 0 : int(m_seasons[index].number());
}

QVariantList TvEpisodesScreenState::currentEpisodes() const
{
    QVariantList list;
    const int index = currentIndex();
    if (index < 0)
        return list;
    for (const Episode &episode : m_seasons[index].episodes())
        list.append(QVariantMap{{QStringLiteral("number"), episode.number()}, {QStringLiteral("title"), episode.title()}});
    return list;
}

QString TvEpisodesScreenState::summary() const
{
    qsizetype episodes = 0;
    for (const Season &season : m_seasons)
        episodes += season.episodes().size();
    return QString::number(episodes) + title_page::kEpisodesInInfix + QString::number(m_seasons.size())
        + title_page::kSeasonsPickSuffix;
}

QString TvEpisodesScreenState::seasonLabel(int number) const
{
    return title_page::kSeasonPrefix + QString::number(number);
}

QString TvEpisodesScreenState::episodeLabel(int number) const
{
    return title_page::kEpisodePrefix + QString::number(number);
}

int TvEpisodesScreenState::episodeCount(int index) const
{
    // The index is a position in the list, not a season number; one outside the list counts as no
    // episodes.
    return index >= 0 && index < m_seasons.size() ? int(m_seasons[index].episodes().size()) : 0;
}

QVariantList TvEpisodesScreenState::seasonsValue() const
{
    QVariantList list;
    for (const Season &season : m_seasons)
        list.append(QVariant::fromValue(season));
    return list;
}

void TvEpisodesScreenState::setSeasonsValue(const QVariantList &seasons)
{
    QList<Season> list;
    for (const QVariant &season : seasons) {
        // Entries of another type are skipped, so the list kept can be shorter than the one given.
        if (season.metaType() == QMetaType::fromType<Season>())
            list.append(season.value<Season>());
    }
    setSeasons(list);
}

} // namespace tessaro
