#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace tessaro {

// One link a title page hands to the download method sheet.
struct DownloadJobItem {
    Q_GADGET
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString quality MEMBER quality)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(QString mediaId MEMBER mediaId)
    Q_PROPERTY(int season MEMBER season)
    Q_PROPERTY(int episode MEMBER episode)

public:
    QString url;
    QString title;
    QString quality;
    QString size;
    QString mediaId;
    int season = 0; // not passed on: the manager's tasks carry season 0
    int episode = 0;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::DownloadJobItem)
