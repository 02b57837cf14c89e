/*
 * Value types that carry a title's downloads from the code that fills them to C++ callers and QML.
 * A film uses a flat list of DownloadLink, while a series nests seasons, quality groups and
 * episode links. The objects have no setters: data enters through a constructor, is moved into
 * place and is then read through const accessors or constant properties. Equality compares
 * contents at every level, so a change in one episode link makes its whole season group unequal.
 */
#pragma once

#include <QMetaType>
#include <QList>
#include <QString>

namespace tessaro {

// One download link of a film. Texts are kept as the service wrote them.
class DownloadLink {
    // The gadget macro lets QML read these properties from a plain value, without a QObject or
    // change signals.
    Q_GADGET
    Q_PROPERTY(QString quality READ quality CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString size READ size CONSTANT)
    Q_PROPERTY(QString encoder READ encoder CONSTANT)
    Q_PROPERTY(QString subtitleType READ subtitleType CONSTANT)
    Q_PROPERTY(QString color READ color CONSTANT)
    Q_PROPERTY(bool dubbed READ dubbed CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(bool isDubbed READ isDubbed CONSTANT)

public:
    // The colour of a link the service gave none.
    [[nodiscard]] static QString defaultColor() { return QStringLiteral("default"); }

    // Named members keep the many texts of the same type from being swapped, as they easily could
    // be in a long constructor call.
    struct Fields {
        QString quality;
        QString version;
        QString size;
        QString encoder;
        QString subtitleType;
        // A link filled without a colour holds "default", not an empty text, so compare with
        // defaultColor() to detect it.
        QString color = defaultColor();
        // The flag alone. A link with dubbed false and the colour "green" still gives true from
        // isDubbed().
        bool dubbed = false;
        QString url;

        // The defaulted comparison of DownloadLink relies on this one; without it that operator
        // would be deleted.
        friend bool operator==(const Fields &, const Fields &) = default;
    };

    DownloadLink() = default;
    // Taken by value and moved, so a caller that passes a temporary or a moved Fields copies no
    // texts. Explicit keeps a Fields from turning into a link unnoticed.
    explicit DownloadLink(Fields fields) : m_fields(std::move(fields)) {}

    // The reference, like those of the text accessors below, points into this object and must not
    // outlive it.
    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] const QString &quality() const { return m_fields.quality; }
    [[nodiscard]] const QString &version() const { return m_fields.version; }
    [[nodiscard]] const QString &size() const { return m_fields.size; }
    [[nodiscard]] const QString &encoder() const { return m_fields.encoder; }
    [[nodiscard]] const QString &subtitleType() const { return m_fields.subtitleType; }
    [[nodiscard]] const QString &color() const { return m_fields.color; }
    [[nodiscard]] bool dubbed() const { return m_fields.dubbed; }
    [[nodiscard]] const QString &url() const { return m_fields.url; }

    // Whether the title page marks the link as dubbed (resolveIsDubbed without a subtitle label).
    [[nodiscard]] bool isDubbed() const;

    // Compares every field as stored, so two links that differ only in letter case or blanks are
    // different.
    friend bool operator==(const DownloadLink &, const DownloadLink &) = default;

private:
    Fields m_fields;
};

// The download link of one episode inside a quality group.
class DownloadEpisodeLink {
    Q_GADGET
    Q_PROPERTY(qint64 episode READ episode CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)

public:
    DownloadEpisodeLink() = default;
    // The number comes first, then title and url; the last two are both QString, so the compiler
    // can't catch a swap.
    DownloadEpisodeLink(qint64 episode, QString title, QString url)
        : m_episode(episode), m_title(std::move(title)), m_url(std::move(url))
    {
    }

    // 0 when the service gave no number.
    [[nodiscard]] qint64 episode() const { return m_episode; }
    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &url() const { return m_url; }

    // Lets QList compare episode lists, which the equality of DownloadQualityGroup::Fields needs.
    friend bool operator==(const DownloadEpisodeLink &, const DownloadEpisodeLink &) = default;

private:
    qint64 m_episode = 0;
    QString m_title;
    QString m_url;
};

// One release of a season in one quality, with its episode links.
class DownloadQualityGroup {
    Q_GADGET
    Q_PROPERTY(QString quality READ quality CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString size READ size CONSTANT)
    Q_PROPERTY(QString encoder READ encoder CONSTANT)
    Q_PROPERTY(QString subtitleType READ subtitleType CONSTANT)
    Q_PROPERTY(QString color READ color CONSTANT)
    Q_PROPERTY(bool dubbed READ dubbed CONSTANT)
    Q_PROPERTY(qint64 episodeCount READ episodeCount CONSTANT)
    Q_PROPERTY(QList<DownloadEpisodeLink> episodes READ episodes CONSTANT)

public:
    // Describes the release once for all its episodes; the addresses are in the episode links, so
    // there is no url here.
    struct Fields {
        QString quality;
        QString version;
        QString size;
        QString encoder;
        QString subtitleType;
        // Shares the default of DownloadLink, so a missing colour reads the same for films and
        // series.
        QString color = DownloadLink::defaultColor();
        bool dubbed = false;
        // Stored as given and not derived from episodes. Whoever fills Fields must set it: with
        // three links and no count assigned it stays 0.
        qint64 episodeCount = 0;
        QList<DownloadEpisodeLink> episodes;

        // The episode lists must match in length and order too; the same links in another order
        // are unequal.
        friend bool operator==(const Fields &, const Fields &) = default;
    };

    DownloadQualityGroup() = default;
    explicit DownloadQualityGroup(Fields fields) : m_fields(std::move(fields)) {}

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] const QString &quality() const { return m_fields.quality; }
    [[nodiscard]] const QString &version() const { return m_fields.version; }
    [[nodiscard]] const QString &size() const { return m_fields.size; }
    [[nodiscard]] const QString &encoder() const { return m_fields.encoder; }
    [[nodiscard]] const QString &subtitleType() const { return m_fields.subtitleType; }
    [[nodiscard]] const QString &color() const { return m_fields.color; }
    [[nodiscard]] bool dubbed() const { return m_fields.dubbed; }
    // The service's count, or the number of episode links when it sent none.
    [[nodiscard]] qint64 episodeCount() const { return m_fields.episodeCount; }
    [[nodiscard]] const QList<DownloadEpisodeLink> &episodes() const { return m_fields.episodes; }

    friend bool operator==(const DownloadQualityGroup &, const DownloadQualityGroup &) = default;

private:
    Fields m_fields;
};

// The downloads of one season of a series.
class DownloadSeasonGroup {
    Q_GADGET
    Q_PROPERTY(qint64 season READ season CONSTANT)
    Q_PROPERTY(QList<DownloadQualityGroup> groups READ groups CONSTANT)

public:
    DownloadSeasonGroup() = default;
    // Keeps the groups in the order given; nothing here sorts them or merges two of the same
    // quality.
    DownloadSeasonGroup(qint64 season, QList<DownloadQualityGroup> groups) : m_season(season), m_groups(std::move(groups))
    {
    }

    // 0 when the service gave no number.
    [[nodiscard]] qint64 season() const { return m_season; }
    [[nodiscard]] const QList<DownloadQualityGroup> &groups() const { return m_groups; }

    friend bool operator==(const DownloadSeasonGroup &, const DownloadSeasonGroup &) = default;

private:
    qint64 m_season = 0;
    QList<DownloadQualityGroup> m_groups;
};

} // namespace tessaro
