#pragma once

#include "reply.h"

#include <functional>

class QTcpSocket;

namespace tessaro::fake {

// Sends a part of a file to the socket a chunk at a time as the socket drains, so its first bytes leave
// at once and a large file is never held whole. `done` runs once the last byte is queued; when the file
// cannot be read to the end the connection is aborted, and `done` never runs.
void streamFile(QTcpSocket &socket, const FilePart &part, std::function<void()> done);

// At most `limit` bytes from the part's start, for the answers that are written from memory.
QByteArray readFilePart(const FilePart &part, qint64 limit);

} // namespace tessaro::fake
