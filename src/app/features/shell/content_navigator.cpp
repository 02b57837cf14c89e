/*
 * Carries out navigation from C++ by invoking functions by name on a QML StackView item. Replacing
 * and pushing share call(), which hands over the page and its properties as QVariants and reads
 * back the view that was made. The item is held in a QPointer, so when it is unset or destroyed
 * the calls do nothing, depth() is 0 and the route list is empty.
 */
#include "content_navigator.h"

#include "core/tv/tv_focus_traversal.h"

#include <QQmlEngine>
#include <QUrl>

namespace tessaro {

namespace {

// StackView loads a page from a URL only when the URL is given as text.
QVariant stackPage(const QVariant &page)
{
    return page.metaType() == QMetaType::fromType<QUrl>() ? QVariant(page.toUrl().toString()) : page;
}

} // namespace

QQuickItem *ContentNavigator::call(const char *function, const QVariant &page, const QVariantMap &properties)
{
    if (!m_item)
        return nullptr;
    QVariant view;
    QMetaObject::invokeMethod(m_item.data(), function, Q_RETURN_ARG(QVariant, view), Q_ARG(QVariant, stackPage(page)),
                              Q_ARG(QVariant, QVariant(properties)));
    // If the function fails or answers something other than an item, the cast gives null.
    return qobject_cast<QQuickItem *>(view.value<QObject *>());
}

QQuickItem *ContentNavigator::replaceAll(const QVariant &page, const QVariantMap &properties)
{
    return call("replaceAll", page, properties);
}

QQuickItem *ContentNavigator::push(const QVariant &page, const QVariantMap &properties)
{
    return call("pushPage", page, properties);
}

void ContentNavigator::popTo(QQuickItem *route)
{
    if (m_item && route)
        QMetaObject::invokeMethod(m_item.data(), "popTo", Q_ARG(QVariant, QVariant::fromValue(route)));
}

void ContentNavigator::popTop()
{
    if (m_item)
        QMetaObject::invokeMethod(m_item.data(), "popTop");
}

int ContentNavigator::depth() const
{
    return m_item ? m_item->property("depth").toInt() : 0;
}

QList<QQuickItem *> ContentNavigator::routes() const
{
    QList<QQuickItem *> views;
    const int count = depth();
    for (int index = 0; index < count; ++index) {
        QQuickItem *view = nullptr;
        // get() is StackView's own method and takes a typed int, unlike the QML functions, whose
        // arguments are QVariants. Index 0 is the bottom.
        QMetaObject::invokeMethod(m_item.data(), "get", Q_RETURN_ARG(QQuickItem *, view), Q_ARG(int, index));
        views << view;
    }
    return views;
}

void ContentNavigator::markFocusRoutes() const
{
    for (QQuickItem *view : routes()) {
        // The true argument creates the attached object when the view has none yet, so a page need
        // not mention TvFocusTraversal itself. Marking a route again just sets the same flag.
        if (auto *traversal = qobject_cast<TvFocusTraversal *>(qmlAttachedPropertiesObject<TvFocusTraversal>(view, true)))
            traversal->setRoute(true);
    }
}

} // namespace tessaro
