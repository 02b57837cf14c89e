/*
 * Covers the top charts, the rules that format their rows, the categories menu and the result
 * object that carries questions to another page. Chart and menu tests run their state objects
 * against a scripted server and compare the shown state with the recorded requests. The rule tests
 * are plain tables of input and output. The last tests feed small coroutines into PendingResult to
 * see how success, failure and an empty list settle.
 */
#include "people_fixture.h"

#include "category_options.h"
#include "chart_rules.h"
#include "charts_texts.h"
#include "desktop_categories_menu_state.h"
#include "desktop_top_chart_screen_state.h"
#include "faq_result.h"

#include "core/models/catalog/reference_categories.h"
#include "core/widgets/shared_texts.h"

#include <QCoroTimer>
#include <QSignalSpy>

#include <chrono>
#include <stdexcept>

#include <memory>

namespace {

using namespace tessaro;
using tessaro::testing::PeopleServiceTest;

const char *const kMovies = "/site/v1/route/top250movies";

// A row's post id is its rank plus 100, so rank 3 is post 103. Page and total can be set apart
// from the rows, which lets a test send a reply whose numbers contradict the request.
fake::Json chartPage(std::initializer_list<int> ranks, int page, int totalPages)
{
    fake::Json items = fake::Json::array();
    for (int rank : ranks)
        items.push_back({{"rank", rank}, {"post_id", 100 + rank}, {"title", "R" + std::to_string(rank)}});
    return {{"success", true}, {"data", {{"items", items}, {"page", page}, {"total_pages", totalPages}}}};
}

class Chart : public PeopleServiceTest {
protected:
    // The kind chooses the title and the request path, so it is set before any test calls start().
    std::unique_ptr<DesktopTopChartScreenState> makeChart(const char *kind)
    {
        auto chart = std::make_unique<DesktopTopChartScreenState>();
        chart->setRepository(m_repository.get());
        chart->setKind(QString::fromLatin1(kind));
        return chart;
    }

