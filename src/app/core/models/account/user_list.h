#pragma once

#include "core/models/catalog/media_item.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace tessaro {

// The summary of one of the user's lists.
class UserListItem {
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(bool series READ series CONSTANT)
    Q_PROPERTY(bool archived READ archived CONSTANT)

public:
    // The kind a list has when the service names none; the list manager offers it and "series".
    [[nodiscard]] static QString defaultType() { return QStringLiteral("movies"); }
    [[nodiscard]] static QString seriesType() { return QStringLiteral("series"); }

    struct Fields {
        QString id; // as the service gives it, in its text form
        QString title;
        QString description;
        QString type = defaultType();
        bool archived = false;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    UserListItem() = default;
    explicit UserListItem(Fields fields)
        : m(std::move(fields))
    {
    }

    [[nodiscard]] const QString &id() const { return m.id; }
    [[nodiscard]] const QString &title() const { return m.title; }
    [[nodiscard]] const QString &description() const { return m.description; }
    [[nodiscard]] const QString &type() const { return m.type; }
    [[nodiscard]] bool archived() const { return m.archived; }
    [[nodiscard]] bool series() const { return m.type == seriesType(); }

    friend bool operator==(const UserListItem &, const UserListItem &) = default;

private:
    Fields m;
};

// The titles of one of the user's lists, in the service's order; each has a non-empty id.
class UserListDetail {
    Q_GADGET
    Q_PROPERTY(QList<tessaro::MediaItem> items READ items CONSTANT)

public:
    UserListDetail() = default;
    explicit UserListDetail(QList<MediaItem> items)
        : m_items(std::move(items))
    {
    }

    [[nodiscard]] const QList<MediaItem> &items() const { return m_items; }

private:
    QList<MediaItem> m_items;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::UserListItem)
Q_DECLARE_METATYPE(tessaro::UserListDetail)
