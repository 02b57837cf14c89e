/*
 * Carries the outcome of one vote as a value without setters: a filled Fields is moved in whole,
 * and a later vote yields another object. C++ reads the figures through the accessors, QML through
 * the constant properties. The numbers are stored as given, and nothing here checks that they
 * agree with each other.
 */
#pragma once

#include "core/models/catalog/nullable_value.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaro {

// A title's vote figures right after the user liked or disliked it.
class PostVoteResult {
    Q_GADGET
    Q_PROPERTY(qint64 likes READ likes CONSTANT)
    Q_PROPERTY(qint64 dislikes READ dislikes CONSTANT)
    Q_PROPERTY(qint64 percent READ percent CONSTANT)
    Q_PROPERTY(qint64 total READ total CONSTANT)
    Q_PROPERTY(QVariant userVote READ userVoteValue CONSTANT)

public:
    struct Fields {
        qint64 likes = 0;
        qint64 dislikes = 0;
        qint64 percent = 0; // share of likes
        // May differ from likes + dislikes, because a total named by the service is taken over
        // unchanged.
        qint64 total = 0;
        // "like", "dislike", empty for no vote; none when the service sent anything else.
        std::optional<QString> userVote;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    PostVoteResult() = default;
    explicit PostVoteResult(Fields fields) : m_fields(std::move(fields)) {}

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] qint64 likes() const { return m_fields.likes; }
    [[nodiscard]] qint64 dislikes() const { return m_fields.dislikes; }
    [[nodiscard]] qint64 percent() const { return m_fields.percent; }
    [[nodiscard]] qint64 total() const { return m_fields.total; }
    [[nodiscard]] const std::optional<QString> &userVote() const { return m_fields.userVote; }

    friend bool operator==(const PostVoteResult &, const PostVoteResult &) = default;

private:
    // QML has no std::optional, so the property goes through a QVariant, while C++ callers use
    // userVote() and can tell none from an empty text.
    [[nodiscard]] QVariant userVoteValue() const { return nullableValue(m_fields.userVote); }

    Fields m_fields;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::PostVoteResult)
