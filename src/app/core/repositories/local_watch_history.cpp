/*
 * Keeps the current user's watch rows as one JSON list of texts in the preferences store. Saving
 * and removing first wait for their turn, then find the user's key, and from there read, change
 * and write the list without another wait. Reading the rows takes no turn. The private helpers use
 * the preferences store unchecked, so every method that calls them tests for it first.
 */
#include "core/repositories/local_watch_history.h"

#include "core/api/auth_storage.h"
#include "platform/preferences.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace tessaro {

namespace {

using json::Json;

const QString kKeyPrefix = QStringLiteral("desktop_watch_history_");

// Compares as floating point, so a stored 2 and a stored 2.0 both match season 2. A missing value
// or a number kept as text never matches.
bool sameNumber(const Json &row, std::string_view key, qint64 number)
{
    const Json *value = json::get(row, key);
    return value && value->is_number() && value->get<double>() == double(number);
}

// Whether the row is one of the title's: any of its rows with all, else the one season and episode.
bool isRowOf(const Json &row, const QString &id, bool all, qint64 season, qint64 episode)
{
    if (!row.is_object() || json::textFormOrNone(json::get(row, "post_id")) != id)
        return false;
    return all || (sameNumber(row, "season", season) && sameNumber(row, "episode", episode));
}

// Divides by the duration, so the caller must already have ruled out zero and non-finite values,
// as save does.
Json rowOf(const WatchProgress &progress)
{
    Json row = Json::object();
    row["post_id"] = json::toUtf8(progress.id);
    row["season"] = progress.season;
    row["episode"] = progress.episode;
    row["title"] = json::toUtf8(progress.title);
    row["thumbnail"] = json::toUtf8(progress.posterUrl);
    // 30000 of 120000 gives 0.25; a position past the end gives 1 and a negative one 0.
    row["progress"] = std::clamp(progress.positionMs / progress.durationMs, 0.0, 1.0);
    row["position"] = progress.positionMs; // a float, so whole milliseconds keep their ".0"
    return row;
}

} // namespace

LocalWatchHistory::LocalWatchHistory(AuthStorage &auth)
    : m_auth(auth)
{
}

QCoro::Task<QString> LocalWatchHistory::key()
{
    // The id wins over the name: user id 42 gives "desktop_watch_history_42", and the name is read
    // only when no id is stored.
    if (const std::optional<qint64> userId = co_await m_auth.userId())
        co_return kKeyPrefix + QString::number(*userId);
    const std::optional<QString> username = co_await m_auth.username();
    co_return kKeyPrefix + (username ? *username : QStringLiteral("unknown"));
}

QCoro::Task<QList<Json>> LocalWatchHistory::rows()
{
    if (!m_preferences)
        co_return QList<Json>();
    const QString listKey = co_await key();
    co_return decodedRows(listKey);
}

QCoro::Task<void> LocalWatchHistory::save(SerialTurns::Ticket ticket, WatchProgress progress)
{
    // A local of the body ends the turn when the body ends; the parameter would keep it until the
    // caller drops this task.
    SerialTurns::Ticket place = std::move(ticket);
    // Written as a negated comparison so that a NaN duration is turned away too.
    if (!m_preferences || progress.id.isEmpty() || !(progress.durationMs > 0) || !std::isfinite(progress.positionMs)
        || !std::isfinite(progress.durationMs))
        co_return;
    try {
        co_await place.turn();
        const QString listKey = co_await key();
        // From here to the write nothing waits, so no other change can come in between.
        QList<Json> rows = decodedRows(listKey);
        // The old row goes before the new one is put in front, so an episode keeps a single row:
        // with A, B stored, saving B gives B, A.
        rows.removeIf([&progress](const Json &row) {
            return isRowOf(row, progress.id, false, progress.season, progress.episode);
        });
        rows.prepend(rowOf(progress));
        QStringList texts;
        // With 100 other rows stored, the new one makes 101 and the last, the oldest, is dropped.
        for (const Json &row : rows.first(std::min(rows.size(), kMaxRows)))
            texts.append(json::fromUtf8(row.dump()));
        store(listKey, texts);
    } catch (const std::exception &) {
        // The list stays as it was.
    }
}

QCoro::Task<void> LocalWatchHistory::remove(QString id, bool all, qint64 season, qint64 episode)
{
    // The place in line is taken before the first wait, so a removal runs after the changes queued
    // ahead of it.
    SerialTurns::Ticket ticket = queue();
    if (!m_preferences)
        co_return;
    try {
        co_await ticket.turn();
        const QString listKey = co_await key();
        // None means the stored value is not a list of texts; it is then left untouched.
        const std::optional<QStringList> texts = storedTexts(listKey);
        if (!texts)
            co_return;
        QStringList kept;
        for (const QString &text : *texts) {
            const std::optional<Json> row = json::parse(text.toUtf8());
            if (!row || !isRowOf(*row, id, all, season, episode))
                kept.append(text);
        }
        // Rows are only ever left out, so equal sizes mean that nothing matched and no write is
        // needed.
        if (kept.size() != texts->size())
            store(listKey, kept);
    } catch (const std::exception &) {
        // The list stays as it was.
    }
}

std::optional<QStringList> LocalWatchHistory::storedTexts(const QString &key) const
{
    // A missing entry is an empty list, not none: the user simply has no rows yet.
    const std::optional<QString> value = m_preferences->string(key);
    if (!value)
        return QStringList();
    const std::optional<Json> list = json::parse(value->toUtf8());
    if (!list || !list->is_array())
        return std::nullopt;
    QStringList texts;
    for (const Json &element : *list) {
        // One element that is no text disqualifies the whole list.
        if (!element.is_string())
            return std::nullopt;
        texts.append(json::fromUtf8(element.get<std::string>()));
    }
    return texts;
}

QList<Json> LocalWatchHistory::decodedRows(const QString &key) const
{
    QList<Json> rows;
    for (const QString &text : storedTexts(key).value_or(QStringList())) {
        std::optional<Json> row = json::parse(text.toUtf8());
        if (row && row->is_object() && !row->empty())
            rows.append(std::move(*row));
    }
    return rows;
}

// Rows arrive here already as JSON texts and are encoded once more as strings of the list, so
// reading has to parse twice: the list in storedTexts, then each row.
bool LocalWatchHistory::store(const QString &key, const QStringList &texts)
{
    Json list = Json::array();
    for (const QString &text : texts)
        list.push_back(json::toUtf8(text));
    return m_preferences->setString(key, json::fromUtf8(list.dump()));
}

} // namespace tessaro
