/*
 * Checks how a play response becomes a PlayerStream: which sources it lists, which one is chosen
 * and which subtitle tracks go with it. Sources come from a list, else from an object keyed by
 * quality, else from a single stream url. The parameterized suite runs each JSON text through the
 * mapper once and compares flattened results, so a new case is one table entry. The plain tests
 * below cover subtitle shapes, strictness of kinds and the choice of the default source.
 */
#include "core/api/mappers/playback_mappers.h"

#include "unit/playback/playback_test_support.h"

#include <ostream>
#include <vector>

using playback_test::describe;
using playback_test::json;
using playback_test::site;
using tessaro::PlaybackMappers;
using tessaro::PlayerStream;
using tessaro::StreamSource;
using tessaro::json::JsonTypeError;

namespace {

// Both suffixes are appended to the label of a source and begin with a blank; the id and the
// height stay free of them.
const QString kHard = QStringLiteral(" • زیرنویس چسبیده");
const QString kSoft = QStringLiteral(" • زیرنویس جدا");

struct StreamCase {
    const char *name;
    const char *data;
    QStringList sources; // describe() of each source
    // The address of the chosen source: the one marked as default, else the first.
    QString streamUrl;
    // Holds the id of the chosen source, such as 720-1, and not its label. When nothing is
    // playable, it is the quality as sent.
    QString quality;
    // The chosen source's own tracks when it has any, else the ones at the top level of the
    // response.
    QStringList subtitles; // the stream's own
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay beside
// StreamCase. Without it a failure would print the bytes of the struct and not the name of the
// case.
void PrintTo(const StreamCase &c, std::ostream *os)
{
    *os << c.name;
}

class StreamMapping : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamMapping, SourcesChosenSourceAndSubtitles)
{
    const StreamCase &c = GetParam();
    // One mapping feeds all four checks, so they describe the same stream.
    const PlayerStream stream = PlaybackMappers::fromPlayResponse(json(c.data));
    EXPECT_EQ(describe(stream.sources()), c.sources);
    EXPECT_EQ(stream.streamUrl(), c.streamUrl);
    EXPECT_EQ(stream.quality(), c.quality);
    EXPECT_EQ(describe(stream.subtitles()), c.subtitles);
}

// Ids from a list are the quality and the index in the sent list: the 5 at index 0 is skipped, yet
// the next source is 480-1. Sources from the quality object have no index. A height needs an
// integer: " 0720 " and "0x2D0" (2*256 + 13*16) give 720, the float 720.0 gives none. A default of
// 1 does not mark a source, only true does. An empty sources list stops the search there, so
// playonline is ignored and the quality keys are read; the blank "1080p" entry is skipped.
INSTANTIATE_TEST_SUITE_P(
    PlayResponse, StreamMapping,
    ::testing::Values(
        StreamCase{"list: trimmed urls, number qualities, the default chosen",
                   R"({"sources": [{"quality": "1080", "link": "  https://cdn.test/1080.m3u8 "},
                       {"quality": 720, "url": "https://cdn.test/720.m3u8", "default": true, "subtitle_type": "HardSub",
                        "fa_sub": "https://cdn.test/720.fa.vtt"}],
                       "fa_sub": "https://cdn.test/top.vtt"})",
                   {"1080-0|https://cdn.test/1080.m3u8|1080|1080|plain|",
                    "720-1|https://cdn.test/720.m3u8|720" + kHard + "|720|default|fa|فارسی|https://cdn.test/720.fa.vtt"},
                   "https://cdn.test/720.m3u8", "720-1", {"fa|فارسی|https://cdn.test/720.fa.vtt"}},
        StreamCase{"skipped elements still count in the ids",
                   R"({"playonline": [5, {"quality": "480", "src": "https://cdn.test/a.mp4", "type": "softsub"}]})",
                   {"480-1|https://cdn.test/a.mp4|480" + kSoft + "|480|plain|"}, "https://cdn.test/a.mp4", "480-1", {}},
        StreamCase{"quality texts: other words, none, a float, leading zeros, hexadecimal",
                   R"({"links": [{"quality": "HD", "file": "https://c.test/1"}, {"stream_url": "https://c.test/2"},
                       {"quality": 720.0, "url": "https://c.test/3"}, {"quality": " 0720 ", "url": "https://c.test/4"},
                       {"quality": "0x2D0", "url": "https://c.test/5", "default": 1}]})",
                   {"HD-0|https://c.test/1|HD|-|plain|", "q-1|https://c.test/2|کیفیت|-|plain|",
                    "720.0-2|https://c.test/3|720.0|-|plain|", "720-3|https://c.test/4|720|720|plain|",
                    "720-4|https://c.test/5|720|720|plain|"},
                   "https://c.test/1", "HD-0", {}},
        StreamCase{"an empty first list ends the search for lists; the quality object decides",
                   R"({"sources": [], "playonline": [{"url": "https://c.test/list"}],
                       "1080p": "  ", "q720": "https://c.test/720", "480": "https://c.test/480",
                       "stream_url": "https://c.test/single", "en_sub": "https://c.test/en.vtt"})",
                   {"720|https://c.test/720|720|720|plain|", "480|https://c.test/480|480|480|plain|"},
                   "https://c.test/720", "720", {"en|English|https://c.test/en.vtt"}},
        StreamCase{"a single stream url is the default source of 720",
                   R"({"stream_url": "https://c.test/s.m3u8", "subtitles": "https://c.test/s.vtt",
                       "fa_sub": "https://c.test/top.vtt"})",
                   {"720|https://c.test/s.m3u8|720|720|default|fa|فارسی|https://c.test/s.vtt"}, "https://c.test/s.m3u8",
                   "720", {"fa|فارسی|https://c.test/s.vtt"}},
        StreamCase{"a single stream url with its quality",
                   R"({"stream_url": "https://c.test/s.m3u8", "quality": "1080p", "fa_sub": "https://c.test/top.vtt"})",
                   {"1080p|https://c.test/s.m3u8|1080p|-|default|"}, "https://c.test/s.m3u8", "1080p",
                   {"fa|فارسی|https://c.test/top.vtt"}},
        StreamCase{"nothing playable: the quality as sent", R"({"quality": 1080, "stream_url": ""})", {}, "", "1080", {}},
        StreamCase{"a stream url of blanks is no stream", R"({"stream_url": " \t "})", {}, "", "", {}}));

