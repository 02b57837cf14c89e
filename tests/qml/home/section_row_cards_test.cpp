/*
 * Checks when a `SectionRowState` lets its list make its cards. `rowScene` builds a small scene
 * from three values, the test loads it and then reads `cardsShown`, in some tests after moving the
 * list or the view's end. Cards are due when the list has a place under its header and its top
 * lies above the end of the view, or when making cards ahead is allowed; once shown they stay.
 */
#include "features/home/section_row_state.h"
#include "qml/tv_qml_fixture.h"

namespace {

using tessaro::SectionRowState;
using tessaro::testing::TvQmlFixture;

// A row as the wide form lays it out: its list under the header, at `listY` from the row's top; the
// tab's view ending `viewBottom` below that top.
QByteArray rowScene(double listY, double viewBottom, bool ahead)
{
    return QByteArrayLiteral(R"(
Item {
    id: row
    width: 600; height: 300
    Item { id: list; objectName: "list"; y: )") + QByteArray::number(listY) + R"(; width: 600; height: 200 }
    SectionRowState {
        objectName: "rowState"
        view: row
        list: list
        cardsAhead: )" + (ahead ? "true" : "false") + R"(
        viewBottom: )" + QByteArray::number(viewBottom) + R"(
    }
})";
}

struct RowAtItsMaking {
    const char *name;
    double listY;
    double viewBottom;
    bool ahead;
    bool shown;
};

// The `TEST_F` tests share this fixture without having a parameter, so `GetParam` may be called in
// the `TEST_P` one alone.
class RowCards : public TvQmlFixture, public ::testing::WithParamInterface<RowAtItsMaking> {
protected:
    SectionRowState *rowState() { return root->findChild<SectionRowState *>(QStringLiteral("rowState")); }
};

TEST_P(RowCards, AListMakesItsCardsOnlyOnceItReachesIntoTheView)
{
    const RowAtItsMaking &row = GetParam();
    ASSERT_NO_FATAL_FAILURE(load(rowScene(row.listY, row.viewBottom, row.ahead)));
    // Nothing is awaited: the decision has to be made by the time the scene is loaded.
    EXPECT_EQ(rowState()->cardsShown(), row.shown);
}

// A list at 80 reaches a view ending at 900 but not one ending at 60, unless cards ahead are
// allowed. A list still at 0 is held even with 900, as it is not yet placed.
INSTANTIATE_TEST_SUITE_P(Rows, RowCards,
                         ::testing::Values(RowAtItsMaking{"ListInTheView", 80, 900, false, true},
                                           RowAtItsMaking{"HeaderInTheViewListBelowIt", 80, 60, false, false},
                                           RowAtItsMaking{"BelowTheViewWithCardsAhead", 80, 60, true, true},
                                           RowAtItsMaking{"ListNotPlacedYet", 0, 900, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RowCards, AHeldListMakesItsCardsOnAScrollIntoTheViewAndKeepsThem)
{
    ASSERT_NO_FATAL_FAILURE(load(rowScene(80, 60, false)));
    SectionRowState *state = rowState();
    QSignalSpy shown(state, &SectionRowState::cardsShownChanged);
    // One short of the list's top at 80, so this is the nearest whole value that must still hold
    // the cards back.
    state->setViewBottom(79);
    EXPECT_FALSE(state->cardsShown()) << "the list's top is still below the view";
    state->setViewBottom(120);
    EXPECT_TRUE(state->cardsShown());
    state->setViewBottom(10);
    state->setCardsAhead(false);
    EXPECT_TRUE(state->cardsShown()) << "scrolled away again, the cards stay";
    // One signal for the whole sequence: neither the step to 79 nor the scroll away may report a
    // change.
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(RowCards, AListPlacedUnderItsHeaderLaterDecidesThen)
{
    ASSERT_NO_FATAL_FAILURE(load(rowScene(0, 900, false)));
    item(QStringLiteral("list"))->setY(80);
    EXPECT_TRUE(rowState()->cardsShown());
}

TEST_F(RowCards, RowsAheadBeingLetShowsAHeldList)
{
    ASSERT_NO_FATAL_FAILURE(load(rowScene(80, 60, false)));
    rowState()->setCardsAhead(true);
    EXPECT_TRUE(rowState()->cardsShown());
}

} // namespace
