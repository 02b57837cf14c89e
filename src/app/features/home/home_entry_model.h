#pragma once

#include "core/models/catalog/home_page.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class HomeCardModel;

// The entries of the home tab's vertical list: the hero, the promo banner, then one entry per home
// section. An entry without content stays in the list as Empty, so positions follow the home page.
class HomeEntryModel : public QAbstractListModel {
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

    using QAbstractListModel::QAbstractListModel;

    // Replaces every entry with those of the page.
    void show(const HomePageData &page);

    [[nodiscard]] Kind kindAt(int row) const;
    // The row's section; none for other entries.
    [[nodiscard]] std::optional<ContentSection> sectionAt(int row) const;
    [[nodiscard]] HomeCardModel *cardsAt(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    struct Entry {
        Kind kind = Empty;
        QString promoText;
        std::optional<ContentSection> section;
        QPointer<HomeCardModel> cards;
    };

    QList<Entry> m_entries;
};

} // namespace tessaro
