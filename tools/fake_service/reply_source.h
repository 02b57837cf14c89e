#pragma once

#include "reply.h"

#include <QDir>

namespace tessaro::fake {

// What an entry's body and headers are resolved against.
struct ReplyContext
{
    QDir fixtureDir;
    QString baseUrl; // replaces "{{base_url}}" in bodies, e.g. "http://127.0.0.1:8123"
};

// Builds the answer an entry describes: "status" (default 200), "headers", and one of "body"
// (JSON sent as written), "body_text" (sent unchanged) or "body_file" (a file of the fixture folder;
// one ending in .json must hold valid JSON). Throws FixtureError naming the entry.
Reply replyFromEntry(const Json &entry, const ReplyContext &context, const QString &what);

} // namespace tessaro::fake
