/*
 * Holds one menu entry as four strings that the constructor moves in and no setter changes
 * afterwards, with the C++ getters also serving as the read functions of the QML properties.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// One entry of the account dashboard's menu: offered by the service, or one of the dashboard's own.
class DashboardMenuItem {
    // CONSTANT properties have no change signal, so QML learns of a different title or route only
    // when it is given another entry.
    Q_GADGET
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString route READ route CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)

public:
    DashboardMenuItem() = default;
    DashboardMenuItem(QString key, QString title, QString route, QString icon)
        : m_key(std::move(key))
        , m_title(std::move(title))
        , m_route(std::move(route))
        , m_icon(std::move(icon))
    {
    }

    [[nodiscard]] const QString &key() const { return m_key; }
    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &route() const { return m_route; }
    [[nodiscard]] const QString &icon() const { return m_icon; }

    // Compares all four strings, so two entries with the same key but different titles are
    // unequal.
    friend bool operator==(const DashboardMenuItem &, const DashboardMenuItem &) = default;

private:
    QString m_key;
    QString m_title;
    QString m_route;
    QString m_icon;
};

} // namespace tessaro
