/*
 * One table holds, for each kind of fact, its caption, archive chip, places and the function that
 * reads its text from the detail. rowsOf walks that table from top to bottom, so table order is
 * row order, while the single-fact functions find their line through lineOf. The readers give an
 * empty string for a missing fact, which rowsOf turns into no row. A Row stores only kind, caption
 * and value; its label and linked flag are worked out when asked for.
 */
#include "title_info_rows.h"

#include "detail_texts.h"

#include "core/models/catalog/media_detail.h"
#include "core/utils/rating_format.h"
#include "core/utils/text_rules.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace tessaro::title_info {

namespace {

using namespace title_page;

// Bits, so one line can name both places: Wide | Tv is 3, and 3 & Tv is 2, which counts as shown.
enum Places { Wide = 1, Tv = 2 };

// The caption is held by reference, so the text it names must live as long as the table. The
// reader is a plain function pointer, which lets named functions and instances of extraText stand
// side by side.
struct RowLine {
    Kind kind;
    const QString &caption;
    const char *archiveChip; // null: the value opens nothing
    int places;
    QString (*value)(const MediaDetail &);
};

using Fields = DetailExtraMeta::Fields;

// An extra fact's text, trimmed.
template <std::optional<QString> Fields::*field>
QString extraText(const MediaDetail &detail)
{
    // The field is a template argument rather than a parameter, so each instance has the exact
    // signature that RowLine::value needs. An absent field becomes an empty string.
    return trimWs((detail.extra().fields().*field).value_or(QString()));
}

QString episodeNumber(const MediaDetail &detail)
{
    // Absent, zero and negative numbers all end as empty text and so as no row; 7 gives "7".
    const qint64 episode = detail.extra().fields().episode.value_or(0);
    return episode > 0 ? QString::number(episode) : QString();
}

QString seasonText(const MediaDetail &detail)
{
    return detail.extra().seasonDisplay().value_or(QString());
}

QString countryText(const MediaDetail &detail)
{
    return trimWs(detail.item().country().value_or(QString()));
}

// The year in the release text, else the card's year.
QString yearText(const MediaDetail &detail)
{
    const std::optional<qint64> cardYear = detail.item().year();
    // The card's year counts only when the extra facts hold no release year at all; with neither,
    // the text is empty.
    return detail.extra().releaseYear().value_or(cardYear ? QString::number(*cardYear) : QString());
}

QString genresText(const MediaDetail &detail)
{
    return detail.item().genres().join(kListSeparator);
}

QString imdbRatingText(const MediaDetail &detail)
{
    const std::optional<double> rating = detail.item().imdbRating();
    // The test is on presence, not on the number, so a rating of 0 is still formatted and shown.
    return rating ? formatRating(*rating) : QString();
}

QString imdbVotesText(const MediaDetail &detail)
{
    return trimWs(detail.item().imdbVotes().value_or(QString()));
}

// The first three of the cast.
QString starsText(const MediaDetail &detail)
{
    QStringList names;
    // mid stops at the end of a shorter cast: two members give two names, and an empty cast gives
    // empty text and no row.
    for (const CastMember &member : detail.cast().mid(0, 3))
        names.append(member.name());
    return names.join(kListSeparator);
}

// Every row of the title page, in the order of each place that shows it. The genre row is drawn as one
// link per genre.
const RowLine kRows[] = {
    {Kind::Director, kDirectorLabel, "director", Tv, extraText<&Fields::director>},
    {Kind::Writer, kWriterLabel, "writer", Tv, extraText<&Fields::writer>},
    {Kind::Episode, kEpisodeLabel, nullptr, Wide, episodeNumber},
    {Kind::Season, kSeasonLabel, nullptr, Wide, seasonText},
    {Kind::AirDays, kAirDaysLabel, nullptr, Wide, extraText<&Fields::airDays>},
    {Kind::Status, kStatusLabel, nullptr, Wide, extraText<&Fields::status>},
    {Kind::Network, kNetworkLabel, nullptr, Wide, extraText<&Fields::network>},
    {Kind::ParentalGuide, kParentalGuideLabel, nullptr, Wide, extraText<&Fields::parentalGuide>},
    {Kind::Producer, kProducerLabel, nullptr, Wide, extraText<&Fields::producer>},
    {Kind::Composer, kComposerLabel, nullptr, Wide, extraText<&Fields::composer>},
    {Kind::Editor, kEditorLabel, nullptr, Wide, extraText<&Fields::editor>},
    {Kind::Awards, kAwardsLabel, nullptr, Wide, extraText<&Fields::awardsSummary>},
    {Kind::Country, kCountryLabel, "country", Wide, countryText},
    {Kind::ReleaseYear, kReleaseYearLabel, "release", Wide, yearText},
    {Kind::Genre, kGenreLabel, "genre", Wide, genresText},
    {Kind::Language, kLanguageLabel, "language", Wide | Tv, extraText<&Fields::language>},
    {Kind::ImdbRating, kImdbRatingLabel, nullptr, Wide, imdbRatingText},
    {Kind::VoteCount, kVoteCountLabel, nullptr, Wide, imdbVotesText},
    {Kind::Stars, kStarsLabel, nullptr, Wide, starsText},
    {Kind::CriticsRate, kCriticsRateLabel, nullptr, Wide, extraText<&Fields::criticsRate>},
    {Kind::RottenTomatoes, kRottenTomatoesLabel, nullptr, Wide, extraText<&Fields::rottenTomatoes>},
    {Kind::DubbingAgents, kDubbingAgentsLabel, nullptr, Wide, extraText<&Fields::dubbingAgents>},
    {Kind::Release, kReleaseLabel, nullptr, Tv, extraText<&Fields::release>},
};

// The first line of a kind wins. A new Kind needs its own line in kRows: the assertion reports a
// missing one in debug builds only, and the dereference below relies on the line being there.
const RowLine &lineOf(Kind kind)
{
    const auto found =
        std::find_if(std::begin(kRows), std::end(kRows), [kind](const RowLine &line) { return line.kind == kind; });
    Q_ASSERT(found != std::end(kRows));
    return *found;
}

} // namespace

QString Row::label() const
{
    return caption + u':';
}

bool Row::linked() const
{
    return archiveChipOf(kind).has_value();
}

QList<Row> rowsOf(const MediaDetail &detail, Place place)
{
    const int wanted = place == Place::WideTable ? Wide : Tv;
    QList<Row> rows;
    // For the TV list the walk yields director, writer, language and release, in that order, as
    // those lines carry the Tv bit.
    for (const RowLine &line : kRows) {
        if (!(line.places & wanted))
            continue;
        QString value = line.value(detail);
        if (!value.isEmpty())
            rows.append(Row{line.kind, line.caption, std::move(value)});
    }
    return rows;
}

QString valueOf(const MediaDetail &detail, Kind kind)
{
    // The places are not looked at, so a fact can be read here even for a layout that has no row
    // for it.
    return lineOf(kind).value(detail);
}

QString captionOf(Kind kind)
{
    return lineOf(kind).caption;
}

QString labelOf(Kind kind)
{
    // A row with an empty value is made just to reuse Row::label, which keeps the colon rule in
    // one spot.
    return Row{kind, captionOf(kind), {}}.label();
}

std::optional<QString> archiveChipOf(Kind kind)
{
    const char *chip = lineOf(kind).archiveChip;
    // The null pointer is tested before the conversion, so a kind without a chip gives no value
    // instead of an empty key.
    return chip ? std::optional<QString>(QString::fromLatin1(chip)) : std::nullopt;
}

} // namespace tessaro::title_info