// Only http and https addresses with a host pass; the scheme may be in capitals and is kept as
// written. Dropped sources still count, so the sixth element gets the id 480-5. Addresses in a
// list are trimmed before the check, but a single stream url is not, so one leading blank leaves
// no stream. When the only tracks of a source are dropped, the source counts as having none and
// the stream takes the tracks from the top level.
INSTANTIATE_TEST_SUITE_P(
    OnlyWebAddresses, StreamMapping,
    ::testing::Values(
        StreamCase{"sources of other schemes and paths are dropped like sources without an address",
                   R"({"sources": [{"quality": "1080", "link": "file:///etc/passwd"}, {"url": "lavfi://testsrc"},
                       {"url": "/wp-content/v.mp4"}, {"url": "rtmp://live.test/a"}, {"url": "https:///nohost"},
                       {"quality": "480", "url": "HTTP://Cdn.test/ok.mp4"}]})",
                   {"480-5|HTTP://Cdn.test/ok.mp4|480|480|plain|"}, "HTTP://Cdn.test/ok.mp4", "480-5", {}},
        StreamCase{"quality object entries of other schemes are dropped",
                   R"({"1080": "edl://a", "720": "http://c.test/720"})", {"720|http://c.test/720|720|720|plain|"},
                   "http://c.test/720", "720", {}},
        StreamCase{"an unsafe single stream url is no stream", R"({"stream_url": "file:///home/a.mkv"})", {}, "", "", {}},
        StreamCase{"a single stream url with blanks around would be read as a file name",
                   R"({"stream_url": " https://c.test/s.m3u8"})", {}, "", "", {}},
        StreamCase{"subtitles of other schemes are dropped",
                   R"({"720": "https://c.test/s", "fa_sub": "file:///x.srt", "en_sub": "memory://x",
                       "subtitles": [{"url": "ftp://c.test/x.vtt"}, {"url": "https://c.test/ok.vtt"}],
                       "subtitle_url": "av://x"})",
                   {"720|https://c.test/s|720|720|plain|"}, "https://c.test/s", "720", {"fa|فارسی|https://c.test/ok.vtt"}},
        StreamCase{"a source's subtitles of other schemes are dropped too",
                   R"({"sources": [{"url": "https://c.test/s", "fa_sub": "dvd://1", "subtitles": {"fa": "cdda://2"}}],
                       "en_sub": "https://c.test/en.vtt"})",
                   {"q-0|https://c.test/s|کیفیت|-|plain|"}, "https://c.test/s", "q-0", {"en|English|https://c.test/en.vtt"}}));

