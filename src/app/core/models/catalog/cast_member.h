#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// One cast or crew member of a title.
class CastMember {
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString character READ character CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QString termId READ termId CONSTANT)

public:
    CastMember() = default;
    CastMember(QString name, QString character, QString imageUrl, QString termId)
        : m_name(std::move(name)), m_character(std::move(character)), m_imageUrl(std::move(imageUrl)), m_termId(std::move(termId))
    {
    }

    [[nodiscard]] const QString &name() const { return m_name; }
    // The role played, or the crew job.
    [[nodiscard]] const QString &character() const { return m_character; }
    // Resolved; empty when the service sent no picture.
    [[nodiscard]] const QString &imageUrl() const { return m_imageUrl; }
    // The artist id the artist page opens with; may be empty.
    [[nodiscard]] const QString &termId() const { return m_termId; }

    friend bool operator==(const CastMember &, const CastMember &) = default;

private:
    QString m_name;
    QString m_character;
    QString m_imageUrl;
    QString m_termId;
};

} // namespace tessaro
