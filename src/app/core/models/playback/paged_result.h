#pragma once

#include "core/models/catalog/nullable_value.h"
#include "core/models/playback/artist_entry.h"
#include "core/models/playback/top_chart_entry.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaro {

// What every page of rows says besides its rows.
class PagedResultInfo {
    Q_GADGET
    Q_PROPERTY(qint64 page READ page CONSTANT)
    Q_PROPERTY(bool hasMore READ hasMore CONSTANT)
    Q_PROPERTY(bool ok READ ok CONSTANT)
    Q_PROPERTY(QVariant message READ messageValue CONSTANT)

public:
    PagedResultInfo() = default;
    PagedResultInfo(qint64 page, bool hasMore, bool ok, std::optional<QString> message)
        : m_page(page), m_hasMore(hasMore), m_ok(ok), m_message(std::move(message))
    {
    }

    // Counted from 1.
    [[nodiscard]] qint64 page() const { return m_page; }
    // Another page can be asked for.
    [[nodiscard]] bool hasMore() const { return m_hasMore; }
    // The service reported success.
    [[nodiscard]] bool ok() const { return m_ok; }
    // The service's message, or the client's failure text.
    [[nodiscard]] const std::optional<QString> &message() const { return m_message; }

    friend bool operator==(const PagedResultInfo &, const PagedResultInfo &) = default;

private:
    [[nodiscard]] QVariant messageValue() const { return nullableValue(m_message); }

    qint64 m_page = 1;
    bool m_hasMore = false;
    bool m_ok = false;
    std::optional<QString> m_message;
};

// One page of rows (chart rows, artists), in the order of the reply.
template <typename Row>
class PagedResult : public PagedResultInfo {
public:
    PagedResult() = default;
    PagedResult(QList<Row> items, PagedResultInfo info) : PagedResultInfo(std::move(info)), m_items(std::move(items)) {}

    // The failed empty page: no rows, page 1, nothing more, not ok, the message.
    [[nodiscard]] static PagedResult empty(QString message)
    {
        return PagedResult({}, PagedResultInfo(1, false, false, std::move(message)));
    }

    [[nodiscard]] const QList<Row> &items() const { return m_items; }

    friend bool operator==(const PagedResult &, const PagedResult &) = default;

private:
    QList<Row> m_items;
};

// The pages QML reads: PagedResult with its rows as a property.
class TopChartPage : public PagedResult<TopChartEntry> {
    Q_GADGET
    Q_PROPERTY(QList<tessaro::TopChartEntry> items READ items CONSTANT)
public:
    TopChartPage() = default;
    TopChartPage(PagedResult page) : PagedResult(std::move(page)) {}
};

class ArtistPage : public PagedResult<ArtistEntry> {
    Q_GADGET
    Q_PROPERTY(QList<tessaro::ArtistEntry> items READ items CONSTANT)
public:
    ArtistPage() = default;
    ArtistPage(PagedResult page) : PagedResult(std::move(page)) {}
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::TopChartPage)
Q_DECLARE_METATYPE(tessaro::ArtistPage)
