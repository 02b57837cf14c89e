#pragma once

#include "unit/repositories/repository_fixture.h"

#include <QStringList>

namespace tessaro::testing {

// A repository with an in-memory preferences store, against the in-process fake service.
class PlaybackServiceTest : public RepositoryServiceTest {
protected:
    void SetUp() override
    {
        RepositoryServiceTest::SetUp();
        m_playback = std::make_unique<LumoraRepository>(*m_api, *m_auth, m_preferences);
    }

    // Answers the matching requests with the rule's status and body ("body" JSON, or "body_text").
    void answer(const char *method, const char *path, int status, Json reply, Json query = Json::object())
    {
        Json rule = std::move(reply);
        rule["method"] = method;
        rule["path"] = std::string("/wp-json") + path;
        rule["action"] = "respond";
        rule["status"] = status;
        if (!query.empty())
            rule["query"] = std::move(query);
        script(rule);
    }
    void answerJson(const char *method, const char *path, int status, const char *body)
    {
        answer(method, path, status, Json{{"body", Json::parse(body)}});
    }

    // The raw texts of the local history list under the key, in stored order.
    [[nodiscard]] QStringList storedRows(const QString &key) const
    {
        QStringList rows;
        const auto value = m_preferences.values.constFind(key);
        if (value == m_preferences.values.constEnd())
            return rows;
        for (const Json &row : Json::parse(value->toStdString()))
            rows.append(QString::fromStdString(row.get<std::string>()));
        return rows;
    }
    void storeRows(const QString &key, const QStringList &rows)
    {
        Json list = Json::array();
        for (const QString &row : rows)
            list.push_back(row.toStdString());
        m_preferences.values.insert(key, QString::fromStdString(list.dump()));
    }

    fakes::InMemoryPreferences m_preferences;
    std::unique_ptr<LumoraRepository> m_playback;
};

// The key of the local history of the session storeSession writes (user id 1).
inline const QString kHistoryKey = QStringLiteral("desktop_watch_history_1");

} // namespace tessaro::testing
