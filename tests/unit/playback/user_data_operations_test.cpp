/*
 * Runs the comment, vote, settings, chart, artist and FAQ calls of the playback service against
 * scripted HTTP replies. The usual pattern is to clear the scripts, script one reply, await the
 * call, then compare the result and the last request sent. The tests also fix how each call
 * reports trouble: most reads give an empty value or page, votes and comments give no value, and
 * the settings calls throw. A reply of the wrong shape may throw JsonTypeError even where a failed
 * status does not.
 */
#include "unit/playback/playback_service_fixture.h"

#include "core/api/message_error.h"
#include "core/repositories/failure_texts.h"
#include "core/repositories/playback_texts.h"

#include <vector>

namespace tessaro::testing {
namespace {

const char kComments[] = "/lumora/v1/comments";
const char kRateComment[] = "/lumora/v1/comments/rate";
const char kRatePost[] = "/lumora/v1/posts/rate";
const char kPlayset[] = "/lumora/v1/account/playset";
const char kArtist[] = "/lumora/v1/artist";

using UserDataTest = PlaybackServiceTest;

TEST_F(UserDataTest, CommentsAreAskedInOrderAndAFailedReadIsTheEmptyPage)
{
    answerJson("GET", kComments, 200, R"({"data": {"items": [{"id": 4, "author": "Mina", "likes": 2}], "total": 1}})");
    const CommentsPage page = await(m_playback->comments(QStringLiteral("512"), 2, QStringLiteral("helpful")));
    ASSERT_EQ(page.items().size(), 1);
    EXPECT_EQ(page.items()[0].author(), QStringLiteral("Mina"));
    // The service expects the query in this order, while the call takes the page before the sort.
    EXPECT_EQ(requests("GET", kComments).back()["raw_query"], "post_id=512&sort=helpful&page=2");

    clearScripts();
    // The body carries an item on purpose: with a failed status it must not be read, and the page
    // stays empty.
    answerJson("GET", kComments, 404, R"({"items": [{"id": 4}]})");
    EXPECT_EQ(await(m_playback->comments(QStringLiteral("512"), 1, QStringLiteral("new"))), CommentsPage::empty());

    clearScripts();
    // A successful status with a list for a body throws, so the empty page covers failed requests
    // only.
    answerJson("GET", kComments, 200, R"([{"id": 4}])");
    EXPECT_THROW(await(m_playback->comments(QStringLiteral("512"), 1, QStringLiteral("new"))), json::JsonTypeError);
}

TEST_F(UserDataTest, PostingAnswersTheStoredCommentWhateverSuccessSays)
{
    struct Case {
        const char *name;
        // Sent only when above zero: 57 appears in the body, 0 and -3 are left out.
        qint64 parent;
        int status;
        const char *reply;
        // Empty when the call is expected to return no comment.
        std::optional<qint64> commentId;
        const char *sentBody;
    };
    // A comment comes back only when the reply succeeds and has data: id 91 is ignored because
    // success is false, and id 92 because the status is 500. The post id is sent as text, unlike
    // in a progress save, and the quotes in the content arrive escaped.
    const std::vector<Case> cases = {
        {"a comment", 0, 200, R"({"success": true, "data": {"id": 90, "content": "سلام"}})", 90,
         R"({"post_id":"512","content":"سلام \"دنیا\"","is_spoiler":false})"},
        {"a refused reply, whatever data it carries", 57, 200, R"({"success": false, "data": {"id": 91}})", std::nullopt,
         R"({"post_id":"512","content":"سلام \"دنیا\"","is_spoiler":false,"parent":57})"},
        {"success without data", -3, 200, R"({"success": true})", std::nullopt,
         R"({"post_id":"512","content":"سلام \"دنیا\"","is_spoiler":false})"},
        {"a failed request", 0, 500, R"({"data": {"id": 92}})", std::nullopt,
         R"({"post_id":"512","content":"سلام \"دنیا\"","is_spoiler":false})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clearScripts();
        answerJson("POST", kComments, c.status, c.reply);
        const std::optional<CommentItem> comment =
            await(m_playback->postComment(QStringLiteral("سلام \"دنیا\""), c.parent, QStringLiteral("512")));
        // Only the id is compared, as it is enough to tell the stored comment from none.
        EXPECT_EQ(comment ? std::optional<qint64>(comment->id()) : std::nullopt, c.commentId);
        EXPECT_EQ(requests("POST", kComments).back()["body"], c.sentBody);
    }
    clearScripts();
    // Data of the wrong kind is not treated as missing: a list throws, while absent data gives no
    // comment.
    answerJson("POST", kComments, 200, R"({"data": [1]})");
    EXPECT_THROW(await(m_playback->postComment(QStringLiteral("x"), 0, QStringLiteral("1"))), json::JsonTypeError);
}

