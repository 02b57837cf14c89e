#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace tessaro {

// What the shell's tabs hand to the shell: the focus for its menu and their overlay pages. The shell
// registers itself with the composition root while it is shown; a test of a tab registers its own.
class ShellHost {
public:
    virtual ~ShellHost() = default;

    virtual void openMenuFromContent() = 0;
    // The page of `route` above the current tab, keyed by `key` unless it is undefined or null.
    virtual void pushContentPage(const QString &route, const QVariantMap &arguments, const QVariant &key) = 0;
    // A login or logout finished, also one whose page has gone meanwhile: the shell's logged-in flag.
    virtual void reportLoginChange(bool loggedIn) { (void)loggedIn; }
};

} // namespace tessaro
