/*
 * Runs DesktopArtistsScreenState over the fixture's repository and fake service, and checks which
 * requests it sends, which rows it keeps and when paging goes on or stops. A test scripts its
 * answers first, then triggers a load by start, load, a filter, a search text or a scroll, waits
 * for loading to end, and reads both the state and the list of recorded requests. The scroll
 * extent and the frame hook are replaced, so refills can run with no view on screen. The closing
 * test needs no service: it checks the rules for keys, names, professions and column counts
 * directly.
 */
#include "people_fixture.h"

#include "artist_rules.h"
#include "desktop_artists_screen_state.h"
#include "people_texts.h"

#include <memory>

namespace {

using namespace tessaro;
using tessaro::testing::PeopleServiceTest;

const char *const kDirectory = "/site/v1/route/artistsApp";

// A directory page: rows given as (term id or -1, id, English name), and its paging.
fake::Json directoryPage(std::initializer_list<std::tuple<int, const char *, const char *>> rows, int page, int totalPages)
{
    fake::Json items = fake::Json::array();
    for (const auto &[termId, id, name] : rows) {
        fake::Json row{{"id", id}, {"english_name", name}, {"persian_name", std::string("فا ") + name}};
        // The key is left out, not sent as -1, so the row really has no term id and the fallback
        // to its id is put to work.
        if (termId >= 0)
            row["term_id"] = termId;
        items.push_back(row);
    }
    return {{"data", {{"items", items}, {"page", page}, {"total_pages", totalPages}}}};
}

class Directory : public PeopleServiceTest {
protected:
    // Returns a state that has sent nothing yet, so a test can still choose what triggers the
    // first load. The extent callback captures the fixture and reads m_extent at each call; the
    // state must therefore not outlive the fixture, which holds because tests keep it in a local
    // variable.
    std::unique_ptr<DesktopArtistsScreenState> makeDirectory()
    {
        auto directory = std::make_unique<DesktopArtistsScreenState>();
        directory->setRepository(m_repository.get());
        directory->setDebounceMs(30);
        // Work handed to the frame hook runs one event loop turn later. That is why tests call
        // processEvents after loading has ended: a refill still waiting in the hook gets its
        // chance to start before requests are counted.
        directory->setFrameHook(nextTurn);
        directory->setScrollExtent([this]() -> std::optional<double> { return m_extent; });
        return directory;
    }

    static QStringList names(DesktopArtistsScreenState &directory)
    {
        QStringList found;
        for (const ArtistEntry &entry : directory.entries()->entries())
            found.append(entry.englishName());
        return found;
    }

    // Looks at loading() alone, which says nothing about a search still waiting out its debounce.
    // After a change of search text, wait for the request count first and call this second.
    static bool settled(DesktopArtistsScreenState &directory)
    {
        return waitUntil([&] { return !directory.loading(); });
    }

