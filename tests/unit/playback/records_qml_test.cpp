/*
 * Checks that mapped playback records can be read from QML with the right kinds. Each test first
 * binds records to names, then expectTrue evaluates JavaScript expressions over those names.
 * Properties, nested lists and optional values are covered; the mapping rules themselves matter
 * only as far as they fill the records.
 */
#include "core/api/mappers/playback_mappers.h"
#include "core/models/playback/post_vote_result.h"
#include "core/models/playback/user_playset.h"

#include "unit/playback/playback_test_support.h"

#include "support/records_in_qml.h"

using playback_test::json;
using tessaro::PlaybackMappers;

namespace {

using PlaybackRecordsInQml = tessaro::testing::RecordsInQml;

TEST_F(PlaybackRecordsInQml, StreamsHistoryAndSettings)
{
    // Only the first quality is a number, so the first source has the height 720 and the second
    // has none. With no source marked as default, the first one is chosen and gives the stream its
    // address and tracks.
    bind("stream", PlaybackMappers::fromPlayResponse(json(R"({"season": 1, "title": "T", "sources": [
        {"quality": "720", "url": "https://c.test/7", "fa_sub": "https://s.test/7.vtt"}, {"quality": "HD", "url": "https://c.test/h"}]})")));
    bind("row", PlaybackMappers::localWatchHistoryFromJson(json(R"({"post_id": "5", "season": 2, "episode": 3, "progress": 0.25})")));
    bind("playset", tessaro::UserPlayset());
    tessaro::PostVoteResult::Fields vote;
    vote.likes = 3;
    bind("vote", tessaro::PostVoteResult(vote));
    // The strict comparison checks the kind as well: an absent optional has to arrive as null,
    // since undefined or 0 would fail.
    expectTrue({
        "stream.streamUrl === 'https://c.test/7' && stream.quality === '720-0' && stream.season === 1",
        "stream.sources.length === 2 && stream.sources[0].height === 720 && stream.sources[1].height === null",
        "stream.subtitles[0].label === 'فارسی' && stream.defaultSource.id === '720-0'",
        "row.identity === '5:2:3' && row.progress === 0.25",
        "playset.sizeSubtitle === '28.96' && playset.quality === 0",
        "vote.likes === 3 && vote.userVote === null",
    });
}

TEST_F(PlaybackRecordsInQml, PagesOfRowsAndComments)
{
    // The item has no rank of its own; as the first item of page 1 it gets rank 1.
    bind("chart", PlaybackMappers::topChartFromJson(json(R"({"items": [{"title": "Heat"}]})"), 1));
    // A false flag makes the page not ok but keeps its items. The text "4" becomes the number 4,
    // and the item without a term_id stays with null.
    bind("artists", PlaybackMappers::artistsFromJson(json(R"({"flag": false, "message": "m", "items": [{"term_id": "4"}, {}]})"), 1));
    // The numeric post_id reaches QML as the text '9', and the page not sent reads as 1.
    bind("profile", PlaybackMappers::artistProfileFromJson(json(R"({"name": "A", "filmography": [{"post_id": 9}]})")));
    bind("comments", PlaybackMappers::commentsPageFromJson(json(R"({"items": [{"id": 4, "author": "Mina"}], "total": 1})")));
    bind("faq", PlaybackMappers::faqsFromJson(json(R"([{"question": "Q", "answer": "A"}])")));
    expectTrue({
        "chart.items[0].title === 'Heat' && chart.items[0].rank === 1 && chart.ok && chart.message === null",
        "artists.ok === false && artists.message === 'm' && artists.items[0].termId === 4 && artists.items[1].termId === null",
        "profile.filmography[0].id === '9' && profile.page === 1",
        "comments.items[0].author === 'Mina' && comments.totalPages === 1",
        "faq[0].question === 'Q'",
    });
}

} // namespace
