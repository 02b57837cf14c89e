#pragma once

#include "core/models/catalog/home_page.h"
#include "core/models/record_list_model.h"

#include <QList>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class HomeCardModel;

// One entry of the home tab's list as the page gave it.
struct HomeEntry {
    int kind = 0; // a HomeEntryModel::Kind
    QString promoText;
    std::optional<ContentSection> section;
    QList<MediaItem> heroItems;

    friend bool operator==(const HomeEntry &, const HomeEntry &) = default;
};

// The entries of the home tab's vertical list: the hero, the promo banner, then one entry per home
// section. An entry without content stays in the list as Empty, so positions follow the home page.
// Another page updates the entries in place, so the rows that stay keep their delegates and cards.
class HomeEntryModel : public RecordListModel<HomeEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home tab's state")

public:
    enum Kind { Hero, Promo, Row, Empty };
    Q_ENUM(Kind)

    enum Roles {
        KindRole = Qt::UserRole + 1, // Kind
        TitleRole,                   // a row's title
        CardsRole,                   // HomeCardModel of the hero or a row; null otherwise
        LandscapeRole,               // a row of wide backdrop cards
        SeeAllRole,                  // the row has an archive link
        PromoTextRole,               // the banner's text
    };
    Q_ENUM(Roles)

    using RecordListModel::RecordListModel;

    // Shows the entries of the page: an entry of the same kind (and a row of the same title) stays
    // and takes the page's content; the others are removed or inserted.
    void show(const HomePageData &page);

    [[nodiscard]] Kind kindAt(int row) const;
    // The row's section; none for other entries.
    [[nodiscard]] std::optional<ContentSection> sectionAt(int row) const;
    [[nodiscard]] HomeCardModel *cardsAt(int row) const;

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] QString keyOf(const HomeEntry &entry) const override;
    void rowInserted(int row) override;
    void rowsRemoved(int first, int last) override;
    void rowMoved(int from, int to) override;
    void rowChanged(int row) override;

private:
    // The cards of each entry, beside the records: null for the promo and empty entries.
    QList<HomeCardModel *> m_cards;
};

} // namespace tessaro
