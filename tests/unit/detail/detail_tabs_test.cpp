/*
 * Tests what the detail page's tabs do: handing downloads to a sheet or the clipboard, filling in
 * related lists, and loading, sorting, posting and rating comments. It also covers the TV form's
 * play button, which drives the same page state, along with the label rules and the comment
 * model's vote role. The page talks to a scripted server through the fixture's repository, and a
 * recording sheet stands in for the download dialog. Loads started by opening a tab return no
 * task, so those tests run the event loop until the page reports the result.
 */
#include "unit/playback/playback_service_fixture.h"

#include "comment_list_model.h"
#include "desktop_detail_view_state.h"
#include "detail_texts.h"
#include "download_box.h"
#include "tv_top_block_state.h"

#include "support/log_folder.h"
#include "support/service_settle.h"
#include "support/test_services.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <memory>

namespace tessaro::testing {
namespace {

const char kCommentsRoute[] = "/lumora/v1/comments";
const char kTitleRoute[] = "/site/v1/route/single";
const char kTvPlayRoute[] = "/site/v1/route/play";

DownloadEpisodeLink episodeOf(qint64 number, const char *url, const char *title = "")
{
    return DownloadEpisodeLink(number, QString::fromUtf8(title), QString::fromUtf8(url));
}

DownloadQualityGroup groupOf(QList<DownloadEpisodeLink> episodes, const char *version = "", const char *encoder = "")
{
    DownloadQualityGroup::Fields fields;
    fields.quality = QStringLiteral("720p");
    fields.version = QString::fromUtf8(version);
    fields.size = QStringLiteral("4 GB");
    fields.encoder = QString::fromUtf8(encoder);
    // Read before the next line moves the list away, after which its size could no longer be
    // relied on.
    fields.episodeCount = episodes.size();
    fields.episodes = std::move(episodes);
    return DownloadQualityGroup(std::move(fields));
}

DownloadLink linkOf(const char *url, const char *version = "", bool dubbed = false)
{
    DownloadLink::Fields fields;
    fields.quality = QStringLiteral("1080p");
    fields.version = QString::fromUtf8(version);
    fields.size = QStringLiteral("2 GB");
    fields.dubbed = dubbed;
    fields.url = QString::fromUtf8(url);
    return DownloadLink(std::move(fields));
}

// The canDownload flag is what the page treats as having a subscription. It belongs to the detail,
// so testing the other value takes another title.
MediaDetail titleWith(bool canDownload, QList<RelatedListPreview> lists = {})
{
    MediaItem::Fields item;
    item.id = QStringLiteral("7");
    item.title = QStringLiteral("Title");
    MediaDetail::Fields fields;
    fields.item = MediaItem(std::move(item));
    fields.canDownload = canDownload;
    fields.relatedLists = std::move(lists);
    return MediaDetail(std::move(fields));
}

// One entry per opening of the sheet, so an empty list of calls means that it was not opened.
struct SheetCall {
    QList<DownloadJobItem> items;
    QString quality;
};

// The wide page's state with a sheet that only records what it was handed.
class DetailTabsTest : public PlaybackServiceTest {
protected:
    void SetUp() override
    {
        PlaybackServiceTest::SetUp();
        services = std::make_unique<TestServices>(baseUrl());
        page = makePage(titleWith(true));
    }

    // Builds a page wired like the fixture's own. The sheet opener finishes at once, so awaiting a
    // hand-on doesn't wait for a user. It captures the fixture, so a page made here must not
    // outlive the test.
    std::unique_ptr<DesktopDetailViewState> makePage(const MediaDetail &detail)
    {
        auto state = std::make_unique<DesktopDetailViewState>();
        state->setServices(&services->root());
        state->setRepository(m_repository.get());
        state->setDetail(detail);
        state->setSheetOpener([this](QObject *, QList<DownloadJobItem> items, QString quality) -> QCoro::Task<void> {
            sheets.append({std::move(items), std::move(quality)});
            co_return;
        });
        return state;
    }

    [[nodiscard]] QString messageShown() const { return services->root().messageBars()->text(); }

