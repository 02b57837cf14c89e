/*
 * Turns a loaded title into the numbers and texts of its page header: sizes, people names, vote
 * figures and the episode to play. The functions keep no state between calls, so they can be
 * called in any order. Votes flow through two steps: voteFigures picks the source of the counts,
 * then countText and satisfactionLine turn those figures into text.
 */
#include "detail_header.h"

#include "detail_texts.h"

#include "core/models/catalog/season.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaro::title_page {

namespace {

// Text made only of whitespace counts as missing, the same as no text.
bool filled(const std::optional<QString> &text)
{
    return text && !text->trimmed().isEmpty();
}

// Counts the service sends can be anything; the sums stay inside 64 bits.
qint64 clamped(long double value)
{
    constexpr auto low = static_cast<long double>(std::numeric_limits<qint64>::min());
    constexpr auto high = static_cast<long double>(std::numeric_limits<qint64>::max());
    if (value <= low)
        return std::numeric_limits<qint64>::min();
    // Where long double is no wider than double, high rounds up to 2^63, which qint64 can't hold.
    // Testing with >= keeps that value away from the cast below.
    if (value >= high)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(value);
}

} // namespace

double posterWidth(double pageWidth)
{
    // The share applies between about 909 and 1364 px: a page of 1000 gives 242, one of 800 gives
    // 220.
    return std::clamp(0.242 * pageWidth, 220.0, 330.0);
}

double headerHeight(double pageWidth, const MediaDetail &detail, bool series)
{
    if (pageWidth < 1050)
        return 800;
    if (!series)
        return 670;
    const MediaItem &item = detail.item();
    const DetailExtraMeta::Fields &extra = detail.extra().fields();
    const int people = int(filled(extra.director)) + int(filled(extra.writer))
        + int(filled(item.country()));
    // The base height already has room for one person row: none or one gives 624, two 659, three
    // 694.
    double height = people >= 2 ? 624 + 35 * (people - 1) : 624;
    if (!filled(item.plot()))
        height -= 35;
    return height;
}

QStringList peopleNames(const QString &names)
{
    static const QRegularExpression commas(QStringLiteral("[,\u060C]"));
    QStringList found;
    for (const QString &part : names.split(commas)) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            found.append(name);
        // Blank parts are not counted, so "A, ,B" gives two names and leaves room for two more.
        if (found.size() == 4)
            break;
    }
    return found;
}

QString archiveTitle(title_info::Kind kind, const QString &value)
{
    return kArchivePrefix + title_info::captionOf(kind) + QStringLiteral(": ") + value;
}

VoteFigures voteFigures(const MediaDetail &detail, const std::optional<PostVoteResult> &result)
{
    VoteFigures figures;
    // A vote's result replaces all four figures together; none is mixed with the title's older
    // counts.
    if (result) {
        figures.total = result->total();
        figures.percent = result->percent();
        figures.likes = result->likes();
        figures.dislikes = result->dislikes();
        return figures;
    }
    const qint64 count = detail.voteCount();
    figures.total = count;
    figures.percent = detail.item().satisfaction();
    if (const auto satisfaction = detail.item().satisfaction()) {
        // Halves away from zero.
        const long double exact = static_cast<long double>(count) * static_cast<long double>(*satisfaction) / 100.0L;
        // With 10 votes at 85 percent, 8.5 rounds to 9 likes, which leaves 1 dislike.
        const qint64 likes = clamped(std::round(exact));
        figures.likes = likes;
        figures.dislikes = clamped(static_cast<long double>(count) - static_cast<long double>(likes));
    }
    return figures;
}

QString countText(const std::optional<qint64> &count)
{
    return count ? QString::number(*count) : QStringLiteral("\u2014");
}

QString satisfactionLine(const VoteFigures &figures)
{
    if (!figures.percent)
        return {};
    return QString::number(*figures.percent) + kSatisfactionInfix + QString::number(figures.total)
        + kUserVotesSuffix;
}

title_vote::Vote voteAfter(title_vote::Vote myVote, title_vote::Vote pressed, qint64 previousTotal,
                           const PostVoteResult &result)
{
    // The vote the service reports wins over anything worked out from the totals.
    if (result.userVote())
        return title_vote::fromServiceText(*result.userVote());
    // Pressing my own vote again took it back when the total went down.
    if (pressed == myVote && result.total() < previousTotal)
        return title_vote::Vote::NoVote;
    return pressed;
}

std::optional<EpisodeChoice> latestEpisode(const MediaDetail &detail, const QList<Season> &seasons)
{
    const auto season = detail.extra().fields().season;
    const auto episode = detail.extra().fields().episode;
    // Both numbers must be present and at least 1; otherwise the season list decides.
    if (season && episode && *season >= 1 && *episode >= 1)
        return EpisodeChoice{*season, *episode};
    const Season *highest = nullptr;
    for (const Season &candidate : seasons) {
        if (!candidate.episodes().isEmpty() && (!highest || candidate.number() > highest->number()))
            highest = &candidate;
    }
    if (!highest)
        return std::nullopt;
    // Episodes may come in any order: 3, 12, 7 gives 12. The chosen season has episodes, so
    // first() is valid.
    qint64 last = highest->episodes().first().number();
    for (const Episode &e : highest->episodes())
        last = std::max(last, e.number());
    return EpisodeChoice{highest->number(), last};
}

} // namespace tessaro::title_page