struct TrackCase {
    const char *name;
    // JSON text placed unquoted into the response, so it can be a list, an object or a number.
    const char *subtitlesValue;
    QStringList expected;
};

TEST(SubtitleValues, EachShapeAndTheDuplicateRule)
{
    // Within one list the first entry with a url wins, even when the second names another
    // language. A missing language reads as fa. In a list the label follows the language, but a
    // single object with a url keeps the Persian label even for en. In an object of languages the
    // order of the keys is kept, and values that are no text or are empty are skipped. A plain
    // number gives no tracks and no error.
    const std::vector<TrackCase> cases = {
        {"a list repeating a url", R"([{"url": "https://s.test/a"}, {"src": "https://s.test/a", "lang": "en"}])",
         {"fa|فارسی|https://s.test/a"}},
        {"an object with a url keeps the Persian label", R"({"url": "https://s.test/a", "lang": "en"})",
         {"en|فارسی|https://s.test/a"}},
        {"a list element is labelled by its language", R"([{"url": "https://s.test/a", "lang": "en"}])",
         {"en|en|https://s.test/a"}},
        {"a list element with its own label", R"([{"link": " https://s.test/a ", "lang": "fa", "label": 3}])",
         {"fa|3|https://s.test/a"}},
        {"an object of languages, in order, texts only",
         R"({"en": "https://s.test/en", "fa": "https://s.test/fa", "de": 4, "ar": ""})",
         {"en|en|https://s.test/en", "fa|فارسی|https://s.test/fa"}},
        {"a number", "12", {}},
    };
    for (const TrackCase &c : cases) {
        // The response has no other subtitle key, so each resulting track comes from the value
        // under test.
        std::string data = std::string(R"({"stream_url": "https://c.test/s", "subtitles": )") + c.subtitlesValue + "}";
        EXPECT_EQ(describe(PlaybackMappers::fromPlayResponse(json(data.c_str())).subtitles()), c.expected) << c.name;
    }
}

TEST(SubtitleValues, TheListsOfASourceMapAreNotComparedWithEachOther)
{
    // Duplicates are removed only inside one list, so address a appears three times: from fa_sub,
    // from subtitles and from the subtitle list, which then adds b. The 5 in faSub does no harm,
    // since fa_sub already gave a text, and the null subtitle_url adds nothing.
    const PlayerStream stream = PlaybackMappers::fromPlayResponse(json(R"({"1080": "https://c.test/v",
        "fa_sub": "https://s.test/a", "faSub": 5, "subtitles": "https://s.test/a", "subtitle_url": null,
        "subtitle": [{"url": "https://s.test/a"}, {"url": "https://s.test/b"}]})"));
    EXPECT_EQ(describe(stream.subtitles()),
              (QStringList{"fa|فارسی|https://s.test/a", "fa|فارسی|https://s.test/a", "fa|فارسی|https://s.test/a",
                           "fa|فارسی|https://s.test/b"}));
}

TEST(StreamFields, SeasonEpisodeTitleAndResolvedPoster)
{
    const PlayerStream stream = PlaybackMappers::fromPlayResponse(
        json(R"({"stream_url": "https://c.test/s", "season": 2, "episode": 7, "title": "Dark", "poster": "/wp-content/p.jpg"})"));
    EXPECT_EQ(stream.season(), 2);
    EXPECT_EQ(stream.episode(), 7);
    EXPECT_EQ(stream.title(), QStringLiteral("Dark"));
    // The relative poster path comes back as a full address on the site.
    EXPECT_EQ(stream.posterUrl(), site("/wp-content/p.jpg"));

    // A null season reads like a missing one, so this response equals default fields: no sources,
    // no address, no quality.
    const PlayerStream bare = PlaybackMappers::fromPlayResponse(json(R"({"season": null})"));
    EXPECT_EQ(bare.fields(), PlayerStream::Fields());
}

TEST(StreamFields, KeysReadWithAFixedKindFailWhenRead)
{
    // A null passes a subtitle chain on to its next key, so with fa_sub and faSub null the list in
    // fa_vtt is read and throws. The top-level fa_sub is read even when sources are listed.
    for (const char *data : {R"({"season": "1"})", R"({"episode": 2.0})", R"({"title": 5})", R"({"stream_url": 5})",
                             R"({"sources": [{"url": "https://c.test/a"}], "fa_sub": 5})",
                             R"({"fa_sub": null, "faSub": null, "fa_vtt": []})", R"({"en_vtt": true})"}) {
        EXPECT_THROW((void)PlaybackMappers::fromPlayResponse(json(data)), JsonTypeError) << data;
    }
    // Keys that are never read cannot fail: a stream url beside sources, a later key of a subtitle chain.
    for (const char *data : {R"({"sources": [{"url": "https://c.test/a"}], "stream_url": 5})",
                             R"({"fa_sub": "", "faSub": 5, "en_sub": "https://s.test/en", "en_vtt": 5})"}) {
        EXPECT_NO_THROW((void)PlaybackMappers::fromPlayResponse(json(data))) << data;
    }
}

TEST(DefaultSource, FirstMarkedElseFirstElseTheStreamItself)
{
    // Two sources are marked; the first of them wins, although an unmarked one comes before it.
    const PlayerStream listed = PlaybackMappers::fromPlayResponse(json(R"({"sources": [
        {"quality": "1080", "url": "https://c.test/1"}, {"quality": "720", "url": "https://c.test/2", "default": true},
        {"quality": "480", "url": "https://c.test/3", "default": true}]})"));
    EXPECT_EQ(listed.defaultSource().id(), QStringLiteral("720-1"));
    // With no mark the first source is taken, whatever its quality.
    const PlayerStream unmarked = PlaybackMappers::fromPlayResponse(json(R"({"qualities": [
        {"quality": "1080", "url": "https://c.test/1"}, {"quality": "720", "url": "https://c.test/2"}]})"));
    EXPECT_EQ(unmarked.defaultSource().id(), QStringLiteral("1080-0"));

    // Built by hand without sources, so defaultSource makes one from the stream itself. The
    // quality serves as both id and label, the height stays empty and the tracks are carried over.
    PlayerStream::Fields trailer;
    trailer.streamUrl = QStringLiteral("https://c.test/trailer.mp4");
    trailer.quality = QStringLiteral("تریلر");
    trailer.subtitles = {tessaro::SubtitleTrack("fa", "فارسی", "https://s.test/t.vtt")};
    EXPECT_EQ(describe(PlayerStream(trailer).defaultSource()),
              QStringLiteral("تریلر|https://c.test/trailer.mp4|تریلر|-|plain|fa|فارسی|https://s.test/t.vtt"));
    // An empty quality is replaced by the id "default" and the label 720. The height still stays
    // empty, so the label must not be taken as proof of a known height.
    trailer.quality.clear();
    EXPECT_EQ(describe(PlayerStream(trailer).defaultSource()),
              QStringLiteral("default|https://c.test/trailer.mp4|720|-|plain|fa|فارسی|https://s.test/t.vtt"));
}

} // namespace