    // Scripts one page of comments for one sort order. The answer is tied to both query values, so
    // several pages and sorts can be scripted side by side. Ids count up from firstId: page 2 of 3
    // with 10 comments and firstId 11 serves ids 11 to 20 out of a total of 30.
    void serveComments(const char *sort, int page, int pages, int count, int delayMs = 0, int firstId = 1)
    {
        Json items = Json::array();
        for (int i = 0; i < count; ++i)
            items.push_back(Json{{"id", firstId + i}, {"author", "Ali"}, {"date", "1403/01/02"}, {"time", "10:00"},
                                 {"content", "<b>x</b>"}, {"likes", 1}, {"dislikes", 0}, {"user_vote", ""}});
        Json rule{{"body", Json{{"success", true},
                                {"data", Json{{"items", items}, {"total", pages * count}, {"page", page},
                                              {"total_pages", pages}}}}}};
        if (delayMs > 0)
            rule["delay_ms"] = delayMs;
        answer("GET", kCommentsRoute, 200, rule, Json{{"sort", sort}, {"page", std::to_string(page)}});
    }

    // Declared before the page so that it is destroyed after it; the page holds a pointer to its
    // root.
    std::unique_ptr<TestServices> services;
    std::unique_ptr<DesktopDetailViewState> page;
    QList<SheetCall> sheets;
};

TEST_F(DetailTabsTest, DownloadActionsHandOnCheckAndCopyAsTheirRulesSay)
{
    // The middle link is empty and the third has blanks around it. Handing the group on gives two
    // items, so index 1 of the result is episode 3, not episode 2.
    const DownloadQualityGroup group = groupOf({episodeOf(1, "http://h/1.mkv"), episodeOf(2, ""), episodeOf(3, " http://h/3.mkv ")});
    const DownloadQualityGroup blanks = groupOf({episodeOf(1, ""), episodeOf(2, "")});
    struct Case {
        const char *name;
        bool canDownload;
        std::function<void(DesktopDetailViewState &)> act;
        QString message;
        int items; // -1: the sheet is not opened
    };
    // The order of the checks differs. A single link without a URL is reported as missing even
    // when there is no subscription, while a group is stopped by the subscription before its links
    // are looked at. An odd scheme such as ftp is no obstacle at this stage.
    const Case cases[] = {
        {"a link without a URL, subscription or not", false, [](auto &s) { await(s.handOnLink(linkOf(""))); },
         title_page::kLinkMissing, -1},
        {"a link without a subscription", false, [](auto &s) { await(s.handOnLink(linkOf("http://h/f.mkv"))); },
         title_page::kNeedsSubscription, -1},
        {"a link", true, [](auto &s) { await(s.handOnLink(linkOf("ftp://odd"))); }, QString(), 1},
        {"a group without a subscription", false, [&](auto &s) { await(s.handOnGroup(blanks)); },
         title_page::kNeedsSubscription, -1},
        {"a group of empty links", true, [&](auto &s) { await(s.handOnGroup(blanks)); }, title_page::kGroupLinksMissing, -1},
        {"a group", true, [&](auto &s) { await(s.handOnGroup(group)); }, QString(), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, because a message or sheet left over from the previous one would
        // satisfy the wrong expectation.
        services->root().messageBars()->hideCurrent();
        sheets.clear();
        auto state = makePage(titleWith(c.canDownload));
        c.act(*state);
        EXPECT_EQ(messageShown(), c.message);
        if (c.items < 0) {
            EXPECT_TRUE(sheets.isEmpty());
        } else {
            ASSERT_EQ(sheets.size(), 1);
            EXPECT_EQ(sheets[0].items.size(), c.items);
        }
    }

    sheets.clear();
    await(page->handOnLink(linkOf("ftp://odd")));
    ASSERT_EQ(sheets.size(), 1);
    // A film link becomes a job with season and episode 0 and takes its title and media id from
    // the page's detail.
    const DownloadJobItem single = sheets[0].items[0];
    EXPECT_EQ(single.url, QStringLiteral("ftp://odd")) << "handed on as it came";
    EXPECT_EQ(single.title, QStringLiteral("Title"));
    EXPECT_EQ(single.mediaId, QStringLiteral("7"));
    EXPECT_EQ(single.size, QStringLiteral("2 GB"));
    EXPECT_EQ(single.season, 0);
    EXPECT_EQ(single.episode, 0);
    EXPECT_EQ(sheets[0].quality, QStringLiteral("1080p"));
    EXPECT_TRUE(writtenLog().contains(QStringLiteral("[download-ui] tap quality=1080p hasUrl=true canDownload=true")));

    sheets.clear();
    await(page->handOnGroup(group));
    ASSERT_EQ(sheets.size(), 1);
    // Within a group, the episode number is added to the page's title so that the jobs can be told
    // apart.
    EXPECT_EQ(sheets[0].items[1].title, QStringLiteral("Title - قسمت 3"));
    EXPECT_EQ(sheets[0].items[1].url, QStringLiteral(" http://h/3.mkv ")) << "untrimmed";
    EXPECT_EQ(sheets[0].items[1].episode, 3);
    EXPECT_EQ(sheets[0].items[1].season, 0);
    EXPECT_EQ(sheets[0].quality, QStringLiteral("720p"));

    // Copying is not gated by the subscription and drops the blanks.
    auto locked = makePage(titleWith(false));
    services->root().messageBars()->hideCurrent();
    locked->copyLinks(group);
    // Copying trims each address and joins them by line breaks, unlike handing on, which kept the
    // blanks around the third one.
    EXPECT_EQ(services->clipboard.content, QStringLiteral("http://h/1.mkv\nhttp://h/3.mkv"));
    EXPECT_EQ(messageShown(), title_page::kLinksCopied);
    // A marker value: if copying a group of empty links wrote even an empty text, the marker would
    // be gone.
    services->clipboard.content = QStringLiteral("kept");
    locked->copyLinks(blanks);
    EXPECT_EQ(services->clipboard.content, QStringLiteral("kept")) << "nothing to copy, nothing done";
}

TEST(DownloadBoxLabels, FollowTheirOrderedRules)
{
    // Matching ignores case and surrounding blanks. The hard subtitle rule comes before the soft
    // one, so a text that names both is labelled hard. A text no rule knows comes back exactly as
    // given, blanks included, while an entirely blank one becomes empty.
    const std::pair<const char *, const char *> subtitles[] = {
        {"", ""},
        {"  ", ""},
        {" HardSub ", "هاردساب"},
        {"زیرنویس هارد و سافت", "هاردساب"},
        {"SOFTSUB", "سافت ساب"},
        {"no_sub", "بدون زیرنویس"},
        {"NoSub", "بدون زیرنویس"},
        {" dual ", " dual "},
    };
    for (const auto &[given, shown] : subtitles)
        EXPECT_EQ(title_page::subtitleLabel(QString::fromUtf8(given)), QString::fromUtf8(shown)) << given;

    // A version text that isn't blank wins and is shown untrimmed. Only without one does the
    // dubbed flag decide between the two fixed labels.
    EXPECT_EQ(title_page::filmVersionLabel(linkOf("u", " BluRay ")), QStringLiteral(" BluRay "));
    EXPECT_EQ(title_page::filmVersionLabel(linkOf("u", " ", true)), QStringLiteral("دوبله"));
    EXPECT_EQ(title_page::filmVersionLabel(linkOf("u")), QStringLiteral("اصلی"));
    // With no version, the encoder decides: the name is found inside a longer text, while another
    // encoder gets the ordinary label. A given version is shown as it is.
    EXPECT_EQ(title_page::groupVersionLabel(groupOf({}, "", "by XTESSARO team")), QStringLiteral("انکود اختصاصی"));
    EXPECT_EQ(title_page::groupVersionLabel(groupOf({}, "", "zelvano")), QStringLiteral("اصلی"));
    EXPECT_EQ(title_page::groupVersionLabel(groupOf({}, "WEB")), QStringLiteral("WEB"));
    // 850 is the first width with four columns; one less gives two.
    EXPECT_EQ(title_page::episodeGridColumns(850), 4);
    EXPECT_EQ(title_page::episodeGridColumns(849), 2);
    EXPECT_EQ(title_page::episodeLabel(episodeOf(4, "u")), QStringLiteral("قسمت 4"));
    // Season number and group index, joined by a colon. The page keeps its open groups under the
    // same key.
    EXPECT_EQ(title_page::groupKey(2, 0), QStringLiteral("2:0"));
}

TEST_F(DetailTabsTest, OpenCardsAreKeptWhateverTabIsShown)
{
    page->toggleSeason(2);
    page->toggleGroup(page->groupKey(2, 0));
    // Switching tabs must leave the open cards alone. They close only by a second toggle, as the
    // season does at the end.
    page->selectTab(3);
    page->selectTab(0);
    EXPECT_EQ(page->openSeasonList(), QVariantList{qint64(2)});
    EXPECT_EQ(page->openGroupList(), QStringList{QStringLiteral("2:0")});
    page->toggleSeason(2);
    EXPECT_TRUE(page->openSeasonList().isEmpty());
}

// Posters and ids pair up by position, so a preview with fewer posters than ids lacks the posters
// of its later ids.
RelatedListPreview previewOf(const char *id, QStringList posters, QStringList ids)
{
    RelatedListPreview::Fields fields;
    fields.id = QString::fromLatin1(id);
    fields.title = QStringLiteral("List");
    fields.posters = std::move(posters);
    fields.postIds = std::move(ids);
    return RelatedListPreview(std::move(fields));
}

TEST_F(DetailTabsTest, TheListsTabFetchesEachCardsMissingPostersOnceInIdOrder)
{
    for (const char *id : {"13", "14", "15"}) {
        answer("GET", kTitleRoute, 200,
               Json{{"body", Json{{"post_id", std::stoi(id)}, {"title", "T"}, {"thumbnail", std::string("http://i/") + id + ".png"}}}},
               Json{{"post_id", id}});
    }
    // This lookup fails on purpose. Its place in the row must stay as an empty poster rather than
    // vanish.
    answer("GET", kTitleRoute, 404, Json{{"body", Json::object()}}, Json{{"post_id", "16"}});
    // Two posters for seven ids. A card shows six, so only the third to sixth ids, 13 to 16, need
    // a lookup; 17 lies beyond the card.
    const RelatedListPreview partial = previewOf("L1", {QStringLiteral("http://i/a.png"), QStringLiteral("http://i/b.png")},
                                                 {"11", "12", "13", "14", "15", "16", "17"});
    const RelatedListPreview full = previewOf("L2", QStringList(6, QStringLiteral("http://i/p.png")), {"1", "2", "3", "4", "5", "6", "7"});
    const QVariant partialValue = QVariant::fromValue(partial);
    page = makePage(titleWith(true, {partial, full}));
    // Gives a request that was wrongly started the time to reach the server; without this, the
    // empty check could pass too early.
    settleRequests(*m_server, *m_api);
    EXPECT_TRUE(requests("GET", kTitleRoute).empty()) << "nothing before the tab shows";
    EXPECT_EQ(page->listPosters(partialValue), partial.posters()) << "the preview's own until the fetch is done";
    page->selectTab(DesktopDetailViewState::kUserListsTab);
    EXPECT_EQ(page->listPosters(partialValue), partial.posters());
    // The fetched posters appear together as a full row of six, so the size tells when the fetch
    // is done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->listPosters(partialValue).size() == 6; }));
    const QStringList posters = page->listPosters(partialValue);
    // The first two are the preview's own. The rest follow the order of the ids, whichever answer
    // arrived first, with the empty one last for the failed lookup.
    EXPECT_EQ(posters.mid(2), (QStringList{QStringLiteral("http://i/13.png"), QStringLiteral("http://i/14.png"),
                                           QStringLiteral("http://i/15.png"), QString()}));
    // Shown again, or the title given again, the tab asks nothing more.
    page->selectTab(0);
    page->selectTab(DesktopDetailViewState::kUserListsTab);
    // An equal title given anew must not throw away the posters already fetched, or the lookups
    // would be sent again.
    page->setDetail(titleWith(true, {partial, full}));
    settleRequests(*m_server, *m_api);
    const auto asked = requests("GET", kTitleRoute);
    ASSERT_EQ(asked.size(), 4u) << "ids 13 to 16 once; the full card asks nothing";
    for (const auto &request : asked)
        EXPECT_NE(request["raw_query"], "post_id=1");
}

TEST_F(DetailTabsTest, OpeningAListFallsBackToItsIdsAndAFailureShowsItsText)
{
    // The list request is refused although its status is 200, so the page falls back to looking up
    // each post id from the preview.
    answer("GET", "/lumora/v1/account/lists/L1", 200, Json{{"body", Json{{"success", false}}}});
    for (const char *id : {"21", "22"})
        answer("GET", kTitleRoute, 200, Json{{"body", Json{{"post_id", std::stoi(id)}, {"title", "T"}}}}, Json{{"post_id", id}});
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    await(page->openList(previewOf("L1", {}, {"21", "22"})));
    EXPECT_EQ(requests("GET", "/lumora/v1/account/lists/L1").size(), 1u);
    EXPECT_EQ(requests("GET", kTitleRoute).size(), 2u);
    // The fallback found the titles, so the refused list request is not reported to the user.
    EXPECT_EQ(messageShown(), QString());

    clearScripts();
    await(page->openList(previewOf("", {}, {})));
    EXPECT_EQ(requests("GET", "/lumora/v1/account/lists/").size(), 0u) << "no id, no request";
}

TEST_F(DetailTabsTest, TheTitlesOfAListOfManyIdsAreLookedUpSixAtATime)
{
    QStringList ids;
    // Twelve ids, 31 to 42, make two groups of six: 31 to 36 first, then 37 to 42.
    for (int id = 31; id <= 42; ++id) {
        ids.append(QString::number(id));
        answer("GET", kTitleRoute, 200, Json{{"body", Json{{"post_id", id}, {"title", "T"}}}, {"delay_ms", 150}},
               Json{{"post_id", std::to_string(id)}});
    }
    await(page->openList(previewOf("", {}, ids)));
    // The largest value stands for "not seen yet", so that the smallest time of each group can be
    // collected with min().
    qint64 firstGroup = std::numeric_limits<qint64>::max();
    qint64 secondGroup = std::numeric_limits<qint64>::max();
    for (const auto &request : requests("GET", kTitleRoute)) {
        // Takes the id from the query, which has to begin with post_id= for the cut to fit.
        const int id = std::stoi(request["raw_query"].get<std::string>().substr(std::string("post_id=").size()));
        qint64 &group = id < 37 ? firstGroup : secondGroup;
        group = std::min(group, request["time_ms"].get<qint64>());
    }
    // Without this check, a second group that was never requested would keep the huge start value,
    // and the time difference below would pass.
    ASSERT_NE(secondGroup, std::numeric_limits<qint64>::max());
    // The seventh lookup waits for the answers of the first six, which take 150 ms.
    EXPECT_GE(secondGroup - firstGroup, 140);
}

TEST_F(DetailTabsTest, CommentsLoadOnceThenAppendTheNextPage)
{
    serveComments("new", 1, 3, 10);
    // The second page is scripted with ids from 11 on, so that joining the pages gives 1 to 20
    // without repeats.
    serveComments("new", 2, 3, 10, 0, 11);
    page->selectTab(4);
    page->selectTab(0);
    page->selectTab(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->commentsHeld() && !page->commentsLoading(); }));
    EXPECT_EQ(requests("GET", kCommentsRoute).size(), 1u) << "the tab twice while loading: one request";
    // Page 1 of 3 is held, so there is more to load.
    EXPECT_TRUE(page->canLoadMoreComments());
    await(page->loadComments(true));
    // Twenty comments with id 20 last show that the next page was added behind the first instead
    // of replacing it.
    EXPECT_EQ(page->commentList()->count(), 20);
    EXPECT_EQ(page->heldComments()->page(), 2);
    EXPECT_EQ(page->commentList()->items().last().id(), 20);
    EXPECT_EQ(requests("GET", kCommentsRoute).back()["raw_query"], "post_id=7&sort=new&page=2");
    EXPECT_TRUE(page->canLoadMoreComments());
}

TEST_F(DetailTabsTest, ASortChosenDuringALoadWinsOverTheOlderReply)
{
    // The default sort answers after 300 ms with ids 1 to 3, the other one at once with ids 100
    // and 101. The older request therefore finishes last, and the ids tell whose comments are
    // shown.
    serveComments("new", 1, 1, 3, 300);
    serveComments("old", 1, 1, 2, 0, 100);
    QCoro::Task<void> first = page->loadComments(false);
    // A further page waits for no load: it is dropped.
    await(page->loadComments(true));
    page->chooseCommentSort(QStringLiteral("old"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->commentsHeld() && !page->commentsLoading(); }));
    // Waits until the late reply has come in; only then does the check show that it was ignored.
    await(std::move(first));
    EXPECT_EQ(page->commentSort(), QStringLiteral("old"));
    EXPECT_EQ(page->commentList()->count(), 2) << "the older reply came last and was dropped";
    EXPECT_EQ(page->commentList()->items().first().id(), 100);
    // One request for each sort. The further page asked for during the load was not sent later
    // either.
    EXPECT_EQ(requests("GET", kCommentsRoute).size(), 2u);
}

