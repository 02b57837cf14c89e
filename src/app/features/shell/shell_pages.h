#pragma once

#include "app/navigation/shell_page.h"

#include <QString>

class QObject;

namespace tessaro::shell_pages {

// The tab table: the root view of every tab key. Keys are compared as exact texts; a key outside the
// table gets the placeholder page showing the key.
ShellPage tabRoot(const QString &key);

// The dialogs of the header and of the shell itself.
// The live search; a chosen title goes to `detailOpener`'s openDetail(var item).
ShellPage searchDialog(QObject *detailOpener);
ShellPage categoriesDialog();
ShellPage exitDialog();
ShellPage updateDialog(QObject *dialogState);

} // namespace tessaro::shell_pages
