#pragma once

#include <QObject>
#include <QVariant>

namespace tessaro {

// Opens the title page of a chosen item: the shell does, for dialogs above it that must close first.
// A QObject implements it and names it in Q_INTERFACES, so a dialog holding the object finds it typed.
class DetailOpener {
public:
    virtual ~DetailOpener() = default;
    virtual void openDetail(const QVariant &item) = 0;
};

} // namespace tessaro

Q_DECLARE_INTERFACE(tessaro::DetailOpener, "tessaro.DetailOpener")