TEST_F(DetailTabsTest, CommentsOfTheWrongKindKeepWhatIsShown)
{
    serveComments("new", 1, 1, 2);
    await(page->loadComments(false));
    clearScripts();
    // The likes are a text instead of a number, so the reply can't be read. The two comments from
    // the first load stay, and the failure goes to the comment notice.
    answerJson("GET", kCommentsRoute, 200, R"({"success": true, "data": {"items": [{"id": 1, "likes": "many"}], "total": 1, "page": 1, "total_pages": 1}})");
    await(page->loadComments(false));
    EXPECT_EQ(page->commentNotice(), QStringLiteral("دریافت نظرات ناموفق بود"));
    EXPECT_EQ(page->commentList()->count(), 2);
    EXPECT_FALSE(page->commentsLoading());
}

TEST_F(DetailTabsTest, AReplyCarriesItsParentAndASentCommentResetsTheBox)
{
    serveComments("new", 1, 1, 1);
    // Sets the comment being answered and announces it in the notice. The parent id stays set
    // until a post succeeds.
    page->replyToComment(42, QStringLiteral("Ali"));
    EXPECT_EQ(page->commentNotice(), QStringLiteral("پاسخ به Ali"));

    page->setCommentText(QStringLiteral("   "));
    await(page->postComment());
    EXPECT_TRUE(requests("POST", kCommentsRoute).empty()) << "blanks send nothing";
    EXPECT_EQ(page->commentNotice(), QStringLiteral("پاسخ به Ali"));

    // A refusal is no post, whatever else the reply holds.
    answerJson("POST", kCommentsRoute, 200, R"({"success": false, "data": {"id": 9, "content": "x"}})");
    page->setCommentText(QStringLiteral("  سلام  "));
    await(page->postComment());
    EXPECT_EQ(page->commentNotice(), QStringLiteral("برای ارسال دیدگاه وارد حساب شوید"));
    // After a refusal, the text, blanks included, and the reply target remain, so the user can log
    // in and send again.
    EXPECT_EQ(page->commentText(), QStringLiteral("  سلام  "));
    EXPECT_EQ(page->replyToId(), 42);

    clearScripts();
    // A successful post loads the comments anew, so that request needs an answer too.
    serveComments("new", 1, 1, 1);
    answerJson("POST", kCommentsRoute, 200, R"({"success": true, "data": {"id": 9, "author": "me", "content": "سلام"}})");
    await(page->postComment());
    const auto posts = requests("POST", kCommentsRoute);
    ASSERT_EQ(posts.size(), 2u) << "the refused one and this one";
    const Json body = Json::parse(posts.back()["body"].get<std::string>());
    // The text is trimmed when it is sent, while the box itself kept the blanks the user typed.
    EXPECT_EQ(body["content"], "سلام");
    EXPECT_EQ(body["parent"], 42);
    EXPECT_EQ(body["post_id"], "7");
    EXPECT_EQ(page->commentText(), QString());
    EXPECT_EQ(page->replyToId(), 0);
    EXPECT_EQ(page->commentNotice(), QStringLiteral("دیدگاه ارسال شد"));
    // Just one load in the whole test: neither the blank nor the refused post triggered one.
    EXPECT_EQ(requests("GET", kCommentsRoute).size(), 1u) << "reloaded from page 1";
}

