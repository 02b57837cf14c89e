/*
 * Shows one home page and then another in the same entry model, and checks that the second is
 * reached by small row changes. A case describes both pages with plain ids and gives the expected
 * signal counts. The fixture turns the descriptions into page data, taking cards from a store so
 * that equal ids give equal cards on both pages. The strips are collected by title before and
 * after the change, so their contents and their object identity can be compared. Signals are
 * counted only from after the first page is in place.
 */
#include "home_card_model.h"
#include "home_entry_model.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using namespace tessaro;

struct Row {
    const char *title;
    std::vector<const char *> ids;
};

struct Page {
    std::vector<const char *> hero;
    std::vector<Row> rows;
    const char *promo = "";
};

// The numbers are compared with how often a signal was emitted. Moves are not counted, and cards
// of a strip that is new on the second page are not part of cardsInserted.
struct ReloadCase {
    const char *name;
    Page before;
    Page after;
    int inserted;       // entries
    int removed;        // entries
    int changed;        // entries told of new content
    int cardsInserted;  // cards, over every strip that stayed
    friend void PrintTo(const ReloadCase &c, std::ostream *out) { *out << c.name; }
};

// Another page updates the list in place: never a reset, and the strips of the entries that stay are
// the same objects, so the views keep their delegates (and the focus in them).
class HomeEntryReload : public ::testing::TestWithParam<ReloadCase> {
protected:
    // One card per id for the whole test: a card is equal only to itself.
    MediaItem card(const char *id)
    {
        // Without this lookup the second page would hold new cards that are unequal to the first
        // page's, and even an unchanged page would look like new content.
        const auto found = m_cards.find(id);
        if (found != m_cards.end())
            return found->second;
        MediaItem::Fields fields;
        fields.id = QString::fromLatin1(id);
        fields.title = fields.id;
        return m_cards.emplace(id, MediaItem(std::move(fields))).first->second;
    }

    QList<MediaItem> cards(const std::vector<const char *> &ids)
    {
        QList<MediaItem> list;
        for (const char *id : ids)
            list.append(card(id));
        return list;
    }

    HomePageData page(const Page &page)
    {
        QList<ContentSection> sections;
        for (const Row &row : page.rows)
            sections.append(ContentSection(QString::fromUtf8(row.title), cards(row.ids), SectionLayout::Poster, {}));
        return HomePageData(cards(page.hero), sections, HomePromoData(true, {}, QString::fromUtf8(page.promo), {}));
    }

    // The strip of each entry that has one, by its title ("hero" for the hero).
    static std::map<QString, QPointer<HomeCardModel>> strips(const HomeEntryModel &model)
    {
        // QPointer turns null when its strip is deleted, so a later comparison with a lost strip
        // fails cleanly instead of reading a dangling pointer. Keys are titles and emplace() keeps
        // the first, so the rows of a test page need different titles, none of them "hero".
        std::map<QString, QPointer<HomeCardModel>> found;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (HomeCardModel *cards = model.cardsAt(row)) {
                const QString title = model.kindAt(row) == HomeEntryModel::Hero ? QStringLiteral("hero")
                                                                                 : model.sectionAt(row)->title();
                found.emplace(title, cards);
            }
        }
        return found;
    }

    std::map<std::string, MediaItem> m_cards;
};

TEST_P(HomeEntryReload, UpdatesTheEntriesInPlace)
{
    const ReloadCase &c = GetParam();
    HomeEntryModel model;
    model.show(page(c.before));
    const std::map<QString, QPointer<HomeCardModel>> before = strips(model);
    // The spies sit on the strips of the first page and are made before the second page is shown,
    // so they see just the cards that page adds to them.
    std::vector<std::unique_ptr<QSignalSpy>> stripInserts;
    for (const auto &[title, cards] : before)
        stripInserts.push_back(std::make_unique<QSignalSpy>(cards.data(), &QAbstractItemModel::rowsInserted));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const HomePageData next = page(c.after);
    model.show(next);

    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(inserted.count(), c.inserted);
    EXPECT_EQ(removed.count(), c.removed);
    EXPECT_EQ(changed.count(), c.changed);
    int cardsInserted = 0;
    for (const auto &spy : stripInserts)
        cardsInserted += int(spy->count());
    EXPECT_EQ(cardsInserted, c.cardsInserted);

    // The entries are those of the new page, and every strip that stayed is the object it was.
    ASSERT_EQ(model.rowCount(), 2 + next.sections().size());
    std::map<QString, QList<MediaItem>> wanted;
    // A hero without items has no strip, so it must not be expected among them.
    if (!next.heroItems().isEmpty())
        wanted.emplace(QStringLiteral("hero"), next.heroItems());
    for (const ContentSection &section : next.sections())
        wanted.emplace(section.title(), section.items());
    const std::map<QString, QPointer<HomeCardModel>> after = strips(model);
    ASSERT_EQ(after.size(), wanted.size());
    for (const auto &[title, cards] : after) {
        EXPECT_EQ(cards->items(), wanted[title]) << title.toStdString();
        const auto old = before.find(title);
        // A strip whose title was not on the first page, such as Row Gamma, has no earlier object
        // to be compared with.
        if (old != before.end()) {
            EXPECT_EQ(cards, old->second) << title.toStdString();
        }
    }
}

// The starting page of the cases below, which each change one thing about it; the Persian title
// also checks that titles are matched beyond ASCII.
const Page kPage{{"1", "2"}, {{"Row Alpha", {"10", "11"}}, {"ردیف دوم", {"20", "21", "22"}}}, "promo"};

// Some counts need a word. A swap of rows expects zeros because the entries move and are not
// removed and inserted again. Losing the hero and the promo gives two removals and two insertions,
// as each entry is exchanged for another and the row count stays at four. A card added to a row or
// to the hero gives one changed entry and one insertion inside its strip.
INSTANTIATE_TEST_SUITE_P(
    Cases, HomeEntryReload,
    ::testing::Values(
        ReloadCase{"TheSamePage", kPage, kPage, 0, 0, 0, 0},
        ReloadCase{"ACardMoreInARow",
                   kPage, {{"1", "2"}, {{"Row Alpha", {"10", "12", "11"}}, {"ردیف دوم", {"20", "21", "22"}}}, "promo"},
                   0, 0, 1, 1},
        ReloadCase{"ARowReplacedAndTheOthersKept",
                   kPage, {{"1", "2"}, {{"Row Alpha", {"10", "11"}}, {"Row Gamma", {"30"}}}, "promo"},
                   1, 1, 0, 0},
        ReloadCase{"RowsSwapped",
                   kPage, {{"1", "2"}, {{"ردیف دوم", {"20", "21", "22"}}, {"Row Alpha", {"10", "11"}}}, "promo"},
                   0, 0, 0, 0},
        ReloadCase{"NoHeroAndNoPromo",
                   kPage, {{}, {{"Row Alpha", {"10", "11"}}, {"ردیف دوم", {"20", "21", "22"}}}, ""},
                   2, 2, 0, 0},
        ReloadCase{"ANewHeroTitle",
                   kPage, {{"3", "1", "2"}, {{"Row Alpha", {"10", "11"}}, {"ردیف دوم", {"20", "21", "22"}}}, "promo"},
                   0, 0, 1, 1}),
    [](const ::testing::TestParamInfo<ReloadCase> &info) { return std::string(info.param.name); });

} // namespace