TEST_F(UserDataTest, CommentVotesNeedBothCountsOrACount)
{
    struct Case {
        int status;
        const char *reply;
        std::optional<qint64> expected;
    };
    // With both counts the result is their sum, and count is ignored: 2 and 1 give 3, not 9. If
    // one is missing or null, count is used, and without it there is no result. Numbers are read
    // as for votes elsewhere, so "2" and 1.9 give 2 + 1 = 3. success has to be the boolean true; a
    // 1 is refused. A list as data or as the body gives no result here and does not throw.
    const std::vector<Case> cases = {
        {200, R"({"success": true, "data": {"likes": 3, "dislikes": 1}})", 4},
        {200, R"({"success": true, "data": {"count": 7}})", 7},
        {200, R"({"success": true, "data": {"likes": 3}})", std::nullopt},
        {200, R"({"success": true, "data": {"likes": 2, "dislikes": 1, "count": 9}})", 3},
        {200, R"({"success": true, "data": {"likes": "2", "dislikes": 1.9}})", 3},
        {200, R"({"success": true, "data": {"likes": null, "dislikes": 1, "count": 5}})", 5},
        {200, R"({"success": 1, "data": {"count": 7}})", std::nullopt},
        {200, R"({"success": true, "data": [7]})", std::nullopt},
        {200, R"([1])", std::nullopt},
        {403, R"({"success": true, "data": {"count": 7}})", std::nullopt},
    };
    for (const Case &c : cases) {
        clearScripts();
        answerJson("POST", kRateComment, c.status, c.reply);
        EXPECT_EQ(await(m_playback->rateComment(57, QStringLiteral("dislike"))), c.expected) << c.reply;
    }
    EXPECT_EQ(requests("POST", kRateComment).back()["body"], R"({"comment_id":57,"type":"dislike"})");
}

struct PostVoteCase {
    const char *reply;
    // Filled by position: likes, dislikes, percent, total, user vote.
    std::optional<PostVoteResult::Fields> expected;
};

