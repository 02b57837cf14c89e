#pragma once

#include "core/api/json/json_read.h"
#include "core/repositories/serial_turns.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

class AuthStorage;
namespace platform {
class Preferences;
}

// A position reached in a title, as the player reports it. Milliseconds.
struct WatchProgress {
    QString id;
    qint64 season = 0;
    qint64 episode = 0;
    QString title;
    QString posterUrl;
    double positionMs = 0;
    double durationMs = 0;
};

// What the current user watched on this machine, so the history shows it before the service lists it.
//
// One preferences entry per user, "desktop_watch_history_" followed by the stored user id, else the
// stored user name, else "unknown". Its value is one text: a JSON list of texts, each the compact JSON
// object of one row, newest first, at most 100 rows. The keys are used as they are: the preferences
// store gives no character a meaning, so every user name is a list of its own.
//
// Changes are queued: each reads, changes and writes the whole list in its turn, in the order the
// tickets were taken, so overlapping saves keep every row and the later save stands in front.
class LocalWatchHistory {
public:
    static constexpr qsizetype kMaxRows = 100;

    explicit LocalWatchHistory(AuthStorage &auth);
    // Without a store the history reads empty and keeps nothing.
    void usePreferences(platform::Preferences &preferences) { m_preferences = &preferences; }

    // The current user's preferences key. Fails only when the credential store does.
    QCoro::Task<QString> key();
    // The current user's rows, stored order, every non-empty object; texts that are no JSON object
    // are skipped. Empty without a store or when the stored value is not a list of texts.
    QCoro::Task<QList<json::Json>> rows();

    // A place in line for save; take it when the save is asked for, before any wait.
    [[nodiscard]] SerialTurns::Ticket queue() { return m_turns.take(); }
    // Puts the title's row in front, in place of the row of the same title, season and episode, and
    // keeps the 100 newest. Nothing without a title id or a positive duration. Never fails: the list
    // then stays as it was.
    QCoro::Task<void> save(SerialTurns::Ticket ticket, WatchProgress progress);
    // Drops the rows of the title (of the one season and episode unless all) and writes the list back
    // only when one went. Stored texts that are no JSON object stay. Never fails.
    QCoro::Task<void> remove(QString id, bool all, qint64 season, qint64 episode);

private:
    // The stored texts under the key; none when the stored value is not a list of texts.
    [[nodiscard]] std::optional<QStringList> storedTexts(const QString &key) const;
    [[nodiscard]] QList<json::Json> decodedRows(const QString &key) const;
    bool store(const QString &key, const QStringList &texts);

    AuthStorage &m_auth;
    platform::Preferences *m_preferences = nullptr;
    SerialTurns m_turns;
};

} // namespace tessaro
