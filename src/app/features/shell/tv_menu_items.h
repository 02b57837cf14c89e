#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro {

// One entry of the shell's menu. The shell reads only the key; the rail shows the label and the icon
// (an asset path, as "assets/tv/ic_home.svg").
class TvMenuItemSpec {
    Q_GADGET
    QML_VALUE_TYPE(tvMenuItemSpec)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)

public:
    QString key;
    QString label;
    QString icon;

    friend bool operator==(const TvMenuItemSpec &, const TvMenuItemSpec &) = default;
};

// The menu records of the shell and its rail.
namespace menu {
// Return to the home tab.
TvMenuItemSpec home();
// The header's purchase button.
TvMenuItemSpec purchase();
// The rail's account actions.
TvMenuItemSpec account();
TvMenuItemSpec easyLogin();
TvMenuItemSpec playset();
// The rail's six tab entries, top to bottom.
QList<TvMenuItemSpec> railTabs();
} // namespace menu

} // namespace tessaro