TEST_F(UserDataTest, TitleVotesFillTheFiguresTheServiceLeftOut)
{
    using F = PostVoteResult::Fields;
    // A missing total is the sum of both counts, and a missing percent is the rounded share of
    // likes: 1 of 8 is 12.5 and gives 13. With no votes it is 0, so nothing is divided by zero. A
    // sent percent is cut, not rounded, so 49.6 gives 49, and a sent total is used for the share:
    // 3 of 10 gives 30. A user vote other than "like", "dislike" or the empty text reads as none;
    // "LIKE" is among those.
    const std::vector<PostVoteCase> cases = {
        {R"({"success": true, "data": {"likes": 3, "dislikes": 1}})", F{3, 1, 75, 4, std::nullopt}},
        {R"({"success": true, "data": {"likes": 1, "dislikes": 7, "user_vote": "dislike"}})", F{1, 7, 13, 8, "dislike"}},
        {R"({"success": true, "data": {"likes": 0, "dislikes": 0, "user_vote": ""}})", F{0, 0, 0, 0, QString()}},
        {R"({"success": true, "data": {"likes": 3, "dislikes": 1, "percent": 49.6, "user_vote": "LIKE"}})",
         F{3, 1, 49, 4, std::nullopt}},
        {R"({"success": true, "data": {"likes": 3, "dislikes": 1, "total": 10, "user_vote": "like"}})", F{3, 1, 30, 10, "like"}},
        {R"({"success": true, "data": {"likes": 3, "dislikes": 1, "user_vote": 1}})", F{3, 1, 75, 4, std::nullopt}},
        {R"({"success": true, "data": {"likes": 3}})", std::nullopt},
        {R"({"success": "true", "data": {"likes": 3, "dislikes": 1}})", std::nullopt},
        {R"({"success": true, "data": "x"})", std::nullopt},
    };
    for (const PostVoteCase &c : cases) {
        clearScripts();
        answerJson("POST", kRatePost, 200, c.reply);
        const std::optional<PostVoteResult> result =
            await(m_playback->ratePost(QStringLiteral("512"), QStringLiteral("like"), QStringLiteral("dislike")));
        EXPECT_EQ(result ? std::optional<F>(result->fields()) : std::nullopt, c.expected) << c.reply;
    }
    // The call takes the previous vote before the new one, but the body names the new one type and
    // puts it first.
    EXPECT_EQ(requests("POST", kRatePost).back()["body"], R"({"post_id":"512","type":"dislike","previous_type":"like"})");

    (void)await(m_playback->ratePost(QStringLiteral("512"), QString(), QStringLiteral("like")));
    // An empty previous vote is left out of the body, not sent as an empty text.
    EXPECT_EQ(requests("POST", kRatePost).back()["body"], R"({"post_id":"512","type":"like"})");
    clearScripts();
    // The body is a valid result, so only the status can be the reason for the empty answer.
    answerJson("POST", kRatePost, 500, R"({"success": true, "data": {"likes": 3, "dislikes": 1}})");
    EXPECT_EQ(await(m_playback->ratePost(QStringLiteral("512"), QString(), QStringLiteral("like"))), std::nullopt);
}

TEST_F(UserDataTest, PlaysetReadDefaultsAndSaves)
{
    EXPECT_EQ(await(m_playback->playset()), UserPlayset()) << "logged out: the defaults";
    EXPECT_TRUE(requests("GET", kPlayset).empty());

    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    // Texts are converted as in UserPlayset::fromJson, and the size that was not sent keeps its
    // default.
    answerJson("GET", kPlayset, 200, R"({"data": {"quality": "1", "spacing_subtitle": " 12 "}})");
    const UserPlayset read = await(m_playback->playset());
    EXPECT_EQ(read.quality(), 1);
    EXPECT_EQ(read.spacingSubtitle(), 12);
    EXPECT_EQ(read.sizeSubtitle(), QStringLiteral("28.96"));
    // Missing and null data both mean that nothing is stored yet for the reader, so the defaults
    // come back.
    for (const char *reply : {R"({"success": true})", R"({"data": null})"}) {
        clearScripts();
        answerJson("GET", kPlayset, 200, reply);
        EXPECT_EQ(await(m_playback->playset()), UserPlayset()) << reply;
    }
    clearScripts();
    // A list is neither missing nor an object, so it throws and is not replaced by the defaults.
    answerJson("GET", kPlayset, 200, R"({"data": [1]})");
    EXPECT_THROW(await(m_playback->playset()), json::JsonTypeError);
    clearScripts();
    // The failed status reaches the caller as HttpFailure. Unlike comments or charts, the settings
    // do not hide it behind an empty value, so callers have to catch it.
    answerJson("GET", kPlayset, 401, "{}");
    EXPECT_THROW(await(m_playback->playset()), HttpFailure);

    UserPlayset::Fields edited;
    edited.quality = 2;
    edited.typeSubtitle = "outline";
    const UserPlayset sent(edited);
    clearScripts();
    answerJson("PUT", kPlayset, 200, R"({"success": true})");
    // A reply without data confirms what was sent, so the same settings are returned. With data,
    // as below, the service's version wins: quality 1 comes back although 2 was sent.
    EXPECT_EQ(await(m_playback->savePlayset(sent)), sent);
    // The body holds the whole set of settings, not only the two edited ones.
    EXPECT_EQ(requests("PUT", kPlayset).back()["body"], sent.toJson().dump());
    clearScripts();
    answerJson("PUT", kPlayset, 200, R"({"success": true, "data": {"quality": 1}})");
    EXPECT_EQ(await(m_playback->savePlayset(sent)).quality(), 1);
}

