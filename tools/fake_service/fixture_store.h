#pragma once

#include "reply_source.h"
#include "request_pattern.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace tessaro::fake {

// The routes of DIR/routes.json. The file is read again when it changes, and body files on every
// request, so fixtures can be edited while the service runs. A fault in a fixture turns the
// affected answers into 500 replies and a line on stderr; it never stops the service.
class FixtureStore
{
public:
    struct Answer
    {
        Reply reply;
        qint64 delayMs = 0;
    };

    // An empty dir means no fixtures: every route is unknown.
    explicit FixtureStore(const QString &dir);

    void setBaseUrl(const QString &baseUrl) { context_.baseUrl = baseUrl; }
    const ReplyContext &context() const { return context_; }

    // The answer of the first route in file order that matches; none when no route does.
    std::optional<Answer> answer(const IncomingRequest &request);

private:
    struct Route
    {
        RequestPattern pattern;
        Json entry;
    };

    void reloadIfChanged();
    void load();

    ReplyContext context_;
    bool enabled_ = false;
    QString routesPath_;
    QDateTime loadedStamp_;
    qint64 loadedSize_ = -1;
    std::vector<Route> routes_;
    QString loadError_;
};

// Writes one "fake_service: ..." line to stderr.
void reportFixtureError(const QString &message);

} // namespace tessaro::fake
