#pragma once

#include <QString>

namespace tessaro {

// A content request about to be filed. The page gives the trimmed title and note and, when the user
// picked an IMDb suggestion, its id, year, kind and image; empty texts and a year of 0 are left out of
// the request (the title never is).
struct ContentRequestDraft {
    QString title;
    QString imdb;
    qint64 year = 0;
    QString type;
    QString image;
    QString note;
};

} // namespace tessaro
