#pragma once

#include "app/navigation/shell_page.h"
#include "tv_menu_items.h"

#include <QString>

class QObject;

namespace tessaro::shell_pages {

// The root view of every tab.
ShellPage tabRoot(TvMenuItemSpec::Tab tab);

// The dialogs of the header and of the shell itself.
// The live search; a chosen title goes to `detailOpener`'s openDetail(var item).
ShellPage searchDialog(QObject *detailOpener);
ShellPage categoriesDialog();
ShellPage exitDialog();
ShellPage updateDialog(QObject *dialogState);

} // namespace tessaro::shell_pages
