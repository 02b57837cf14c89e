#pragma once

#include "core/models/catalog/media_item.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaro {

// The promo banner of the home page.
class HomePromoData {
    Q_GADGET
    Q_PROPERTY(bool enabled READ enabled CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString link READ link CONSTANT)
    Q_PROPERTY(bool hasContent READ hasContent CONSTANT)

public:
    // The starting banner: enabled, every text empty.
    HomePromoData() = default;
    HomePromoData(bool enabled, QString title, QString text, QString link)
        : m_enabled(enabled), m_title(std::move(title)), m_text(std::move(text)), m_link(std::move(link))
    {
    }

    [[nodiscard]] static HomePromoData starting() { return {}; }
    [[nodiscard]] static HomePromoData switchedOff() { return {false, {}, {}, {}}; }

    [[nodiscard]] bool enabled() const { return m_enabled; }
    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] const QString &link() const { return m_link; }
    // The trimmed text or the trimmed title is not empty.
    [[nodiscard]] bool hasContent() const;

    friend bool operator==(const HomePromoData &, const HomePromoData &) = default;

private:
    bool m_enabled = true;
    QString m_title;
    QString m_text;
    QString m_link;
};

// One row of titles on the home page.
class ContentSection {
    Q_GADGET
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QList<MediaItem> items READ items CONSTANT)
    Q_PROPERTY(Layout layout READ layout CONSTANT)
    Q_PROPERTY(QVariant archiveLink READ archiveLinkValue CONSTANT)

public:
    // Portrait poster cards, or wide cards (the updated-series carousel).
    enum class Layout { Poster, Landscape };
    Q_ENUM(Layout)

    ContentSection() = default;
    ContentSection(QString title, QList<MediaItem> items, Layout layout, std::optional<QString> archiveLink)
        : m_title(std::move(title)), m_items(std::move(items)), m_layout(layout), m_archiveLink(std::move(archiveLink))
    {
    }

    // A single blank when the service gave the row no title.
    [[nodiscard]] const QString &title() const { return m_title; }
    // At least one card in a row of the home page.
    [[nodiscard]] const QList<MediaItem> &items() const { return m_items; }
    [[nodiscard]] Layout layout() const { return m_layout; }
    // The archive query the row's see-all action opens; none when the row has no see-all.
    [[nodiscard]] const std::optional<QString> &archiveLink() const { return m_archiveLink; }

    friend bool operator==(const ContentSection &, const ContentSection &) = default;

private:
    [[nodiscard]] QVariant archiveLinkValue() const { return nullableValue(m_archiveLink); }

    QString m_title;
    QList<MediaItem> m_items;
    Layout m_layout = Layout::Poster;
    std::optional<QString> m_archiveLink;
};

using SectionLayout = ContentSection::Layout;

// The home page: the hero carousel, the rows and the promo banner.
class HomePageData {
    Q_GADGET
    Q_PROPERTY(QList<MediaItem> heroItems READ heroItems CONSTANT)
    Q_PROPERTY(QList<ContentSection> sections READ sections CONSTANT)
    Q_PROPERTY(HomePromoData promo READ promo CONSTANT)

public:
    HomePageData() = default;
    HomePageData(QList<MediaItem> heroItems, QList<ContentSection> sections, HomePromoData promo)
        : m_heroItems(std::move(heroItems)), m_sections(std::move(sections)), m_promo(std::move(promo))
    {
    }

    [[nodiscard]] const QList<MediaItem> &heroItems() const { return m_heroItems; }
    [[nodiscard]] const QList<ContentSection> &sections() const { return m_sections; }
    [[nodiscard]] const HomePromoData &promo() const { return m_promo; }

private:
    QList<MediaItem> m_heroItems;
    QList<ContentSection> m_sections;
    HomePromoData m_promo;
};

} // namespace tessaro
