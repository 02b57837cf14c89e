/*
 * Links a view to the shell by looking up names in the view's meta-object, so a view gets only
 * what it declares. Signals run from the view to the shell's methods, while two bool properties
 * run the other way, set at once and again on each change. Wire a view once: a second call would
 * connect its signals twice.
 */
#include "shell_view_wiring.h"

#include "tv_shell_state.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>

namespace tessaro {

namespace {

// Both signatures must be in Qt's normalized form, without spaces, because the lookup compares
// text.
void connectByName(QObject *view, const char *signal, TvShellState *shell, const char *slot)
{
    const int signalIndex = view->metaObject()->indexOfSignal(signal);
    if (signalIndex < 0)
        return;
    const int slotIndex = shell->metaObject()->indexOfMethod(slot);
    // A view may lack a signal, but the slot names are fixed below, so a missing one is a coding
    // error.
    Q_ASSERT(slotIndex >= 0);
    QMetaObject::connect(view, signalIndex, shell, slotIndex);
}

template <typename Signal>
void follow(QObject *view, const char *property, TvShellState *shell, Signal changed, bool (TvShellState::*value)() const)
{
    if (view->metaObject()->indexOfProperty(property) < 0)
        return;
    view->setProperty(property, (shell->*value)());
    // The view is the context object, so the connection ends when it is destroyed. The property
    // name is captured as a bare pointer and must be a string literal.
    QObject::connect(shell, changed, view, [view, property, shell, value] { view->setProperty(property, (shell->*value)()); });
}

} // namespace

void wireShellCallbacks(QObject *view, TvShellState *shell)
{
    if (!view || !shell)
        return;
    connectByName(view, "openMenu()", shell, "openMenuFromContent()");
    connectByName(view, "pushPage(QVariant,QVariant)", shell, "pushContentPage(QVariant,QVariant)");
    connectByName(view, "pushPage(QVariant)", shell, "pushContentPage(QVariant)");
    connectByName(view, "openDetail(QVariant)", shell, "openDetail(QVariant)");
    connectByName(view, "loginChanged(bool)", shell, "setLoggedIn(bool)");
    connectByName(view, "closeRequested()", shell, "navigateHome()");
    follow(view, "loggedIn", shell, &TvShellState::loggedInChanged, &TvShellState::loggedIn);
    follow(view, "checkingSession", shell, &TvShellState::checkingSessionChanged, &TvShellState::checkingSession);
}

} // namespace tessaro