    static bool settled(DesktopTopChartScreenState &chart)
    {
        return waitUntil([&] { return !chart.loading(); });
    }
};

// Each load() asks for one page. The failed page 2 leaves the next page where it was, so the
// recorded pages are 1, 2, 2, 3.
TEST_F(Chart, PagesComeOnlyOnRequestAndAFailedPageIsAskedAgain)
{
    answer(kMovies, {{"page", "1"}}, chartPage({1, 2}, 1, 3));
    // This 404 serves one request only; the second request for page 2 gets the reply below.
    answer(kMovies, {{"page", "2"}}, fake::Json::object(), 0, 1, 404);
    // The answer's own page number is ignored, and a row on two pages shows twice.
    answer(kMovies, {{"page", "2"}}, chartPage({2, 3}, 1, 3));
    answer(kMovies, {{"page", "3"}}, chartPage({4}, 3, 3));
    const auto chart = makeChart("movies");
    chart->start();
    ASSERT_TRUE(settled(*chart));
    EXPECT_EQ(chart->entries()->count(), 2);
    EXPECT_EQ(requests(kMovies).size(), 1u) << "no paging by itself";

    chart->load();
    ASSERT_TRUE(settled(*chart));
    EXPECT_EQ(chart->error(), QStringLiteral("خطا در دریافت اطلاعات")) << "the repository's text";
    EXPECT_TRUE(chart->hasMore()) << "a failure is not the end of the chart";
    EXPECT_EQ(chart->entries()->count(), 2);

    chart->load();
    ASSERT_TRUE(settled(*chart));
    EXPECT_EQ(chart->error(), QString());
    EXPECT_EQ(chart->entries()->count(), 4);
    // The reply for page 2 claimed to be page 1. Going by it would ask for page 2 again; the
    // chart's own count gives 3.
    EXPECT_EQ(chart->nextPage(), 3);
    chart->load();
    ASSERT_TRUE(settled(*chart));
    // Page 3 is the last of the three announced, so the chart ends here although the page had a
    // row.
    EXPECT_FALSE(chart->hasMore());
    EXPECT_EQ(sent(kMovies, "page"), (std::vector<std::string>{"1", "2", "2", "3"}));
    EXPECT_EQ(sent(kMovies, "per_page").front(), "24");
}

// The first table pairs each kind with its path and title, the second each kind of failure with
// the text the user sees.
TEST_F(Chart, KindsTextsFailuresAndTheEmptyChart)
{
    struct Case {
        const char *kind;
        const char *path;
        QString title;
    };
    // "weekly" is no known kind and falls back to the movies chart, path and title included.
    for (const Case &c : {Case{"series", "/site/v1/route/top250series", charts::kSeriesTitle},
                          Case{"boxoffice", "/site/v1/route/boxoffice", charts::kBoxOfficeTitle},
                          Case{"weekly", "/site/v1/route/top250movies", charts::kMoviesTitle}}) {
        SCOPED_TRACE(c.kind);
        // Removes the replies of the previous round, which would otherwise still be there to match
        // this one.
        m_server->scripts().clear();
        // No query is given, so the reply fits any page. It claims to be page 1 of 9 but has no
        // rows, and the missing rows outweigh the total: hasMore() must turn false.
        answer(c.path, {}, chartPage({}, 1, 9));
        const auto chart = makeChart(c.kind);
        EXPECT_EQ(chart->title(), c.title);
        chart->start();
        ASSERT_TRUE(settled(*chart));
        EXPECT_EQ(chart->entries()->count(), 0);
        EXPECT_FALSE(chart->hasMore()) << "an empty page ends the chart";
        EXPECT_EQ(chart->error(), QString());
    }

    struct Failure {
        fake::Json body;
        QString shown;
    };
    // A refusal with a message shows the server's own text, one without a message the chart's
    // general text. A rank that is not a number breaks the mapping of the row and shows the shared
    // unreachable text.
    for (const Failure &f : {Failure{{{"status", false}, {"msg", "پیام"}}, QStringLiteral("پیام")},
                             Failure{{{"flag", false}}, charts::kChartFailed},
                             Failure{{{"data", {{"items", {{{"rank", "first"}}}}}}}, shared::kServerUnreachable}}) {
        m_server->scripts().clear();
        answer(kMovies, {}, f.body, 0, 1);
        const auto chart = makeChart("movies");
        chart->start();
        ASSERT_TRUE(settled(*chart));
        EXPECT_EQ(chart->error(), f.shown);
    }
}

// hover() takes the row's index, but the state keeps its rank. Index 1 is the second card of rank
// 5, so the first card matches as well. Leaving the card resets the rank to an invalid QVariant.
TEST_F(Chart, HoverIsByRank)
{
    answer(kMovies, {}, chartPage({5, 5, 6}, 1, 1));
    const auto chart = makeChart("movies");
    chart->start();
    ASSERT_TRUE(settled(*chart));
    chart->hover(1, true);
    EXPECT_EQ(chart->hoveredRank(), QVariant(qint64(5))) << "both cards of rank 5 light up";
    chart->hover(1, false);
    EXPECT_FALSE(chart->hoveredRank().isValid());
}

// Text that does not parse as a plain whole number must come back unchanged in both functions, so
// unusual values from the server stay readable.
TEST(ChartRules, VotesAndRuntime)
{
    struct Case {
        const char *in;
        const char *out;
    };
    // The unit is chosen before rounding: 999,999 is below a million, so it is divided by 1000 and
    // 999.999 rounds to 1000.0K. Likewise 1,250 gives 1.25 and shows as 1.3K. Latin commas and
    // outer spaces are ignored, but the Arabic separator in 1٬000 is not, so that text stays as it
    // is.
    for (const Case c : {Case{"999", "999"}, Case{"1000", "1.0K"}, Case{"1,250", "1.3K"}, Case{"15,432", "15.4K"},
                         Case{"999,999", "1000.0K"}, Case{"1000000", "1.0M"},
                         Case{"2,345,678", "2.3M"}, Case{"12a", "12a"}, Case{"", ""}, Case{"1٬000", "1٬000"},
                         Case{" 5000 ", "5.0K"}}) {
        EXPECT_EQ(charts::votes(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
    // Minutes are split by 60: 142 is 2 times 60 plus 22. Both parts are written even when one is
    // zero, and a negative, fractional or already formatted value is left alone.
    for (const Case c : {Case{"142", "2h 22m"}, Case{"45", "0h 45m"}, Case{"90", "1h 30m"}, Case{"60", "1h 0m"},
                         Case{"1.5", "1.5"}, Case{"2h", "2h"}, Case{"-30", "-30"}, Case{"", ""}}) {
        EXPECT_EQ(charts::runtime(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
}

// The title page opens with an item built from the row alone, so the row's texts must be converted
// here: the year to a number, 95 minutes to 1h 35m, and an empty rating to no rating.
TEST(ChartRules, ARowOpensTheTitlePageWithItsOwnItem)
{
    TopChartEntry::Fields fields;
    fields.rank = 3;
    fields.postId = QStringLiteral("301");
    fields.title = QStringLiteral("Row");
    fields.posterUrl = QStringLiteral("http://h/p.png");
    fields.rating = QStringLiteral("");
    fields.votes = QStringLiteral("1,200");
    fields.release = QStringLiteral("2019");
    fields.runtime = QStringLiteral("95");
    fields.extra = QStringLiteral("PG");
    fields.itemType = QStringLiteral("series");
    const TopChartEntry entry(fields);
    const MediaItem item = charts::itemOf(entry);
    EXPECT_EQ(item.id(), QStringLiteral("301"));
    EXPECT_EQ(item.year(), 2019);
    EXPECT_FALSE(item.imdbRating().has_value()) << "an empty rating gives none";
    // The poster serves as the backdrop too, since a chart row has just the one picture.
    EXPECT_EQ(item.backdropUrl(), std::optional(QStringLiteral("http://h/p.png")));
    EXPECT_EQ(item.duration(), std::optional(QStringLiteral("1h 35m")));
    // The votes pass through as sent; the short form with K or M is not applied to the item.
    EXPECT_EQ(item.imdbVotes(), std::optional(QStringLiteral("1,200")));
    EXPECT_EQ(item.type(), QStringLiteral("series"));
    EXPECT_TRUE(item.genres().isEmpty());
    // The line under the title has a fixed order: the extra text, the formatted runtime, then the
    // release year.
    EXPECT_EQ(charts::meta(entry), (QStringList{QStringLiteral("PG"), QStringLiteral("1h 35m"), QStringLiteral("2019")}));
    fields.rating = QStringLiteral("8.25");
    EXPECT_EQ(charts::itemOf(TopChartEntry(fields)).imdbRating(), 8.25);

    struct Width {
        double width;
        int columns;
    };
    // Values on both sides of the two limits: three columns from 1040, two from 680, one below
    // that.
    for (const Width w : {Width{1040, 3}, Width{1039, 2}, Width{680, 2}, Width{679, 1}})
        EXPECT_EQ(charts::chartColumns(w.width), w.columns) << w.width;
}

// The same option means something else on each tab: a base link on tab 0, a genre of movies or
// series on tabs 1 and 2, a country on 3 and a language on 4.
TEST(CategoryRules, AnOptionBecomesTheArchiveFiltersOfItsTab)
{
    const FilterOption option(QStringLiteral("ایران"), QStringLiteral("iran"));
    const FilterOption suggestions(charts::kSuggestions, QStringLiteral("?advancedsearch=on&advorderby=rate"));
    struct Case {
        int tab;
        FilterOption option;
        SearchFilters::Fields expected;
    };
    // Starts from the ordering "new", which all expected filters but one keep, so a case names
    // only the fields it changes.
    const auto make = [](auto &&fill) {
        SearchFilters::Fields fields;
        fields.advorderby = QStringLiteral("new");
        fill(fields);
        return fields;
    };
    // The suggestions option is special on tab 0 alone, where it sets an ordering and leaves its
    // link out. It is recognised by its title: the third case has a title of its own and becomes
    // an ordinary base link, and on tab 1 the suggestions link is passed on as a genre like any
    // other.
    const std::vector<Case> cases = {
        {0, suggestions, make([](SearchFilters::Fields &f) { f.advorderby = QStringLiteral("tessaroRate"); })},
        {0, option, make([](SearchFilters::Fields &f) { f.baseLink = QStringLiteral("iran"); })},
        {0, FilterOption(QStringLiteral("پیشنهادی‌ها"), QStringLiteral("l")),
         make([](SearchFilters::Fields &f) { f.baseLink = QStringLiteral("l"); })},
        {1, option, make([](SearchFilters::Fields &f) { f.advtype = QStringLiteral("movies"); f.advgenre = QStringLiteral("iran"); })},
        {1, suggestions,
         make([](SearchFilters::Fields &f) { f.advtype = QStringLiteral("movies"); f.advgenre = QStringLiteral("?advancedsearch=on&advorderby=rate"); })},
        {2, option, make([](SearchFilters::Fields &f) { f.advtype = QStringLiteral("series"); f.advgenre = QStringLiteral("iran"); })},
        {3, option, make([](SearchFilters::Fields &f) { f.advcountry = QStringLiteral("iran"); })},
        {4, option, make([](SearchFilters::Fields &f) { f.advlanguage = QStringLiteral("iran"); })},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(charts::optionFilters(c.tab, c.option).fields() == c.expected) << c.tab << " " << c.option.title().toStdString();

    // The special case above compares titles, so it would silently stop working if the archive's
    // list named this category differently.
    bool listed = false;
    for (const FilterOption &category : referenceArchiveCategories({}))
        listed = listed || category.title() == charts::kSuggestions;
    EXPECT_TRUE(listed) << "the dialog matches the archive's own title";

    EXPECT_EQ(charts::dialogWidth(1200), 860);
    EXPECT_EQ(charts::dialogHeight(700), 382);
    // A width of 600 is used in full, while 1200 is held to 860.
    EXPECT_EQ(charts::dialogWidth(600), 600);
    EXPECT_EQ(charts::dialogHeight(400), 300);
}

class CategoriesMenu : public PeopleServiceTest {
protected:
    std::unique_ptr<DesktopCategoriesMenuState> makeMenu()
    {
        auto menu = std::make_unique<DesktopCategoriesMenuState>();
        menu->setRepository(m_repository.get());
        return menu;
    }
};

// The options of all tabs come in one reply, so switching tabs while it is on its way must not
// send another, nor must a second start(). When it arrives, tab 3 shows its single country and tab
// 4 is empty, because the reply has no languages.
TEST_F(CategoriesMenu, OneOptionsRequestPerOpeningSharedByTheTabs)
{
    answer("/site/v1/route/taxTv", {}, {{"cat", fake::Json::array()}, {"countries", {{{"title", "ایران"}, {"slug", "iran"}}}}},
           300, 1);
    const auto menu = makeMenu();
    menu->start();
    menu->start();
    // No event has been processed since start(), so the reply cannot have been handled yet.
    EXPECT_EQ(menu->optionsState(), DesktopCategoriesMenuState::OptionsState::Pending);
    menu->selectTab(3);
    EXPECT_EQ(menu->optionsState(), DesktopCategoriesMenuState::OptionsState::Pending) << "every tab waits for the one request";
    ASSERT_TRUE(waitUntil([&] { return menu->optionsState() != DesktopCategoriesMenuState::OptionsState::Pending; }));
    EXPECT_EQ(menu->optionTitles(), QStringList{QStringLiteral("ایران")});
    menu->selectTab(4);
    EXPECT_EQ(menu->optionsState(), DesktopCategoriesMenuState::OptionsState::Empty);
    menu->selectTab(0);
    // Tab 0 does not depend on the reply; its entries come from a fixed list.
    EXPECT_EQ(menu->optionTitles().size(), 12) << "the fixed archive categories";
    EXPECT_EQ(requests("/site/v1/route/taxTv").size(), 1u);

    // The options belong to the state object. A new menu starts without them, and its request
    // raises the count to two.
    const auto again = makeMenu();
    again->start();
    ASSERT_TRUE(waitUntil([&] { return again->optionsState() != DesktopCategoriesMenuState::OptionsState::Pending; }));
    EXPECT_EQ(requests("/site/v1/route/taxTv").size(), 2u) << "a new opening asks again";
}

// Closing is signalled inside the call itself, while the page follows once the event loop runs.
// The recorded order therefore has four closes first and four pushes later, and never a mix of
// both.
TEST_F(CategoriesMenu, EachActionClosesFirstThenHandsItsPageOver)
{
    const auto menu = makeMenu();
    menu->start();
    ASSERT_TRUE(waitUntil([&] { return menu->optionsState() == DesktopCategoriesMenuState::OptionsState::Ready; }));
    QStringList order;
    QVariantList pages;
    QObject::connect(menu.get(), &DesktopCategoriesMenuState::closeRequested, [&] { order.append(QStringLiteral("close")); });
    QObject::connect(menu.get(), &DesktopCategoriesMenuState::pushPage, [&](const QVariant &page) {
        order.append(QStringLiteral("push"));
        pages.append(page);
    });

    menu->selectTab(3);
    menu->open(0);
    menu->act(QStringLiteral("boxoffice"));
    menu->act(QStringLiteral("faq"));
    menu->act(QStringLiteral("faq"));
    EXPECT_EQ(order, (QStringList(4, QStringLiteral("close")))) << "the pages come after the actions are over";
    // Cleared so that the next check sees only what the event loop brings.
    order.clear();
    ASSERT_TRUE(waitUntil([&] { return pages.size() == 4; }));
    EXPECT_EQ(order, (QStringList(4, QStringLiteral("push"))));
    ASSERT_EQ(pages.size(), 4);

    // Pages arrive in the order of the actions: the option of tab 3, the box office chart, then
    // the two question pages.
    const QVariantMap archive = pages.at(0).toMap();
    EXPECT_EQ(archive.value(QStringLiteral("route")).toString(), QStringLiteral("archive"));
    const QVariantMap arguments = archive.value(QStringLiteral("arguments")).toMap();
    const auto filters = arguments.value(QStringLiteral("initialFilters")).value<SearchFilters>();
    // Tab 3 lists countries, so the option must arrive as the country filter, and the page title
    // is the option's own title.
    EXPECT_TRUE(filters.advcountry().has_value());
    EXPECT_EQ(arguments.value(QStringLiteral("title")).toString(), menu->optionTitles().at(0));
    EXPECT_FALSE(arguments.value(QStringLiteral("showBack")).toBool());

    const QVariantMap chart = pages.at(1).toMap();
    EXPECT_EQ(chart.value(QStringLiteral("route")).toString(), QStringLiteral("topChart"));
    EXPECT_EQ(chart.value(QStringLiteral("arguments")).toMap().value(QStringLiteral("kind")).toString(), QStringLiteral("boxoffice"));

    // The page is handed a result object and not the finished list, so it can open before the
    // reply is there. The cast gives null if the argument is missing or of another type, hence the
    // check before it is used.
    auto *faqs = qobject_cast<PendingResult *>(
        pages.at(2).toMap().value(QStringLiteral("arguments")).toMap().value(QStringLiteral("faqs")).value<QObject *>());
    ASSERT_NE(faqs, nullptr);
    ASSERT_TRUE(waitUntil([&] { return faqs->status() != PendingResult::Status::Pending; }));
    EXPECT_EQ(faqs->status(), PendingResult::Status::Ready);
    EXPECT_EQ(faqs->value().toList().size(), 1);
    // Both question actions ran, and neither reuses the other's reply, so two requests are
    // expected.
    ASSERT_TRUE(waitUntil([&] { return requests("/site/v1/route/faqs").size() == 2; })) << "a new request each time";
}

// The short sleep makes the coroutine suspend before it throws. The caller thus gets the result
// object first and can see it pending, and the exception arrives later through the event loop.
QCoro::Task<QList<FaqEntry>> failingFaqs()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    throw std::runtime_error("a reply of another shape");
}

// Never suspends. A QCoro task starts running when it is called, so this one is already finished
// when it is handed on.
QCoro::Task<QList<FaqEntry>> twoFaqs()
{
    co_return QList<FaqEntry>{FaqEntry(QStringLiteral("q1"), QStringLiteral("a1")), FaqEntry(QStringLiteral("q2"), QString())};
}

// An exception in the followed task must end in the Failed state, or a page waiting for the result
// would show its spinner without end.
TEST(PendingResultTest, AFailureSettlesAsFailedNotPendingForEver)
{
    // Turns the list into its length, which makes the value easy to compare: two entries give 2.
    const auto rows = [](QList<FaqEntry> entries) { return QVariant(qsizetype(entries.size())); };
    std::unique_ptr<PendingResult> failed(PendingResult::follow<QList<FaqEntry>>(failingFaqs(), rows, nullptr));
    EXPECT_EQ(failed->status(), PendingResult::Status::Pending);
    // The spy is connected before the event loop runs again, so the signal cannot be missed;
    // wait() then runs the loop for up to five seconds.
    QSignalSpy settled(failed.get(), &PendingResult::settled);
    ASSERT_TRUE(settled.wait(5000));
    EXPECT_EQ(failed->status(), PendingResult::Status::Failed);

    std::unique_ptr<PendingResult> ready(PendingResult::follow<QList<FaqEntry>>(twoFaqs(), rows, nullptr));
    // No signal can be awaited here, since the result settled before follow() returned. Users of
    // the object must therefore read the status first and not rely on the signal alone.
    EXPECT_EQ(ready->status(), PendingResult::Status::Ready) << "a task that finished at once";
    EXPECT_EQ(ready->value().toLongLong(), 2);
}

QCoro::Task<QList<FaqEntry>> noFaqs()
{
    co_return QList<FaqEntry>{};
}

// An empty list settles as Empty and not as Ready, so a page can tell "no questions" from a list
// to show. With questions, the value is a list of maps with the keys question and answer.
TEST(PendingResultTest, TheFaqOutcomeIsEmptyWithoutQuestionsAndReadyWithThem)
{
    std::unique_ptr<PendingResult> none(charts::followFaqs(noFaqs(), nullptr));
    EXPECT_EQ(none->status(), PendingResult::Status::Empty);
    std::unique_ptr<PendingResult> two(charts::followFaqs(twoFaqs(), nullptr));
    EXPECT_EQ(two->status(), PendingResult::Status::Ready);
    const QVariantList rows = two->value().toList();
    // Asserted and not just expected, because the lines below index into the list.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("question")), QVariant(QStringLiteral("q1")));
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("answer")), QVariant(QStringLiteral("a1")));
}

} // namespace
