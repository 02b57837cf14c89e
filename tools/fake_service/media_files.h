#pragma once

#include "reply.h"

#include <QString>

namespace tessaro::fake {

// Files under "/media/": "/media/images/poster-101.png" is DIR/images/poster-101.png. Answers GET
// and HEAD with the file's type, length and validators, and single byte ranges. A GET's reply names the
// part of the file to send rather than holding its bytes.
class MediaFiles
{
public:
    // An empty dir serves nothing.
    explicit MediaFiles(const QString &dir);

    static bool handles(const IncomingRequest &request);
    Reply answer(const IncomingRequest &request) const;

private:
    QString resolve(const QString &path) const;

    QString root_;
};

} // namespace tessaro::fake
