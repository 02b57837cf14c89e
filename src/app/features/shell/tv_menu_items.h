#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro {

// One entry of the shell's menu. The shell reads only the tab; the rail shows the label and the icon
// (an asset path, as "assets/tv/ic_home.svg").
class TvMenuItemSpec {
    Q_GADGET
    QML_VALUE_TYPE(tvMenuItemSpec)

public:
    // The shell's tabs. Each tab's key text names what is built from it: the page key "tab-" + key,
    // the root view key "root-" + key, the rail button "railButton-" + key.
    enum class Tab { Home, Categories, Artists, History, Favorites, Downloads, Search, Account, Qr, Playset, Purchase };
    Q_ENUM(Tab)

    Q_PROPERTY(Tab tab MEMBER tab CONSTANT)
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)

    Tab tab = Tab::Home;
    QString label;
    QString icon;

    [[nodiscard]] QString key() const { return keyOf(tab); }
    [[nodiscard]] static QString keyOf(Tab tab);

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
