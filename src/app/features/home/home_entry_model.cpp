#include "home_entry_model.h"

#include "home_card_model.h"

namespace tessaro {

void HomeEntryModel::show(const HomePageData &page)
{
    beginResetModel();
    // The views drop their delegates at the end of the reset; the old strips go after that.
    QList<QPointer<HomeCardModel>> old;
    for (const Entry &entry : std::as_const(m_entries))
        old.append(entry.cards);
    m_entries.clear();

    Entry hero;
    if (!page.heroItems().isEmpty()) {
        hero.kind = Hero;
        hero.cards = new HomeCardModel(page.heroItems(), this);
    }
    m_entries.append(hero);

    Entry promo;
    if (page.promo().enabled() && page.promo().hasContent()) {
        promo.kind = Promo;
        promo.promoText = page.promo().text();
    }
    m_entries.append(promo);

    for (const ContentSection &section : page.sections()) {
        Entry row;
        if (!section.items().isEmpty()) {
            row.kind = Row;
            row.section = section;
            row.cards = new HomeCardModel(section.items(), this);
        }
        m_entries.append(row);
    }
    endResetModel();
    for (const QPointer<HomeCardModel> &cards : std::as_const(old)) {
        if (cards)
            cards->deleteLater();
    }
}

HomeEntryModel::Kind HomeEntryModel::kindAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).kind : Empty;
}

std::optional<ContentSection> HomeEntryModel::sectionAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).section : std::nullopt;
}

HomeCardModel *HomeEntryModel::cardsAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).cards.data() : nullptr;
}

int HomeEntryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant HomeEntryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case KindRole:
        return entry.kind;
    case TitleRole:
        return entry.section ? entry.section->title() : QString();
    case CardsRole:
        return QVariant::fromValue(static_cast<QObject *>(entry.cards.data()));
    case LandscapeRole:
        return entry.section && entry.section->layout() == SectionLayout::Landscape;
    case SeeAllRole:
        return entry.section && entry.section->archiveLink().has_value();
    case PromoTextRole:
        return entry.promoText;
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
