#pragma once

#include "qml/history/history_view_fixture.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>

namespace tessaro::testing {

// Arguments that open one dialog route; objects they need are made as children of `owner`.
using DialogArguments = std::function<QVariantMap(QObject &owner, TestServices &services)>;

// Every dialog route of the application with arguments that open it. A route missing here fails the
// tests that walk the routes.
const std::map<QString, DialogArguments> &dialogArguments();

// The root navigator's stack under a full-window grid of tiles, as a page's tiles lie under a dialog.
// The grid counts what reaches it: selections of its tiles, and presses and taps of a plain tap
// handler across it. Escape is the back action, as in the root view.
class OverlayTest : public HistoryViewTest {
protected:
    void loadScene(QSize size = {1280, 800});

    // The trap's counters since the last reset.
    [[nodiscard]] int trapSelections() const;
    [[nodiscard]] int trapPresses() const;
    void resetTrap();
    [[nodiscard]] QQuickItem *trapTile(int index) const;

    // Opens the dialog route over the scene and waits until it is open.
    QObject *openDialog(const QString &route);
    // The open popups of the window (dialogs, sheets, menus), oldest first.
    [[nodiscard]] QList<QObject *> openPopups() const;
    // Waits until `popup` is closed (or destroyed).
    bool waitClosed(const QPointer<QObject> &popup);
    // Closes every popup of the window and waits until they are gone.
    void closeAll();

    // The items of the popup a pointer can act on (handlers, mouse areas, controls), in tree order, with
    // their centre inside the window.
    [[nodiscard]] QList<QQuickItem *> controlsOf(QObject *popup) const;
    // The visual root of a popup.
    [[nodiscard]] static QQuickItem *popupItem(QObject *popup);

    void clickAt(QPoint point);
    // Presses each arrow until one moves the focus; tells whether one did.
    bool arrowsMoveFocus();

    std::unique_ptr<QObject> owner;
};

} // namespace tessaro::testing
