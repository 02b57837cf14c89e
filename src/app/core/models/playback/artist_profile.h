/*
 * Bundles an artist's personal details with one page of works, so that a single value can fill the
 * whole page. A Fields struct is filled first and moved into the profile, which then offers the
 * values read-only to C++ and, through the same getters, to QML. Nothing is calculated or checked
 * on the way.
 */
#pragma once

#include "core/models/catalog/media_item.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace tessaro {

// An artist's page: who they are and one page of their works. Texts are kept as the service sent them.
class ArtistProfile {
    // Q_GADGET makes the properties readable from QML without a QObject, so a profile can be
    // copied and passed by value.
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString persianName READ persianName CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QString biography READ biography CONSTANT)
    Q_PROPERTY(QString birthday READ birthday CONSTANT)
    Q_PROPERTY(QString birthdayJalaliText READ birthdayJalaliText CONSTANT)
    Q_PROPERTY(QString birthPlace READ birthPlace CONSTANT)
    Q_PROPERTY(QString deathday READ deathday CONSTANT)
    Q_PROPERTY(QString deathdayJalaliText READ deathdayJalaliText CONSTANT)
    Q_PROPERTY(QString age READ age CONSTANT)
    Q_PROPERTY(QString gender READ gender CONSTANT)
    Q_PROPERTY(QStringList careers READ careers CONSTANT)
    Q_PROPERTY(QList<tessaro::MediaItem> filmography READ filmography CONSTANT)
    Q_PROPERTY(qint64 page READ page CONSTANT)
    Q_PROPERTY(qint64 totalPages READ totalPages CONSTANT)

public:
    // Filled by name before the profile is built, which keeps the many neighbouring strings from
    // being swapped as they could be in a long argument list.
    struct Fields {
        QString name;
        QString persianName;
        QString imageUrl; // resolved
        QString biography;
        QString birthday;
        // Independent of birthday: neither text is derived from the other here, so whoever fills
        // one has to fill the other too.
        QString birthdayJalaliText;
        QString birthPlace;
        QString deathday;
        QString deathdayJalaliText;
        // A text, not a number, and not worked out from the birthday and deathday held beside it.
        QString age;
        QString gender;
        QStringList careers;
        QList<MediaItem> filmography; // every work has an id
        // Both paging values start at 1, so a default-constructed profile reads as page 1 of 1
        // with no works.
        qint64 page = 1;              // paging of the works
        qint64 totalPages = 1;
    };

    ArtistProfile() = default;
    explicit ArtistProfile(Fields fields) : m_fields(std::move(fields)) {}

    // Gives all values at once; copy the struct to build a changed profile, since the profile
    // itself has no setters.
    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] const QString &name() const { return m_fields.name; }
    [[nodiscard]] const QString &persianName() const { return m_fields.persianName; }
    [[nodiscard]] const QString &imageUrl() const { return m_fields.imageUrl; }
    [[nodiscard]] const QString &biography() const { return m_fields.biography; }
    [[nodiscard]] const QString &birthday() const { return m_fields.birthday; }
    [[nodiscard]] const QString &birthdayJalaliText() const { return m_fields.birthdayJalaliText; }
    [[nodiscard]] const QString &birthPlace() const { return m_fields.birthPlace; }
    [[nodiscard]] const QString &deathday() const { return m_fields.deathday; }
    [[nodiscard]] const QString &deathdayJalaliText() const { return m_fields.deathdayJalaliText; }
    [[nodiscard]] const QString &age() const { return m_fields.age; }
    [[nodiscard]] const QString &gender() const { return m_fields.gender; }
    [[nodiscard]] const QStringList &careers() const { return m_fields.careers; }
    // The reference lives only as long as the profile. Copying the list is cheap, because QList
    // shares its data until one copy is modified.
    [[nodiscard]] const QList<MediaItem> &filmography() const { return m_fields.filmography; }
    [[nodiscard]] qint64 page() const { return m_fields.page; }
    [[nodiscard]] qint64 totalPages() const { return m_fields.totalPages; }

private:
    Fields m_fields;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::ArtistProfile)
