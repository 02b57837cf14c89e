#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace tessaro {

// Brings into the window whatever a key (an arrow, Tab) moves the focus to: each scrolling view around
// the newly focused item moves the least that shows it whole. Focus wrappers that place their tile
// themselves (ensureVisible) are left to do so. A focus that follows the pointer moves nothing, so a
// click never scrolls the page under the pointer. One per window; the root navigator installs it.
class KeyFocusInView : public QObject {
    Q_OBJECT

public:
    // Installs the rule on the window once; later calls find it there.
    static KeyFocusInView *install(QQuickWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyFocusInView(QQuickWindow &window);

    void onFocusMoved();

    QPointer<QQuickWindow> m_window;
    // The last input was a key, not the pointer.
    bool m_byKey = false;
};

} // namespace tessaro
