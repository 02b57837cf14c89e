/*
 * Carries one artist row from C++ to QML. The values are gathered in a plain Fields struct, moved
 * into the entry in one go and then only read, through typed getters in C++ and through properties
 * in QML.
 */
#pragma once

#include "core/models/catalog/nullable_value.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaro {

// One row of the artist directory.
class ArtistEntry {
    Q_GADGET
    Q_PROPERTY(QString persianName READ persianName CONSTANT)
    Q_PROPERTY(QString englishName READ englishName CONSTANT)
    Q_PROPERTY(QString career READ career CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QVariant termId READ termIdValue CONSTANT)

public:
    struct Fields {
        QString persianName;
        QString englishName;
        QString career; // the profession
        QString imageUrl; // resolved
        QString id;
        std::optional<qint64> termId; // what the artist page opens with

        // The entry's own defaulted comparison needs this one; without it that operator would be
        // deleted.
        friend bool operator==(const Fields &, const Fields &) = default;
    };

    ArtistEntry() = default;
    // Explicit, so a Fields never turns into an entry unnoticed; pass it with std::move to avoid
    // copying the strings.
    explicit ArtistEntry(Fields fields) : m_fields(std::move(fields)) {}

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] const QString &persianName() const { return m_fields.persianName; }
    [[nodiscard]] const QString &englishName() const { return m_fields.englishName; }
    [[nodiscard]] const QString &career() const { return m_fields.career; }
    [[nodiscard]] const QString &imageUrl() const { return m_fields.imageUrl; }
    [[nodiscard]] const QString &id() const { return m_fields.id; }
    [[nodiscard]] std::optional<qint64> termId() const { return m_fields.termId; }

    friend bool operator==(const ArtistEntry &, const ArtistEntry &) = default;

private:
    // QML cannot read a std::optional, so the termId property goes through this QVariant form,
    // while C++ callers use termId() and test for a value.
    [[nodiscard]] QVariant termIdValue() const { return nullableValue(m_fields.termId); }

    Fields m_fields;
};

} // namespace tessaro

// Stands outside the namespace because the macro specialises a Qt template, and after the class
// because the type must be complete.
Q_DECLARE_METATYPE(tessaro::ArtistEntry)
