// The home tab inside the real frame, on the page the splash leaves kept in the repository: every
// return to the tab shows that page again.
#include "qml/shell/shell_fixture.h"

#include "support/await_task.h"

#include <QTest>

namespace tessaro::testing {
namespace {

const char kPage[] = R"({"home_widgets": [
    {"type": "slider", "title": "", "data": [{"post_id": 104, "en_title": "Beyond the Stars"},
                                             {"post_id": 201, "en_title": "The House by the Sea"}]},
    {"type": "movies", "title": "Row Alpha", "data": [{"post_id": 101, "title": "One"}, {"post_id": 102, "title": "Two"}]},
    {"type": "movies", "title": "ردیف بتا", "data": [{"post_id": 103, "title": "Three"}]}]})";

class HomeInTheFrame : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openShell());
        // As the splash leaves it: the page asked for once, and kept by the repository.
        respond("/site/v1/route/homePage", kPage);
        ASSERT_TRUE(awaitTask(repository().homePage()));
        // The first home tab to take the kept page, as the one the shell shows after the splash.
        ASSERT_NO_FATAL_FAILURE(select(TvMenuItemSpec::Tab::History));
        ASSERT_NO_FATAL_FAILURE(select(TvMenuItemSpec::Tab::Home));
        ASSERT_TRUE(homeShown()) << "the first home tab on the kept page";
    }

    void select(TvMenuItemSpec::Tab tab)
    {
        shell().navigateFromMenu({tab, {}, {}});
        settle();
    }

    // Ends the shell's navigation lock and lets the new page draw.
    void settle()
    {
        delay.elapse();
        renderFrame();
        renderFrame();
    }

    // The current home tab shows its list with the hero and the rows. Views a navigator removed may
    // linger in the window until their deletion, so only the current page counts.
    [[nodiscard]] bool homeShown() const
    {
        QQuickItem *page = currentContent();
        if (!page || page->objectName() != QLatin1String("tvHomeScreen") || !page->isVisible())
            return false;
        QQuickItem *list = below(page, "homeList");
        if (!list || !list->isVisible() || list->property("count").toInt() != 4)
            return false;
        QQuickItem *hero = below(list, "heroSection");
        QQuickItem *row = below(list, "sectionRow");
        return hero && hero->isVisible() && row && row->isVisible()
               && row->property("title").toString() == QLatin1String("Row Alpha");
    }

    static QQuickItem *below(QQuickItem *from, const char *name)
    {
        for (QQuickItem *child : from->childItems()) {
            if (child->objectName() == QLatin1String(name))
                return child;
            if (QQuickItem *found = below(child, name))
                return found;
        }
        return nullptr;
    }
};

// One walk: the repository outlives the tests of this program, and so does the page it keeps.
TEST_F(HomeInTheFrame, HomeShowsItsPageAgainEveryTimeItComesBack)
{
    using Tab = TvMenuItemSpec::Tab;
    for (Tab other : {Tab::History, Tab::Favorites, Tab::History}) {
        ASSERT_NO_FATAL_FAILURE(select(other));
        ASSERT_NO_FATAL_FAILURE(select(Tab::Home));
        EXPECT_TRUE(homeShown()) << "back from the " << TvMenuItemSpec::keyOf(other).toStdString() << " tab";
    }

    // Back on another tab goes home.
    ASSERT_NO_FATAL_FAILURE(select(TvMenuItemSpec::Tab::History));
    press(Qt::Key_Escape);
    settle();
    ASSERT_EQ(shell().currentTab(), TvMenuItemSpec::Tab::Home);
    EXPECT_TRUE(homeShown()) << "after back from the history tab";

    // A title page above the tab, closed by back.
    shell().openDetail(QVariantMap{{QStringLiteral("id"), QStringLiteral("101")}});
    settle();
    ASSERT_EQ(contentDepth(), 2);
    press(Qt::Key_Escape);
    settle();
    ASSERT_EQ(contentDepth(), 1);
    EXPECT_TRUE(homeShown()) << "after back from a title page";
    ASSERT_NO_FATAL_FAILURE(select(TvMenuItemSpec::Tab::History));
    ASSERT_NO_FATAL_FAILURE(select(TvMenuItemSpec::Tab::Home));
    EXPECT_TRUE(homeShown()) << "back from the history tab after the title page";
}

} // namespace
} // namespace tessaro::testing
