#pragma once

#include "core/models/catalog/cast_member.h"
#include "core/models/catalog/detail_extra_meta.h"
#include "core/models/catalog/download_links.h"
#include "core/models/catalog/media_item.h"
#include "core/models/catalog/related_list_preview.h"

#include <QList>
#include <QString>

namespace tessaro {

// Everything a title page shows of one title.
class MediaDetail {
    Q_GADGET
    Q_PROPERTY(MediaItem item READ item CONSTANT)
    Q_PROPERTY(bool canDownload READ canDownload CONSTANT)
    Q_PROPERTY(QList<DownloadLink> downloadRows READ downloadRows CONSTANT)
    Q_PROPERTY(QList<DownloadSeasonGroup> downloadSeasons READ downloadSeasons CONSTANT)
    Q_PROPERTY(QList<CastMember> cast READ cast CONSTANT)
    Q_PROPERTY(QList<MediaItem> related READ related CONSTANT)
    Q_PROPERTY(QList<RelatedListPreview> relatedLists READ relatedLists CONSTANT)
    Q_PROPERTY(qint64 voteCount READ voteCount CONSTANT)
    Q_PROPERTY(bool inWatchlist READ inWatchlist CONSTANT)
    Q_PROPERTY(QString trailerUrl READ trailerUrl CONSTANT)
    Q_PROPERTY(QString trailerFileUrl READ trailerFileUrl CONSTANT)
    Q_PROPERTY(QString logoUrl READ logoUrl CONSTANT)
    Q_PROPERTY(QString trailerPlayUrl READ trailerPlayUrl CONSTANT)
    Q_PROPERTY(bool hasTrailer READ hasTrailer CONSTANT)
    Q_PROPERTY(bool trailerNeedsBrowser READ trailerNeedsBrowser CONSTANT)

public:
    struct Fields {
        MediaItem item;        // the header card
        DetailExtraMeta extra;
        bool canDownload = false;
        QList<DownloadLink> downloadRows;           // a film's links
        QList<DownloadSeasonGroup> downloadSeasons; // a series' links by season
        QList<CastMember> cast;
        QList<MediaItem> related;
        QList<RelatedListPreview> relatedLists;
        qint64 voteCount = 0;
        bool inWatchlist = false;
        QString trailerUrl;     // as sent, untrimmed: a page or a stream
        QString trailerFileUrl; // as sent, untrimmed: a direct file
        QString logoUrl;        // resolved; empty when none
    };

    MediaDetail() = default;
    explicit MediaDetail(Fields fields) : m_fields(std::move(fields)) {}

    // The page a title shows when its details could not be read: the card alone, nothing else.
    [[nodiscard]] static MediaDetail aroundItem(MediaItem item);

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] const MediaItem &item() const { return m_fields.item; }
    [[nodiscard]] const DetailExtraMeta &extra() const { return m_fields.extra; }
    [[nodiscard]] bool canDownload() const { return m_fields.canDownload; }
    [[nodiscard]] const QList<DownloadLink> &downloadRows() const { return m_fields.downloadRows; }
    [[nodiscard]] const QList<DownloadSeasonGroup> &downloadSeasons() const { return m_fields.downloadSeasons; }
    [[nodiscard]] const QList<CastMember> &cast() const { return m_fields.cast; }
    [[nodiscard]] const QList<MediaItem> &related() const { return m_fields.related; }
    [[nodiscard]] const QList<RelatedListPreview> &relatedLists() const { return m_fields.relatedLists; }
    [[nodiscard]] qint64 voteCount() const { return m_fields.voteCount; }
    [[nodiscard]] bool inWatchlist() const { return m_fields.inWatchlist; }
    [[nodiscard]] const QString &trailerUrl() const { return m_fields.trailerUrl; }
    [[nodiscard]] const QString &trailerFileUrl() const { return m_fields.trailerFileUrl; }
    [[nodiscard]] const QString &logoUrl() const { return m_fields.logoUrl; }

    // The trailer to open: the direct file when there is one, else the trailer page; a path without
    // scheme and host is taken on the site. Only an http or https address is given, otherwise empty.
    [[nodiscard]] QString trailerPlayUrl() const;
    [[nodiscard]] bool hasTrailer() const { return !trailerPlayUrl().isEmpty(); }
    // True when the trailer is a page for the browser (a video-sharing site, or no media file's
    // extension), false when the player plays it.
    [[nodiscard]] bool trailerNeedsBrowser() const;

private:
    Fields m_fields;
};

} // namespace tessaro
