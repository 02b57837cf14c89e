#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace tessaro {

// A view the shell shows: a QML file of the App module and the properties it is made with. The
// callbacks a view takes are connected by the shell (shell_view_wiring.h), not listed here.
struct ShellPage {
    QUrl page;
    QVariantMap properties;
    // The shell's values the view is made with, by name (loggedIn, checkingSession); it follows them.
    QStringList shellValues;
};

namespace shell_pages {

// The tab table: the root view of every tab key. Keys are compared as exact texts; a key outside the
// table gets the placeholder page showing the key.
ShellPage tabRoot(const QString &key);

// The title page, pushed on the content navigator for a list item.
ShellPage detail(const QString &titleId, const QVariant &item);

// The dialogs of the header and of the shell itself.
ShellPage searchDialog();
ShellPage categoriesDialog();
ShellPage exitDialog();
ShellPage updateDialog(QObject *dialogState);

} // namespace shell_pages
} // namespace tessaro
