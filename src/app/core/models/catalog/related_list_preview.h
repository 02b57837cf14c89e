/*
 * Holds one preview as a value that QML can read. The data is filled into Fields, moved in once by
 * the constructor and from then on read through const accessors, with no setter for a single
 * field.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace tessaro {

// Another user's list that holds the title.
class RelatedListPreview {
    // A gadget has properties but no signals, so it can be copied like a plain value and its
    // properties are CONSTANT.
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString authorName READ authorName CONSTANT)
    Q_PROPERTY(QString date READ date CONSTANT)
    Q_PROPERTY(QStringList posters READ posters CONSTANT)
    Q_PROPERTY(QStringList postIds READ postIds CONSTANT)

public:
    struct Fields {
        QString id;
        QString title;
        QString authorName;
        QString date;        // shown as sent
        QStringList posters; // as sent, not resolved
        QStringList postIds; // the list's titles; never empty texts or "0"

        // Compares member by member, so the order of posters and postIds counts.
        friend bool operator==(const Fields &, const Fields &) = default;
    };

    RelatedListPreview() = default;
    // Takes the fields unchecked: the caller must already have kept the rule on postIds.
    explicit RelatedListPreview(Fields fields) : m_fields(std::move(fields)) {}

    // This and the accessors below return references into the object, valid only while it lives.
    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] const QString &id() const { return m_fields.id; }
    [[nodiscard]] const QString &title() const { return m_fields.title; }
    [[nodiscard]] const QString &authorName() const { return m_fields.authorName; }
    [[nodiscard]] const QString &date() const { return m_fields.date; }
    [[nodiscard]] const QStringList &posters() const { return m_fields.posters; }
    [[nodiscard]] const QStringList &postIds() const { return m_fields.postIds; }

    friend bool operator==(const RelatedListPreview &, const RelatedListPreview &) = default;

private:
    Fields m_fields;
};

} // namespace tessaro
