/*
 * Drives the artist page's state against a scripted server and checks what it asks for and what it
 * then shows. A page first requests the profile, by term id or name, then searches for works by
 * the artist's name, and merges both into one list that grows page by page. Tests script the
 * replies, start the page, wait until it settles, and compare its state with the requests the
 * server recorded. The scroll extent comes from the fixture, so paging can be triggered without a
 * real view.
 */
#include "people_fixture.h"

#include "desktop_artist_detail_screen_state.h"
#include "people_texts.h"

#include "core/models/catalog/search_filters.h"

#include <memory>

namespace {

using namespace tessaro;
using tessaro::testing::PeopleServiceTest;

const char *const kArtist = "/lumora/v1/artist";
const char *const kSearch = "/site/v1/route/advancedsearch";

// Builds one row for each id, repeats included, so the merge tests can put the same id into a
// reply more than once.
fake::Json works(std::initializer_list<int> ids)
{
    fake::Json rows = fake::Json::array();
    for (int id : ids)
        rows.push_back({{"post_id", id}, {"title", "W" + std::to_string(id)}});
    return rows;
}

// By default the reply is page 1 of 1, which leaves nothing further to load.
fake::Json profile(const char *name, std::initializer_list<int> filmography, int page = 1, int totalPages = 1)
{
    return {{"success", true},
            {"data",
             {{"name", name},
              {"filmography", works(filmography)},
              {"pagination", {{"page", page}, {"total_pages", totalPages}}}}}};
}

class ArtistPage : public PeopleServiceTest {
protected:
    // The repository, frame hook and extent are set before start(), which the tests call
    // themselves, so that replies can be scripted first.
    std::unique_ptr<DesktopArtistDetailScreenState> makePage(const char *termId, const char *name)
    {
        auto page = std::make_unique<DesktopArtistDetailScreenState>();
        page->setRepository(m_repository.get());
        page->setFrameHook(nextTurn);
        // Reads m_extent at each call, so a test can change the extent after or before the page is
        // made.
        page->setScrollExtent([this]() -> std::optional<double> { return m_extent; });
        page->setTermId(QString::fromUtf8(termId));
        page->setName(QString::fromUtf8(name));
        return page;
    }

    // Waits for both loaders, the first load and the later pages. A page that has started nothing
    // counts as settled at once.
    static bool settled(DesktopArtistDetailScreenState &page)
    {
        return waitUntil([&] { return !page.loading() && !page.loadingMore(); });
    }

    static QStringList ids(DesktopArtistDetailScreenState &page)
    {
        QStringList found;
        for (const MediaItem &item : page.works()->items())
            found.append(item.id());
        return found;
    }

    // Builds the search path with the real SearchFilters, so the expected request follows any
    // change in how that class writes a path.
    static std::string castUrl(const char *name)
    {
        SearchFilters::Fields fields;
        fields.advcast = QString::fromUtf8(name);
        return SearchFilters(fields).buildAdvancedSearchPath().toStdString();
    }

