#pragma once

#include <QString>
#include <QVariantMap>

namespace tessaro {

// A view the shell shows: a route of the route table and the arguments it is opened with.
struct ShellPage {
    QString route;
    QVariantMap arguments;
};

namespace shell_pages {

// The tab table: the root view of every tab key. Keys are compared as exact texts; a key outside the
// table gets the placeholder page showing the key.
ShellPage tabRoot(const QString &key);

// The dialogs of the header and of the shell itself.
// The live search; a chosen title goes to `detailOpener`'s openDetail(var item).
ShellPage searchDialog(QObject *detailOpener);
ShellPage categoriesDialog();
ShellPage exitDialog();
ShellPage updateDialog(QObject *dialogState);

} // namespace shell_pages
} // namespace tessaro
