#pragma once

#include <QString>
#include <QVariantMap>

namespace tessaro {

// A view the shell shows: a route of the route table and the arguments it is opened with.
struct ShellPage {
    QString route;
    QVariantMap arguments;
};

} // namespace tessaro