TEST_F(DetailTabsTest, ACommentVoteReloadsAndAFailedOneShowsItsText)
{
    // Scripted because a successful vote loads the list again; that reload is what the request
    // count below sees.
    serveComments("new", 1, 1, 1);
    answerJson("POST", "/lumora/v1/comments/rate", 200, R"({"success": true, "data": {"likes": 2, "dislikes": 0}})");
    await(page->voteOnComment(1, title_vote::Vote::Like));
    EXPECT_EQ(requests("GET", kCommentsRoute).size(), 1u);
    clearScripts();
    // A failed vote is reported in the message bar, not in the comment notice.
    answerJson("POST", "/lumora/v1/comments/rate", 500, "{}");
    await(page->voteOnComment(1, title_vote::Vote::Dislike));
    EXPECT_EQ(messageShown(), QStringLiteral("ثبت رأی انجام نشد؛ دوباره تلاش کنید."));
}

TEST_F(DetailTabsTest, TheTvButtonsShareThePagesPlayLock)
{
    // The TV form keeps no play lock of its own: it starts through the page it was given. While
    // the first press waits, a second TV press and a press on the page itself are both dropped,
    // leaving one request.
    TvTopBlockState tv;
    tv.setServices(&services->root());
    tv.setPage(page.get());
    answer("GET", kTvPlayRoute, 200, Json{{"body", Json::parse(R"({"success": true, "data": {"sources": []}})")}, {"delay_ms", 100}});
    QCoro::Task<void> first = tv.start(0, 0, false);
    EXPECT_TRUE(tv.busy());
    await(tv.start(0, 0, false));
    await(page->play(0, 0, false));
    await(std::move(first));
    EXPECT_EQ(requests("GET", kTvPlayRoute).size(), 1u) << "one request for both forms";
    EXPECT_EQ(requests("GET", kTvPlayRoute)[0]["raw_query"], "post_id=7") << "no season or episode";
    EXPECT_FALSE(tv.busy());
    EXPECT_FALSE(page->playing());
}

