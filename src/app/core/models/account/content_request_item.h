#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// One of the user's content requests.
class ContentRequestItem {
    Q_GADGET
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)
    Q_PROPERTY(QString status READ status CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)

public:
    // The state of a request the service names none for.
    [[nodiscard]] static QString pendingStatus() { return QStringLiteral("pending"); }

    ContentRequestItem() = default;
    ContentRequestItem(QString title, QString note, QString status, QString statusLabel)
        : m_title(std::move(title))
        , m_note(std::move(note))
        , m_status(std::move(status))
        , m_statusLabel(std::move(statusLabel))
    {
    }

    // As the user wrote it.
    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &note() const { return m_note; }
    // As the service names the state.
    [[nodiscard]] const QString &status() const { return m_status; }
    // What the page shows for the state.
    [[nodiscard]] const QString &statusLabel() const { return m_statusLabel; }

    friend bool operator==(const ContentRequestItem &, const ContentRequestItem &) = default;

private:
    QString m_title;
    QString m_note;
    QString m_status = pendingStatus();
    QString m_statusLabel;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::ContentRequestItem)
