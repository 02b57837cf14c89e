#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QVariantMap>

namespace tessaro {

// The shell's hold on its content navigator, a StackView (ShellContentNavigator.qml). A StackView takes
// pushes only from QML, so the navigator's own functions carry out what the shell decides. Every route on
// it is made a focus route: arrow keys never leave the route that has the focus.
class ContentNavigator {
public:
    void setItem(QQuickItem *navigator) { m_item = navigator; }
    [[nodiscard]] QQuickItem *item() const { return m_item.data(); }
    [[nodiscard]] bool exists() const { return !m_item.isNull(); }

    // `page` is a Component or the URL of a QML file. Both answer the new route's view, or none.
    QQuickItem *replaceAll(const QVariant &page, const QVariantMap &properties);
    QQuickItem *push(const QVariant &page, const QVariantMap &properties);
    // Pops every route above `route`.
    void popTo(QQuickItem *route);
    void popTop();

    [[nodiscard]] int depth() const;
    [[nodiscard]] bool canPop() const { return depth() > 1; }
    // The routes' views, bottom first.
    [[nodiscard]] QList<QQuickItem *> routes() const;
    void markFocusRoutes() const;

private:
    QQuickItem *call(const char *function, const QVariant &page, const QVariantMap &properties);

    QPointer<QQuickItem> m_item;
};

} // namespace tessaro