    std::optional<double> m_extent = 2000;
};

// In the expected lists "-" marks a request sent without that parameter. An unknown term id
// therefore shows as two requests: 999 without a name, then the trimmed name without a term id.
// The works search uses the name from the profile when there is one, "Dariush Kaveh" and not the
// page's "D. Kaveh", and otherwise the trimmed page name.
TEST_F(ArtistPage, TheProfileComesFirstThenTheWorksSearchByItsName)
{
    struct Case {
        const char *name;
        const char *termId;
        const char *pageName;
        std::vector<std::string> byTerm;
        std::vector<std::string> byName;
        const char *searched;
    };
    const std::vector<Case> cases = {
        {"by term id", "901", "  D. Kaveh ", {"901"}, {"-"}, "Dariush Kaveh"},
        {"by name only", "", " Lena Ortiz ", {"-"}, {"Lena Ortiz"}, "Lena Ortiz"},
        {"term id unknown, then the name", "999", "Nobody Known ", {"999", "-"}, {"-", "Nobody Known"}, "Nobody Known"},
    };
    answer(kArtist, {{"name", "Lena Ortiz"}}, profile("Lena Ortiz", {101}));
    // Keeps only the requests sent after the first `from`. The server's record grows across the
    // cases, so the counts are taken before each page starts. The min() keeps the iterator within
    // the list.
    const auto since = [](std::vector<std::string> all, std::size_t from) {
        return std::vector<std::string>(all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end());
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t asked = requests(kArtist).size();
        const std::size_t searched = requests(kSearch).size();
        const auto page = makePage(c.termId, c.pageName);
        page->start();
        ASSERT_TRUE(settled(*page));
        EXPECT_EQ(since(sent(kArtist, "term_id"), asked), c.byTerm);
        EXPECT_EQ(since(sent(kArtist, "name"), asked), c.byName);
        // Retrying by name starts at page 1 again, so "1" is expected once for each profile
        // request.
        EXPECT_EQ(since(sent(kArtist, "paged"), asked), std::vector<std::string>(c.byTerm.size(), "1"));
        EXPECT_EQ(since(sent(kSearch, "url"), searched), std::vector<std::string>{castUrl(c.searched)});
    }
}

TEST_F(ArtistPage, TheMergeKeepsTheFirstOfEachIdFilmographyFirst)
{
    // The filmography 201, 101, 201 shrinks to 201, 101. The search then adds 105 and 106 but not
    // the repeated 101, which leaves four works in that order.
    answer(kArtist, {{"term_id", "77"}, {"paged", "1"}}, profile("Mixed", {201, 101, 201}, 1, 4));
    answer(kSearch, {{"url", castUrl("Mixed")}}, {{"items", works({105, 101, 106})}});
    const auto page = makePage("77", "Mixed");
    page->start();
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(page->view(), DesktopArtistDetailScreenState::View::Profile);
    EXPECT_EQ(ids(*page), (QStringList{QStringLiteral("201"), QStringLiteral("101"), QStringLiteral("105"), QStringLiteral("106")}));
    EXPECT_TRUE(page->hasMore());
    EXPECT_EQ(page->nextPage(), 2);

    // A later page adds only new ids; an empty filmography ends paging whatever the total says.
    answer(kArtist, {{"term_id", "77"}, {"paged", "2"}}, profile("Mixed", {106, 301}, 2, 4));
    answer(kArtist, {{"term_id", "77"}, {"paged", "3"}}, profile("Mixed", {}, 3, 4));
    // With an extent of 2000 this leaves 500, too far from the end to load; 1600 leaves 400 and
    // starts page 2.
    page->onScroll(1500);
    EXPECT_FALSE(page->loadingMore()) << "450 or more from the end";
    page->onScroll(1600);
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(ids(*page).last(), QStringLiteral("301"));
    // Page 2 brings 106 and 301. The first is already listed, so four works become five.
    EXPECT_EQ(page->works()->count(), 5);
    page->onScroll(2000);
    ASSERT_TRUE(settled(*page));
    EXPECT_FALSE(page->hasMore());
    EXPECT_EQ(sent(kArtist, "paged"), (std::vector<std::string>{"1", "2", "3"}));
}

// No profile is scripted for this name, but the search finds two titles. That is enough to show
// the profile view, with the page's name standing in and no details or biography.
TEST_F(ArtistPage, NoProfileButTitlesGivesTheNameOnlyProfile)
{
    answer(kSearch, {{"url", castUrl("Guest Star")}}, {{"items", works({101, 102})}});
    const auto page = makePage("", "Guest Star");
    page->start();
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(page->view(), DesktopArtistDetailScreenState::View::Profile);
    EXPECT_EQ(page->profileName(), QStringLiteral("Guest Star"));
    EXPECT_TRUE(page->detailLines().isEmpty());
    EXPECT_EQ(page->biography(), QString());
    EXPECT_EQ(page->works()->count(), 2);
    EXPECT_FALSE(page->hasMore()) << "page 1 of 1: nothing further is ever asked";
}

// After trimming, no name is left to ask by, so the page must end in the empty view without any
// request instead of waiting for a reply that never comes.
TEST_F(ArtistPage, ABlankNameAndNoTermIdAskNothing)
{
    const auto page = makePage("", "   ");
    page->start();
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(page->view(), DesktopArtistDetailScreenState::View::NoProfile);
    EXPECT_TRUE(requests(kArtist).empty());
    EXPECT_TRUE(requests(kSearch).empty());
}

TEST_F(ArtistPage, AReplyOfTheWrongShapeEndsEachLoader)
{
    // A work whose badge is a number fails the mapping: no endless spinner, the retry view instead.
    const fake::Json broken{{"success", true}, {"data", {{"name", "X"}, {"filmography", {{{"post_id", 1}, {"badge", 5}}}}}}};
    // The final 1 limits this reply to a single request. The next request with the same query gets
    // the answer scripted after it, which is how the retry succeeds.
    answer(kArtist, {{"term_id", "55"}, {"paged", "1"}}, broken, 0, 1);
    answer(kArtist, {{"term_id", "55"}, {"paged", "1"}}, profile("Fixed", {101}, 1, 3));
    const auto page = makePage("55", "Fixed");
    page->start();
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(page->view(), DesktopArtistDetailScreenState::View::NoProfile);
    // The works search follows only after the profile step has ended without an error.
    EXPECT_TRUE(requests(kSearch).empty());

    page->load();
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(page->view(), DesktopArtistDetailScreenState::View::Profile);

    answer(kArtist, {{"term_id", "55"}, {"paged", "2"}}, broken, 0, 1);
    answer(kArtist, {{"term_id", "55"}, {"paged", "2"}}, profile("Fixed", {999}, 2, 3));
    // The count is compared with the one taken before the failure, because the works search also
    // adds to the list.
    const int shown = page->works()->count();
    page->loadMore();
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(page->worksError(), people::kWorksFailed);
    EXPECT_EQ(page->notice(), DesktopArtistDetailScreenState::Notice::PageFailed);
    page->loadMore();
    EXPECT_FALSE(page->loadingMore()) << "a standing error stops paging";
    // Tapping the notice clears the error and asks for page 2 again. Work 999 is new, so the list
    // grows by one.
    page->noticeTapped();
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(page->worksError(), QString());
    EXPECT_EQ(page->works()->count(), shown + 1);
}

TEST_F(ArtistPage, ThreeAutomaticRefillsInThePagesLife)
{
    // An extent of zero means the list never fills the view, so the page keeps refilling by
    // itself. The reply below matches any page number and always brings work 101, so only the
    // limit of three can stop it.
    m_extent = 0;
    answer(kArtist, {{"term_id", "66"}}, profile("Short", {101}, 1, 50));
    const auto page = makePage("66", "Short");
    page->start();
    ASSERT_TRUE(waitUntil([&] { return page->refillCount() == 3 && !page->loadingMore(); }));
    // Lets queued work run, so a fourth refill would show up in the count below: one first load
    // plus three refills makes four requests.
    QCoreApplication::processEvents();
    EXPECT_EQ(requests(kArtist).size(), 4u);
    EXPECT_EQ(page->notice(), DesktopArtistDetailScreenState::Notice::MorePages);
    EXPECT_EQ(page->noticeText(), people::kMoreWorks);
    page->noticeTapped();
    ASSERT_TRUE(settled(*page));
    QCoreApplication::processEvents();
    EXPECT_EQ(requests(kArtist).size(), 5u) << "one page per tap";
}

// The birthday line shows the Jalali text and not 1970-01-01, while the date of death has no such
// text here and stays as sent. The birth place keeps its tags and outer spaces, so nothing is
// stripped at this level. Careers are joined with the Persian comma.
TEST_F(ArtistPage, DetailLinesInOrderWithTheJalaliDateFirst)
{
    answer(kArtist, {{"term_id", "44"}},
           {{"success", true},
            {"data",
             {{"name", "Full"},
              {"careers", {"بازیگر", "کارگردان"}},
              {"birthday", "1970-01-01"},
              {"birthday_jalali_text", "۱۱ دی ۱۳۴۸"},
              {"birth_place", " <b>تهران</b> "},
              {"deathday", "2020-05-05"},
              {"gender", "مرد"}}}});
    const auto page = makePage("44", "Full");
    page->start();
    ASSERT_TRUE(settled(*page));
    QStringList lines;
    for (const QVariant &line : page->detailLines())
        lines.append(line.toMap().value(QStringLiteral("label")).toString() + QStringLiteral("=") +
                     line.toMap().value(QStringLiteral("value")).toString());
    EXPECT_EQ(lines, (QStringList{QStringLiteral("حرفه=بازیگر، کارگردان"), QStringLiteral("تاریخ تولد=۱۱ دی ۱۳۴۸"),
                                  QStringLiteral("محل تولد= <b>تهران</b> "), QStringLiteral("تاریخ درگذشت=2020-05-05"),
                                  QStringLiteral("جنسیت=مرد")}));
}

} // namespace