TEST_F(UserDataTest, AFailedPlaysetSaveCarriesTheTextToShow)
{
    struct Case {
        int status;
        const char *reply;
        QString message;
    };
    // The service's message is passed on unchanged, blanks included, and a number becomes its
    // text, 5 giving "5". Without a message a fixed text is used, and a 401 has its own for the
    // expired session. A success of "true" as text counts as a refusal even though the status is
    // 200.
    const std::vector<Case> cases = {
        {200, R"({"success": false, "message": " کیفیت مجاز نیست "})", QStringLiteral(" کیفیت مجاز نیست ")},
        {200, R"({"success": false})", texts::kPlaysetSaveFailed.toString()},
        {200, R"({"success": "true", "message": 5})", QStringLiteral("5")},
        {401, "{}", texts::kSessionExpired.toString()},
        {500, R"({"message": "نگهداری سرور"})", QStringLiteral("نگهداری سرور")},
    };
    for (const Case &c : cases) {
        clearScripts();
        answerJson("PUT", kPlayset, c.status, c.reply);
        try {
            (void)await(m_playback->savePlayset(UserPlayset()));
            // Reached only when nothing was thrown; otherwise a save that wrongly succeeds would
            // pass unnoticed. An exception of another type leaves the catch untouched and fails
            // the test.
            ADD_FAILURE() << "saved: " << c.reply;
        } catch (const MessageError &error) {
            EXPECT_EQ(error.message(), c.message) << c.reply;
        }
    }
    clearScripts();
    // A body that is no object throws JsonTypeError and not MessageError, so it carries no text to
    // show.
    answerJson("PUT", kPlayset, 200, R"(["ok"])");
    EXPECT_THROW(await(m_playback->savePlayset(UserPlayset())), json::JsonTypeError);
}

TEST_F(UserDataTest, ChartsByKindAndTheirFailures)
{
    struct Case {
        const char *kind;
        const char *path;
    };
    // A kind that is not known, here "other", falls back to the movies chart.
    for (const Case &c : {Case{"series", "/site/v1/route/top250series"}, Case{"boxoffice", "/site/v1/route/boxoffice"},
                          Case{"movies", "/site/v1/route/top250movies"}, Case{"other", "/site/v1/route/top250movies"}}) {
        answerJson("GET", c.path, 200, R"({"data": {"items": [{"title": "Heat"}], "page": 2, "total_pages": 3}})");
        const TopChartPage page = await(m_playback->topChart(QString::fromLatin1(c.kind), 2));
        EXPECT_TRUE(page.ok() && page.hasMore()) << c.kind;
        ASSERT_EQ(page.items().size(), 1) << c.kind;
        // Ranks continue across pages: page 2 with 24 per page starts at 24 + 1 = 25. Page 2 of 3
        // also means that there is more.
        EXPECT_EQ(page.items()[0].rank(), 25) << c.kind;
        EXPECT_EQ(requests("GET", c.path).back()["raw_query"], "page=2&per_page=24") << c.kind;
    }
    clearScripts();
    // A failed chart is a page without items that carries the text to show; the call does not
    // throw.
    answerJson("GET", "/site/v1/route/top250movies", 503, "{}");
    EXPECT_EQ(await(m_playback->topChart(QStringLiteral("movies"), 1)), TopChartPage::empty(texts::kChartReadFailed.toString()));
}

