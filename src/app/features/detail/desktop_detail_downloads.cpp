// The download box of the wide title page: its open cards, its labels and tones, and the hand-off of
// its links to the download method sheet or the clipboard.
#include "desktop_detail_view_state.h"

#include "download_box.h"

#include "app/app_services.h"
#include "app/navigation/download_method_sheet.h"
#include "core/debug/diagnostics_log.h"
#include "platform/clipboard.h"
#include "platform/platform_registry.h"

#include <QPointer>

namespace tessaro {

namespace {

// The stored type has to match exactly, because value() alone would also try a conversion.
// Anything else the view passes, such as undefined, goes on as a default-built record, so callers
// need no failure path of their own.
template <typename Record>
Record boxRecordOf(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<Record>() ? value.value<Record>() : Record();
}

// Turns the flag into text because the three-argument arg() in handOnLink takes strings, not
// bools.
QString downloadFlagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// A QSet has no defined order, so the list tells which cards are open, not how they are sorted.
QVariantList DesktopDetailViewState::openSeasonList() const
{
    QVariantList seasons;
    for (qint64 season : m_openSeasons)
        seasons.append(season);
    return seasons;
}

QStringList DesktopDetailViewState::openGroupList() const
{
    return QStringList(m_openGroups.cbegin(), m_openGroups.cend());
}

// QSet::remove answers whether the value was there, so one call both tests and closes: toggling
// season 2 twice first inserts it, then removes it. The number is not checked against m_seasons.
void DesktopDetailViewState::toggleSeason(qint64 season)
{
    if (!m_openSeasons.remove(season))
        m_openSeasons.insert(season);
    emit openCardsChanged();
}

// Works like toggleSeason, but compares the whole key text, so a card's key has to be built the
// same way each time, through groupKey.
void DesktopDetailViewState::toggleGroup(const QString &key)
{
    if (!m_openGroups.remove(key))
        m_openGroups.insert(key);
    emit openCardsChanged();
}

QString DesktopDetailViewState::groupKey(qint64 season, int index) const
{
    return title_page::groupKey(season, index);
}

QString DesktopDetailViewState::subtitleLabel(const QString &subtitleType) const
{
    return title_page::subtitleLabel(subtitleType);
}

QString DesktopDetailViewState::filmVersionLabel(const QVariant &link) const
{
    return title_page::filmVersionLabel(boxRecordOf<DownloadLink>(link));
}

QString DesktopDetailViewState::groupVersionLabel(const QVariant &group) const
{
    return title_page::groupVersionLabel(boxRecordOf<DownloadQualityGroup>(group));
}

// fromRgba keeps the alpha of the packed tone, which the plain QColor constructor for a QRgb would
// ignore.
QColor DesktopDetailViewState::linkTone(const QVariant &link) const
{
    return QColor::fromRgba(title_page::linkTone(boxRecordOf<DownloadLink>(link)));
}

QColor DesktopDetailViewState::groupTone(const QVariant &group) const
{
    return QColor::fromRgba(title_page::groupTone(boxRecordOf<DownloadQualityGroup>(group)));
}

bool DesktopDetailViewState::lightLabelOn(const QColor &tone) const
{
    return title_page::lightLabelOn(tone.rgba());
}

int DesktopDetailViewState::episodeColumns(double gridWidth) const
{
    return title_page::episodeGridColumns(gridWidth);
}

QString DesktopDetailViewState::episodeLabel(const QVariant &episode) const
{
    return title_page::episodeLabel(boxRecordOf<DownloadEpisodeLink>(episode));
}

void DesktopDetailViewState::openDownload(const QVariant &link)
{
    handOnLink(boxRecordOf<DownloadLink>(link)); // runs on by itself
}

// episodeLink makes an ordinary DownloadLink of the pair, so an episode goes through the same
// checks, messages and log line as a film's link.
void DesktopDetailViewState::openEpisodeDownload(const QVariant &group, const QVariant &episode)
{
    handOnLink(title_page::episodeLink(boxRecordOf<DownloadQualityGroup>(group), boxRecordOf<DownloadEpisodeLink>(episode)));
}

void DesktopDetailViewState::downloadGroup(const QVariant &group)
{
    handOnGroup(boxRecordOf<DownloadQualityGroup>(group));
}

void DesktopDetailViewState::copyGroup(const QVariant &group)
{
    copyLinks(boxRecordOf<DownloadQualityGroup>(group));
}

// Takes both arguments by value because the coroutine can outlive the caller's variables while a
// sheet is open. An opener that was set replaces the standard sheet entirely.
QCoro::Task<void> DesktopDetailViewState::handOn(QList<DownloadJobItem> items, QString quality)
{
    if (m_sheetOpener) {
        co_await m_sheetOpener(this, std::move(items), std::move(quality));
        co_return;
    }
    co_await showDownloadMethodSheet(this, std::move(items), std::move(quality));
}

// The link is a copy: openDownload drops the task and its temporary record ends there, while this
// may still be waiting for the sheet.
QCoro::Task<void> DesktopDetailViewState::handOnLink(DownloadLink link)
{
    const bool canDownload = m_detail.canDownload();
    // Logs whether there is an address, not the address itself. One arg() call fills all three
    // places in a single pass, so a "%2" inside the quality text would stay as it is.
    DiagnosticsLog::log(QStringLiteral("download-ui"),
                        QStringLiteral("tap quality=%1 hasUrl=%2 canDownload=%3")
                            .arg(link.quality(), downloadFlagText(!link.url().isEmpty()), downloadFlagText(canDownload)));
    MessageBars *bars = services() ? services()->messageBars() : nullptr;
    // The link comes first: a missing one says more than a missing subscription.
    if (link.url().isEmpty()) {
        if (bars)
            bars->show(title_page::kLinkMissing);
        co_return;
    }
    if (!canDownload) {
        if (bars)
            bars->show(title_page::kNeedsSubscription);
        co_return;
    }
    DownloadJobItem item;
    item.url = link.url();
    item.title = m_detail.item().title();
    item.quality = link.quality();
    item.size = link.size();
    item.mediaId = titleId();
    QList<DownloadJobItem> items{item};
    co_await handOn(std::move(items), link.quality());
}

// The subscription is checked first here, since the group's links are not gathered before that. An
// empty list then gets its own message instead of an empty sheet.
QCoro::Task<void> DesktopDetailViewState::handOnGroup(DownloadQualityGroup group)
{
    MessageBars *bars = services() ? services()->messageBars() : nullptr;
    if (!m_detail.canDownload()) {
        if (bars)
            bars->show(title_page::kNeedsSubscription);
        co_return;
    }
    QList<DownloadJobItem> items = title_page::groupItems(m_detail.item().title(), titleId(), group);
    if (items.isEmpty()) {
        if (bars)
            bars->show(title_page::kGroupLinksMissing);
        co_return;
    }
    co_await handOn(std::move(items), group.quality());
}

// Nothing here waits, so a reference is enough, unlike in the two coroutines above. A group
// without link text ends silently and leaves the clipboard's content alone.
void DesktopDetailViewState::copyLinks(const DownloadQualityGroup &group)
{
    const QString text = title_page::groupLinksText(group);
    if (text.isEmpty() || !services())
        return;
    if (platform::Clipboard *clipboard = services()->platform().clipboard)
        clipboard->setText(text);
    services()->messageBars()->show(title_page::kLinksCopied);
}

} // namespace tessaro