TEST_F(DetailTabsTest, TheTvTrailerOpensTheBrowserOnlyForAWebAddress)
{
    TvTopBlockState tv;
    tv.setServices(&services->root());
    tv.setPage(page.get());
    // Starts from a copy of the title's fields, so that only the trailer address changes between
    // the two halves of the test.
    MediaDetail::Fields fields = titleWith(true).fields();
    fields.trailerUrl = QStringLiteral("https://video.example.com/watch?v=1");
    page->setDetail(MediaDetail(fields));
    await(tv.start(0, 0, true));
    ASSERT_EQ(services->urlOpener.opened.size(), 1);
    // This differs from the wide page, whose play button stays locked for a while after the
    // browser opens.
    EXPECT_FALSE(tv.busy()) << "no lock after the browser";

    fields.trailerUrl = QStringLiteral("smb://host/share/x.mp4");
    page->setDetail(MediaDetail(fields));
    await(tv.start(0, 0, true));
    // Still the one opening from the first half. The address that isn't http or https adds none,
    // and no play request is sent for it.
    EXPECT_EQ(services->urlOpener.opened.size(), 1);
    EXPECT_FALSE(tv.busy());
    EXPECT_TRUE(requests("GET", kTvPlayRoute).empty());
}

// The comment card draws its pills from the vote role; only the service's two spellings are a vote.
TEST(CommentListModelVote, TheServicesSpellingBecomesTheVoteRole)
{
    struct Case {
        const char *sent;
        title_vote::Vote shown;
    };
    // The comparison is exact: "Like" with a capital and an unknown word both count as no vote,
    // the same as an empty text.
    const Case cases[] = {
        {"like", title_vote::Vote::Like},      {"dislike", title_vote::Vote::Dislike}, {"", title_vote::Vote::NoVote},
        {"Like", title_vote::Vote::NoVote},    {"up", title_vote::Vote::NoVote},
    };
    QList<CommentItem> items;
    for (const Case &c : cases) {
        CommentItem::Fields fields;
        fields.id = items.size() + 1;
        fields.userVote = QString::fromLatin1(c.sent);
        items.append(CommentItem(fields));
    }
    CommentListModel model;
    model.assign(items);
    // The model keeps the order of the list it was given, so a row number also picks the matching
    // case.
    for (int row = 0; row < model.rowCount(); ++row) {
        SCOPED_TRACE(cases[row].sent);
        EXPECT_EQ(model.data(model.index(row), CommentListModel::UserVoteRole).toInt(), int(cases[row].shown));
    }
}

} // namespace
} // namespace tessaro::testing
