#pragma once

#include "core/api/json/json_read.h"

#include <QMetaType>
#include <QString>

namespace tessaro {

// The account's playback settings: preferred quality and the look of subtitles. Colours stay in the
// service's CSS-like notation.
class UserPlayset {
    Q_GADGET
    Q_PROPERTY(qint64 quality READ quality CONSTANT)
    Q_PROPERTY(QString sizeSubtitle READ sizeSubtitle CONSTANT)
    Q_PROPERTY(QString colorSubtitle READ colorSubtitle CONSTANT)
    Q_PROPERTY(QString bgSubtitle READ bgSubtitle CONSTANT)
    Q_PROPERTY(qint64 spacingSubtitle READ spacingSubtitle CONSTANT)
    Q_PROPERTY(QString typeSubtitle READ typeSubtitle CONSTANT)

public:
    struct Fields {
        qint64 quality = 0; // 0: 1080p, 1: 720p, any other: 480p
        QString sizeSubtitle = QStringLiteral("28.96");
        QString colorSubtitle = QStringLiteral("#ffffff");
        QString bgSubtitle = QStringLiteral("rgba(0, 0, 0, 0.5)");
        qint64 spacingSubtitle = 0; // distance from the bottom of the picture
        QString typeSubtitle = QStringLiteral("default");

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    // The default playset: what stands in without a session or when reading fails.
    UserPlayset() = default;
    explicit UserPlayset(Fields fields) : m_fields(std::move(fields)) {}

    // Never fails: a missing or null key keeps its default, texts take any value's text form, and the
    // two numbers read the value's text form as an integer (0 when it is none, so 1.0 and "HD" give 0).
    [[nodiscard]] static UserPlayset fromJson(const json::Json &object);
    // The six keys in their fixed order; quality and spacing as integers, the rest as texts.
    [[nodiscard]] json::Json toJson() const;

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] qint64 quality() const { return m_fields.quality; }
    [[nodiscard]] const QString &sizeSubtitle() const { return m_fields.sizeSubtitle; }
    [[nodiscard]] const QString &colorSubtitle() const { return m_fields.colorSubtitle; }
    [[nodiscard]] const QString &bgSubtitle() const { return m_fields.bgSubtitle; }
    [[nodiscard]] qint64 spacingSubtitle() const { return m_fields.spacingSubtitle; }
    [[nodiscard]] const QString &typeSubtitle() const { return m_fields.typeSubtitle; }

    friend bool operator==(const UserPlayset &, const UserPlayset &) = default;

private:
    Fields m_fields;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::UserPlayset)
