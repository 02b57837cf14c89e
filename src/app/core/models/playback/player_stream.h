#pragma once

#include "core/models/catalog/nullable_value.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaro {

// An external subtitle of a stream.
class SubtitleTrack {
    Q_GADGET
    Q_PROPERTY(QString lang READ lang CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)

public:
    SubtitleTrack() = default;
    SubtitleTrack(QString lang, QString label, QString url)
        : m_lang(std::move(lang)), m_label(std::move(label)), m_url(std::move(url))
    {
    }

    // A language code such as "fa" or "en".
    [[nodiscard]] const QString &lang() const { return m_lang; }
    // What the subtitle menu shows.
    [[nodiscard]] const QString &label() const { return m_label; }
    // An http or https address; never empty.
    [[nodiscard]] const QString &url() const { return m_url; }

    friend bool operator==(const SubtitleTrack &, const SubtitleTrack &) = default;

private:
    QString m_lang;
    QString m_label;
    QString m_url;
};

// One quality or source of a stream.
class StreamSource {
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString streamUrl READ streamUrl CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QVariant height READ heightValue CONSTANT)
    Q_PROPERTY(bool isDefault READ isDefault CONSTANT)
    Q_PROPERTY(QList<tessaro::SubtitleTrack> subtitles READ subtitles CONSTANT)

public:
    struct Fields {
        QString id;                  // tells the sources of one stream apart
        QString streamUrl;
        QString label;               // what the quality menu shows
        std::optional<qint64> height; // 1080, 720, …; none when the quality is no number
        bool isDefault = false;      // the service's own choice
        QList<SubtitleTrack> subtitles;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    StreamSource() = default;
    explicit StreamSource(Fields fields) : m_fields(std::move(fields)) {}

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] const QString &id() const { return m_fields.id; }
    [[nodiscard]] const QString &streamUrl() const { return m_fields.streamUrl; }
    [[nodiscard]] const QString &label() const { return m_fields.label; }
    [[nodiscard]] std::optional<qint64> height() const { return m_fields.height; }
    [[nodiscard]] bool isDefault() const { return m_fields.isDefault; }
    [[nodiscard]] const QList<SubtitleTrack> &subtitles() const { return m_fields.subtitles; }

    friend bool operator==(const StreamSource &, const StreamSource &) = default;

private:
    [[nodiscard]] QVariant heightValue() const { return nullableValue(m_fields.height); }

    Fields m_fields;
};

// What the player plays: a film, an episode or a trailer.
class PlayerStream {
    Q_GADGET
    Q_PROPERTY(QString streamUrl READ streamUrl CONSTANT)
    Q_PROPERTY(QString quality READ quality CONSTANT)
    Q_PROPERTY(QList<tessaro::StreamSource> sources READ sources CONSTANT)
    Q_PROPERTY(QList<tessaro::SubtitleTrack> subtitles READ subtitles CONSTANT)
    Q_PROPERTY(qint64 season READ season CONSTANT)
    Q_PROPERTY(qint64 episode READ episode CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString posterUrl READ posterUrl CONSTANT)
    Q_PROPERTY(tessaro::StreamSource defaultSource READ defaultSource CONSTANT)

public:
    struct Fields {
        QString streamUrl; // the address to open first; empty when nothing can be played
        QString quality;   // the chosen source's id (not its label)
        QList<StreamSource> sources;
        QList<SubtitleTrack> subtitles;
        qint64 season = 0;
        qint64 episode = 0;
        QString title;
        QString posterUrl; // resolved; the local history row's thumbnail

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    PlayerStream() = default;
    explicit PlayerStream(Fields fields) : m_fields(std::move(fields)) {}

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] const QString &streamUrl() const { return m_fields.streamUrl; }
    [[nodiscard]] const QString &quality() const { return m_fields.quality; }
    [[nodiscard]] const QList<StreamSource> &sources() const { return m_fields.sources; }
    [[nodiscard]] const QList<SubtitleTrack> &subtitles() const { return m_fields.subtitles; }
    [[nodiscard]] qint64 season() const { return m_fields.season; }
    [[nodiscard]] qint64 episode() const { return m_fields.episode; }
    [[nodiscard]] const QString &title() const { return m_fields.title; }
    [[nodiscard]] const QString &posterUrl() const { return m_fields.posterUrl; }

    // The source the player falls back to: the first one marked default, else the first. A stream
    // without sources (a trailer) gives one made of the stream itself.
    [[nodiscard]] StreamSource defaultSource() const;
    // Of a list of sources, the first marked default, else the first; none for no sources.
    [[nodiscard]] static std::optional<StreamSource> preferredSource(const QList<StreamSource> &sources);

    friend bool operator==(const PlayerStream &, const PlayerStream &) = default;

private:
    Fields m_fields;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::SubtitleTrack)
Q_DECLARE_METATYPE(tessaro::StreamSource)
Q_DECLARE_METATYPE(tessaro::PlayerStream)
