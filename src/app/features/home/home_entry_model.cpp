/*
 * Turns a home page into one flat list of entries and keeps a card model for each entry that shows
 * titles. show() builds the new entries and hands them to replace(); the row hooks then insert,
 * move, refill or drop the card model at the same position. m_cards must therefore match the
 * records index for index. data() reads the cards from m_cards and everything else from the
 * record.
 */
#include "home_entry_model.h"

#include "home_card_model.h"

namespace tessaro {

namespace {

// The titles an entry shows as cards; none for the promo and empty entries.
const QList<MediaItem> *cardItems(const HomeEntry &entry)
{
    if (entry.kind == HomeEntryModel::Hero)
        return &entry.heroItems;
    if (entry.kind == HomeEntryModel::Row && entry.section)
        return &entry.section->items();
    return nullptr;
}

} // namespace

void HomeEntryModel::show(const HomePageData &page)
{
    QList<HomeEntry> next;

    // The hero and promo entries are appended even when empty, so the page's section n lands at
    // position n + 2.
    HomeEntry hero{Empty, {}, {}, {}};
    if (!page.heroItems().isEmpty()) {
        hero.kind = Hero;
        hero.heroItems = page.heroItems();
    }
    next.append(hero);

    HomeEntry promo{Empty, {}, {}, {}};
    if (page.promo().enabled() && page.promo().hasContent()) {
        promo.kind = Promo;
        promo.promoText = page.promo().text();
    }
    next.append(promo);

    for (const ContentSection &section : page.sections()) {
        HomeEntry row{Empty, {}, {}, {}};
        if (!section.items().isEmpty()) {
            row.kind = Row;
            row.section = section;
        }
        next.append(row);
    }
    replace(next);
}

// A row titled "New" has the key "row:New", the hero "0", and all empty entries share "3". The
// prefix keeps a row titled "0" apart from the hero.
QString HomeEntryModel::keyOf(const HomeEntry &entry) const
{
    // Rows go by their titles; the other kinds appear once each, or in order.
    return entry.kind == Row && entry.section ? QStringLiteral("row:") + entry.section->title()
                                              : QString::number(entry.kind);
}

void HomeEntryModel::rowInserted(int row)
{
    const QList<MediaItem> *items = cardItems(records().at(row));
    // Entries without cards get a null in their place, as a gap would shift the strips after it.
    // This model is the parent of the strips it makes.
    m_cards.insert(row, items ? new HomeCardModel(*items, this) : nullptr);
}

void HomeEntryModel::rowsRemoved(int first, int last)
{
    // The views drop their delegates once the removal is announced; the strips go after that.
    for (int row = first; row <= last; ++row) {
        if (HomeCardModel *cards = m_cards.at(row))
            cards->deleteLater();
    }
    // Removed after the loop, since removing inside it would shift the rows still to be visited.
    m_cards.remove(first, last - first + 1);
}

void HomeEntryModel::rowMoved(int from, int to)
{
    m_cards.move(from, to);
}

// Refills the existing strip instead of making a new one, so a view or hero that holds the pointer
// keeps a valid model.
void HomeEntryModel::rowChanged(int row)
{
    // The key keeps the kind, so an entry with cards had them before.
    if (const QList<MediaItem> *items = cardItems(records().at(row)))
        m_cards.at(row)->replace(*items);
}

// A row outside the list, such as -1, reads as Empty.
HomeEntryModel::Kind HomeEntryModel::kindAt(int row) const
{
    return row >= 0 && row < records().size() ? Kind(records().at(row).kind) : Empty;
}

std::optional<ContentSection> HomeEntryModel::sectionAt(int row) const
{
    return row >= 0 && row < records().size() ? records().at(row).section : std::nullopt;
}

HomeCardModel *HomeEntryModel::cardsAt(int row) const
{
    return row >= 0 && row < m_cards.size() ? m_cards.at(row) : nullptr;
}

QVariant HomeEntryModel::data(const QModelIndex &index, int role) const
{
    const HomeEntry *entry = recordAt(index);
    if (!entry)
        return {};
    switch (role) {
    case KindRole:
        return entry->kind;
    case TitleRole:
        return entry->section ? entry->section->title() : QString();
    case CardsRole:
        // An entry without cards gives a null object pointer, not an invalid QVariant.
        return QVariant::fromValue(static_cast<QObject *>(cardsAt(index.row())));
    case LandscapeRole:
        return entry->section && entry->section->layout() == SectionLayout::Landscape;
    case SeeAllRole:
        return entry->section && entry->section->archiveLink().has_value();
    case PromoTextRole:
        return entry->promoText;
    default:
        return {};
    }
}

QHash<int, QByteArray> HomeEntryModel::roleNames() const
{
    static const QHash<int, QByteArray> names{{KindRole, "kind"},           {TitleRole, "title"},
                                              {CardsRole, "cards"},         {LandscapeRole, "landscape"},
                                              {SeeAllRole, "seeAll"},       {PromoTextRole, "promoText"}};
    return names;
}

} // namespace tessaro