    // A grid that can scroll: no automatic refill.
    std::optional<double> m_extent = 2000;
};

TEST_F(Directory, TypingWithinTheDebounceSendsOneTrimmedRequestFromPageOne)
{
    const auto directory = makeDirectory();
    directory->start();
    ASSERT_TRUE(settled(*directory));
    // The event loop does not run between these three calls, so the 30 ms timer cannot fire for
    // the first two texts. Only the last is sent, with its outer spaces removed, which takes the
    // request count from 1 to 2.
    directory->setSearchText(QStringLiteral(" د"));
    directory->setSearchText(QStringLiteral(" دا "));
    directory->setSearchText(QStringLiteral(" دار "));
    ASSERT_TRUE(waitUntil([&] { return requests(kDirectory).size() == 2; }));
    ASSERT_TRUE(settled(*directory));
    // The "-" comes from sent() and means the parameter was absent: the unfiltered first load has
    // no "str" at all, not an empty one.
    EXPECT_EQ(sent(kDirectory, "str"), (std::vector<std::string>{"-", "دار"}));
    EXPECT_EQ(sent(kDirectory, "paged"), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(sent(kDirectory, "per_page"), (std::vector<std::string>{"48", "48"}));

    directory->setSearchText(QString());
    ASSERT_TRUE(waitUntil([&] { return requests(kDirectory).size() == 3; }));
    EXPECT_EQ(sent(kDirectory, "str").back(), "-") << "emptying the field lists every artist again";
}

TEST_F(Directory, OnlyTheNewestRestartChangesAnythingEvenLoading)
{
    const auto directory = makeDirectory();
    // Two uses per older answer: one for the screen's own load and one for the direct request made
    // further down. The newest answer takes 700 ms against their 150, so it is still on its way
    // when both older ones are in.
    answer(kDirectory, {{"str", "old"}}, directoryPage({{1, "1", "Old"}}, 1, 1), 150, 2);
    answer(kDirectory, {{"str", "bad"}}, {{"flag", false}, {"message", "خراب"}}, 150, 2);
    answer(kDirectory, {{"str", "new"}}, directoryPage({{2, "2", "New"}}, 1, 1), 700);
    // Calling load(true) straight after the text starts the request without waiting for the
    // debounce, so three restarts overlap.
    directory->setSearchText(QStringLiteral("old"));
    directory->load(true);
    directory->setSearchText(QStringLiteral("bad"));
    directory->load(true);
    directory->setSearchText(QStringLiteral("new"));
    directory->load(true);

    // Both older answers have come once these, asked later with the same delays, have.
    await(m_repository->artists(QStringLiteral("any"), QStringLiteral("any"), 1, QStringLiteral("old")));
    await(m_repository->artists(QStringLiteral("any"), QStringLiteral("any"), 1, QStringLiteral("bad")));
    // Runs deliveries that are already queued, so that a late effect of an older answer would show
    // in the checks below.
    QCoreApplication::processEvents();
    // Had an older answer been accepted, loading would have ended, the error would hold the
    // refusal's message, or the list would have one row.
    EXPECT_TRUE(directory->loading()) << "the newest restart still runs";
    EXPECT_EQ(directory->error(), QString());
    EXPECT_EQ(directory->entries()->count(), 0);

    ASSERT_TRUE(settled(*directory));
    EXPECT_EQ(names(*directory), QStringList{QStringLiteral("New")});
    EXPECT_EQ(directory->error(), QString());
}

TEST_F(Directory, RowsAreKeyedByTermIdElseIdAndAnEmptyPageEndsTheList)
{
    // Page one gives the keys term 12, id "12" and id "x"; its fourth row repeats term 12 and is
    // dropped although its id differs. Page two repeats the first two keys and adds only "y", so
    // seven rows leave four entries, and the first row seen for a key is the one kept.
    answer(kDirectory, {{"paged", "1"}},
           directoryPage({{12, "a", "T12"}, {-1, "12", "I12"}, {-1, "x", "IX"}, {12, "b", "T12 again"}}, 1, 5));
    answer(kDirectory, {{"paged", "2"}}, directoryPage({{12, "c", "T12 later"}, {-1, "12", "I12 later"}, {-1, "y", "IY"}}, 2, 5));
    answer(kDirectory, {{"paged", "3"}}, directoryPage({}, 3, 5));
    const auto directory = makeDirectory();
    directory->start();
    ASSERT_TRUE(settled(*directory));
    // With an extent of 2000, offset 1000 leaves 1000 to go and loads nothing, while 1600 leaves
    // 400 and asks for the next page.
    directory->onScroll(1000);
    EXPECT_FALSE(directory->loading()) << "far from the end";
    directory->onScroll(1600);
    ASSERT_TRUE(settled(*directory));
    EXPECT_EQ(names(*directory), (QStringList{QStringLiteral("T12"), QStringLiteral("I12"), QStringLiteral("IX"), QStringLiteral("IY")}));
    EXPECT_TRUE(directory->hasMore());
    EXPECT_EQ(directory->nextPage(), 3);

    // The offset is the same as before; a repeated scroll report is enough to ask for page three.
    directory->onScroll(1600);
    ASSERT_TRUE(settled(*directory));
    EXPECT_FALSE(directory->hasMore()) << "an empty page ends the list though five pages are claimed";
    // One unit from the end would load if more pages were expected, so the count staying at three
    // shows that the empty page was decisive.
    directory->onScroll(1999);
    EXPECT_FALSE(directory->loading());
    EXPECT_EQ(requests(kDirectory).size(), 3u);
    EXPECT_EQ(directory->notice(), DesktopArtistsScreenState::Notice::NoNotice);
}

TEST_F(Directory, FiveAutomaticRefillsPerRestartThenTheNoticeAsksOnePageATap)
{
    // An extent of 0 is a grid too short to scroll. The user could not reach the next page by
    // scrolling, so the state fetches further pages by itself.
    m_extent = 0;
    // Every request gets this same row, so the grid stays at one entry and only the limit on
    // refills can stop the loading.
    answer(kDirectory, {}, directoryPage({{-1, "1", "A"}}, 1, 99));
    const auto directory = makeDirectory();
    directory->start();
    ASSERT_TRUE(waitUntil([&] { return directory->refillCount() == 5 && !directory->loading(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(requests(kDirectory).size(), 6u) << "the first page and five refills";
    EXPECT_EQ(directory->notice(), DesktopArtistsScreenState::Notice::MorePages);
    EXPECT_EQ(directory->noticeText(), people::kDirectoryMore);

    directory->noticeTapped();
    ASSERT_TRUE(settled(*directory));
    QCoreApplication::processEvents();
    EXPECT_EQ(requests(kDirectory).size(), 7u) << "one page per tap, no refill after it";

    // Picking the value already set restarts all the same, with five refills again.
    directory->chooseFilter(DesktopArtistsScreenState::Filter::CareerFilter, QStringLiteral("any"));
    // The counter is back at 0 as soon as the call returns, before the event loop has run.
    EXPECT_EQ(directory->refillCount(), 0);
    // Seven requests so far plus a first page and five refills make 13.
    ASSERT_TRUE(waitUntil([&] { return requests(kDirectory).size() == 13 && !directory->loading(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(requests(kDirectory).size(), 13u);
    // Index 7 is the eighth request, the first one after the restart, and it must begin at page 1
    // again.
    EXPECT_EQ(sent(kDirectory, "paged").at(7), "1");
}

TEST_F(Directory, FiltersReachTheRequestAndLabelTheButtons)
{
    // start() is not called: choosing a filter is itself enough to load. Waiting after the first
    // choice lets its request finish before the second choice restarts the list.
    const auto directory = makeDirectory();
    directory->chooseFilter(DesktopArtistsScreenState::Filter::CareerFilter, QStringLiteral("director"));
    ASSERT_TRUE(settled(*directory));
    directory->chooseFilter(DesktopArtistsScreenState::Filter::GenderFilter, QStringLiteral("female"));
    ASSERT_TRUE(settled(*directory));
    EXPECT_EQ(sent(kDirectory, "career"), (std::vector<std::string>{"director", "director"}));
    // The first request has no gender because none was chosen yet, while the career chosen first
    // is still sent with the second request.
    EXPECT_EQ(sent(kDirectory, "gender"), (std::vector<std::string>{"-", "female"}));
    EXPECT_EQ(directory->careerLabel(), QStringLiteral("کارگردان"));
    EXPECT_EQ(directory->genderLabel(), QStringLiteral("زن"));
    const QVariantList choices = directory->filterChoices(DesktopArtistsScreenState::Filter::GenderFilter);
    ASSERT_EQ(choices.size(), 3);
    EXPECT_TRUE(choices.at(2).toMap().value(QStringLiteral("selected")).toBool());
    EXPECT_EQ(directory->entries()->count(), 10) << "the sample directory";
}

// Goes through four ways a first page can fail and the text shown for each. The service's own
// message comes first, a fixed text replaces a missing one, and both a malformed body and a failed
// request have their own wording.
TEST_F(Directory, AFailedFirstPageShowsItsTextAndTheRetryRestarts)
{
    struct Case {
        const char *name;
        fake::Json body;
        int status;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"the service's message", {{"flag", false}, {"message", "پیام سرویس"}}, 200, QStringLiteral("پیام سرویس")},
        {"no message", {{"status", false}}, 200, people::kDirectoryFailed},
        {"a reply that is no object", fake::Json("text"), 200, QStringLiteral("پاسخ نامعتبر است")},
        {"a failed request", fake::Json::object(), 404, QStringLiteral("خطا در دریافت هنرمندان")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous case scripted, so that its rules cannot answer for this one.
        m_server->scripts().clear();
        // The failure is scripted for one use. The retry then falls through to the fake service's
        // ordinary directory and succeeds.
        answer(kDirectory, {}, c.body, 0, 1, c.status);
        const auto directory = makeDirectory();
        directory->start();
        ASSERT_TRUE(settled(*directory));
        EXPECT_EQ(directory->error(), c.shown);
        EXPECT_EQ(directory->content(), DesktopArtistsScreenState::Content::Failed);
        // load(false) asks for a further page and is refused while the error stands; load(true)
        // starts over and clears it.
        directory->load(false);
        EXPECT_FALSE(directory->loading()) << "a standing error stops paging";
        directory->load(true);
        ASSERT_TRUE(settled(*directory));
        EXPECT_EQ(directory->error(), QString());
        EXPECT_EQ(directory->content(), DesktopArtistsScreenState::Content::Grid);
    }
}

TEST_F(Directory, AFailedLaterPageKeepsTheRowsAndTheNoticeContinues)
{
    answer(kDirectory, {{"paged", "1"}}, directoryPage({{1, "1", "A"}}, 1, 3));
    // Both rules match page 2. This one is used up by the first request, so the retry is answered
    // by the rule after it.
    answer(kDirectory, {{"paged", "2"}}, fake::Json::object(), 0, 1, 404);
    answer(kDirectory, {{"paged", "2"}}, directoryPage({{2, "2", "B"}}, 2, 3));
    const auto directory = makeDirectory();
    directory->start();
    ASSERT_TRUE(settled(*directory));
    directory->onScroll(1900);
    ASSERT_TRUE(settled(*directory));
    EXPECT_EQ(directory->notice(), DesktopArtistsScreenState::Notice::PageFailed);
    EXPECT_EQ(directory->entries()->count(), 1);
    // The tap repeats the page that failed instead of starting over, hence the pages 1, 2, 2 and
    // the kept row "A".
    directory->noticeTapped();
    ASSERT_TRUE(settled(*directory));
    EXPECT_EQ(names(*directory), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(sent(kDirectory, "paged"), (std::vector<std::string>{"1", "2", "2"}));
}

TEST(DirectoryRules, KeysNamesAndColumns)
{
    // Both entries carry the digits 12, one as a term id and one as a plain id. Their keys must
    // differ, or two artists would be merged into one.
    ArtistEntry::Fields both;
    both.termId = 12;
    both.id = QStringLiteral("12");
    ArtistEntry::Fields idOnly;
    idOnly.id = QStringLiteral("12");
    EXPECT_NE(people::entryKey(ArtistEntry(both)), people::entryKey(ArtistEntry(idOnly)));

    ArtistEntry::Fields persianOnly;
    persianOnly.persianName = QStringLiteral("داریوش");
    EXPECT_EQ(people::searchName(ArtistEntry(persianOnly)), QStringLiteral("داریوش"));
    persianOnly.englishName = QStringLiteral("Dariush");
    EXPECT_EQ(people::searchName(ArtistEntry(persianOnly)), QStringLiteral("Dariush"));
    EXPECT_EQ(people::professionText(QStringLiteral("actor,writer")), QStringLiteral("actor • writer"));

    struct Case {
        double width;
        int columns;
    };
    // The widths sit on both sides of each change. They fit tiles of at most 210 with gaps of 10:
    // two tiles reach 2 * 210 + 10 = 430, so 431 needs a third. A width of 0 still gives one
    // column, which keeps the division below valid.
    for (const Case c : {Case{210, 1}, Case{211, 2}, Case{430, 2}, Case{431, 3}, Case{1200, 6}, Case{0, 1}}) {
        const int columns = people::tileColumns(c.width);
        EXPECT_EQ(columns, c.columns) << c.width;
        // Takes the gaps off the width and shares out the rest: six columns at 1200 with gaps of
        // 10 give (1200 - 50) / 6, about 191.7 per tile.
        EXPECT_LE((c.width - (columns - 1) * people::kTileGap) / columns, people::kTileMaxWidth) << c.width;
    }
}

} // namespace
