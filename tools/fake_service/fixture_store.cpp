/*
 * Answers requests from the route list, tried in file order, building each reply from the matching
 * route's JSON entry. Each request first compares the file's time and size with those of the last
 * load and reads it again on a difference. A load fault is kept as text and answered with 500
 * until a later load succeeds, while a fault in one entry affects only requests that reach that
 * route.
 */
#include "fixture_store.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace tessaro::fake {

void reportFixtureError(const QString &message)
{
    std::fprintf(stderr, "fake_service: fixture error: %s\n", message.toUtf8().constData());
    std::fflush(stderr);
}

FixtureStore::FixtureStore(const QString &dir)
    : enabled_(!dir.isEmpty())
{
    // An empty name makes QDir mean the current folder, so enabled_, not this path, has to stop
    // lookups.
    context_.fixtureDir = QDir(dir);
    routesPath_ = context_.fixtureDir.filePath(QStringLiteral("routes.json"));
}

void FixtureStore::reloadIfChanged()
{
    const QFileInfo info(routesPath_);
    const QDateTime stamp = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    // A size of -1 stands for both "nothing loaded yet" and "file missing", so a missing file is
    // tried again on each request.
    if (loadedSize_ != -1 && stamp == loadedStamp_ && size == loadedSize_)
        return;
    // Noted before loading, so a broken file is parsed once and not again until it changes.
    loadedStamp_ = stamp;
    loadedSize_ = size;
    load();
}

void FixtureStore::load()
{
    routes_.clear();
    loadError_.clear();
    try {
        QFile file(routesPath_);
        if (!file.open(QIODevice::ReadOnly))
            throw FixtureError(QStringLiteral("%1: %2").arg(routesPath_, file.errorString()).toStdString());
        const Json document = parseJson(file.readAll(), routesPath_);
        const Json &list = document.is_object() && document.contains("routes") ? document["routes"] : document;
        if (!list.is_array())
            throw FixtureError(QStringLiteral("%1: must hold a list of routes").arg(routesPath_).toStdString());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const QString what = QStringLiteral("%1: route %2").arg(routesPath_).arg(i + 1);
            routes_.push_back({RequestPattern::fromJson(list[i], QStringLiteral("GET"), what), list[i]});
        }
    } catch (const FixtureError &error) {
        // Routes before the faulty one go too: a fault in route 3 leaves none, not two.
        routes_.clear();
        loadError_ = QString::fromUtf8(error.what());
        reportFixtureError(loadError_);
    }
}

std::optional<FixtureStore::Answer> FixtureStore::answer(const IncomingRequest &request)
{
    if (!enabled_)
        return std::nullopt;
    reloadIfChanged();
    if (!loadError_.isEmpty()) {
        reportFixtureError(loadError_);
        return Answer{errorReply(500, QStringLiteral("fixture_error"), loadError_)};
    }

    for (std::size_t i = 0; i < routes_.size(); ++i) {
        const Route &route = routes_[i];
        if (!route.pattern.matches(request))
            continue;
        const QString what = QStringLiteral("%1: route %2 (%3)").arg(routesPath_).arg(i + 1).arg(route.pattern.path);
        try {
            // The delay is only reported here; the server adds it to a script rule's own and does
            // the waiting.
            return Answer{replyFromEntry(route.entry, context_, what), nonNegativeInt(route.entry, "delay_ms", 0, what)};
        } catch (const FixtureError &error) {
            const QString message = QString::fromUtf8(error.what());
            reportFixtureError(message);
            return Answer{errorReply(500, QStringLiteral("fixture_error"), message)};
        }
    }
    return std::nullopt;
}

} // namespace tessaro::fake
