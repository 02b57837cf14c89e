#pragma once

class QObject;

namespace tessaro {

class TvShellState;

// The callbacks the shell hands to the views it shows (tab roots and dialogs). A view takes one by
// declaring its signal:
//   openMenu()                   → openMenuFromContent (home tab)
//   pushPage(var page, var key)  → pushContentPage (home tab)
//   pushPage(var page)           → pushContentPage without a key (categories dialog)
//   openDetail(var item)         → openDetail (live-search dialog)
//   loginChanged(bool loggedIn)  → the shell's logged-in flag (account tab)
//   closeRequested()             → navigateFromMenu with the home record (account tab)
// A view that declares the properties loggedIn or checkingSession follows the shell's values.
void wireShellCallbacks(QObject *view, TvShellState *shell);

} // namespace tessaro