TEST_F(UserDataTest, ArtistsQueryLeavesOutFiltersThatAreAny)
{
    struct Case {
        const char *career, *gender, *search, *query;
    };
    answerJson("GET", "/site/v1/route/artistsApp", 200, R"({"items": [{"name": "Ali"}]})");
    // The value "any" is left out of the query. The search is trimmed first, and a no-break space
    // counts as a blank, so the first case sends no str. Other text is percent-encoded as UTF-8,
    // after the blanks around it are gone.
    for (const Case &c : {Case{"any", "female", " \u00A0 ", "paged=3&per_page=48&gender=female"},
                          Case{"actor", "any", " علی ", "paged=3&per_page=48&str=%D8%B9%D9%84%DB%8C&career=actor"},
                          Case{"any", "any", "", "paged=3&per_page=48"}}) {
        const ArtistPage page = await(m_playback->artists(QString::fromUtf8(c.career), QString::fromUtf8(c.gender), 3,
                                                          QString::fromUtf8(c.search)));
        ASSERT_EQ(page.items().size(), 1);
        EXPECT_EQ(requests("GET", "/site/v1/route/artistsApp").back()["raw_query"], c.query);
    }
    clearScripts();
    answerJson("GET", "/site/v1/route/artistsApp", 500, "{}");
    // As with the charts, the failure travels inside an empty page and not as an exception.
    EXPECT_EQ(await(m_playback->artists("any", "any", 1, {})), ArtistPage::empty(texts::kArtistsReadFailed.toString()));
}

TEST_F(UserDataTest, ArtistPageByTermIdThenByName)
{
    // Without an id and with a name of blanks only there is nothing to ask for, so no request is
    // sent.
    EXPECT_EQ(await(m_playback->artistProfile(QString(), QStringLiteral("  "))), std::nullopt);
    EXPECT_TRUE(requests("GET", kArtist).empty());

    // The last argument ties a reply to requests with that query value. The lookup by id is
    // refused and the one by name succeeds, so a profile can only come from the second request.
    answer("GET", kArtist, 200, Json{{"body", {{"success", false}}}}, Json{{"term_id", "44"}});
    answer("GET", kArtist, 200, Json{{"body", {{"success", true}, {"data", {{"name", "Ali"}}}}}}, Json{{"name", "Ali Reza"}});
    const std::optional<ArtistProfile> byName =
        await(m_playback->artistProfile(QStringLiteral("44"), QStringLiteral(" Ali Reza "), 2));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->name(), QStringLiteral("Ali"));
    const std::vector<Json> sent = requests("GET", kArtist);
    // The id is tried first; its refusal leads to a second request by the trimmed name. Both carry
    // the same page.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["raw_query"], "term_id=44&paged=2&per_page=24");
    EXPECT_EQ(sent[1]["raw_query"], "name=Ali%20Reza&paged=2&per_page=24");

    // Without a name the term id's answer stands; a failed request gives none.
    EXPECT_EQ(await(m_playback->artistProfile(QStringLiteral("44"), QString())), std::nullopt);
    // Two requests from before and one now: without a name the refused id is not followed by
    // another attempt.
    EXPECT_EQ(requests("GET", kArtist).size(), 3u);
    clearScripts();
    answerJson("GET", kArtist, 404, "{}");
    EXPECT_EQ(await(m_playback->artistProfile(QString(), QStringLiteral("Ali"))), std::nullopt);
}

TEST_F(UserDataTest, FaqsOrEmptyOnFailure)
{
    // The entry without a question is dropped, so one of the two remains.
    answerJson("GET", "/site/v1/route/faqs", 200, R"([{"question": "Q", "answer": "A"}, {"answer": "no question"}])");
    const QList<FaqEntry> faqs = await(m_playback->faqs());
    EXPECT_EQ(faqs, (QList<FaqEntry>{FaqEntry(QStringLiteral("Q"), QStringLiteral("A"))}));
    clearScripts();
    // The body is a valid empty list, but the status alone already leads to an empty result
    // without an exception.
    answerJson("GET", "/site/v1/route/faqs", 500, "[]");
    EXPECT_TRUE(await(m_playback->faqs()).isEmpty());
}

} // namespace
} // namespace tessaro::testing
