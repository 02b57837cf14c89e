#include "control_reach.h"

#include "core/tv/tv_focusable_state.h"

#include <QMetaMethod>
#include <QQuickWindow>

#include <algorithm>

namespace tessaro::testing {

namespace {

// QObject::isSignalConnected is protected; a member pointer taken through a subclass reaches it.
struct SignalProbe : QObject {
    static bool connected(const QObject *object, const char *signature)
    {
        const int index = object->metaObject()->indexOfSignal(signature);
        if (index < 0)
            return false;
        auto probe = &SignalProbe::isSignalConnected;
        return (object->*probe)(object->metaObject()->method(index));
    }
};

bool isPointerHandler(const QObject *object)
{
    return object->inherits("QQuickPointerHandler");
}

bool handlesPresses(const QObject *handler)
{
    // Hover and wheel handlers see the pointer but never take a press.
    if (handler->inherits("QQuickHoverHandler") || handler->inherits("QQuickWheelHandler"))
        return false;
    if (!handler->property("enabled").toBool())
        return false;
    const QVariant buttons = handler->property("acceptedButtons");
    return !buttons.isValid() || (buttons.toInt() & Qt::LeftButton);
}

bool hasTapHandler(const QQuickItem *item)
{
    const QObjectList &children = item->children();
    return std::any_of(children.cbegin(), children.cend(), [](const QObject *child) {
        return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
    });
}

bool takesPresses(const QQuickItem *item)
{
    if (!item->isEnabled())
        return false;
    // A text accepts the left button for its links, and passes on a press that falls on no link.
    const bool forLinks = item->inherits("QQuickText") && !SignalProbe::connected(item, "linkActivated(QString)");
    if (!forLinks && (item->acceptedMouseButtons() & Qt::LeftButton))
        return true;
    const QObjectList &children = item->children();
    return std::any_of(children.cbegin(), children.cend(),
                       [](const QObject *child) { return isPointerHandler(child) && handlesPresses(child); });
}

// Smaller than this a control cannot be aimed at; a text input narrower than this shows a character
// or two of what is typed.
constexpr qreal kSmallestSide = 8;
constexpr qreal kNarrowestInput = 40;

bool isTextInput(const QQuickItem *item)
{
    return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) && !item->property("readOnly").toBool();
}

bool isControl(const QQuickItem *item)
{
    if (!item->isEnabled())
        return false;
    if (ControlReach::isClickableFace(item) || item->inherits("QQuickAbstractButton"))
        return true;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return isTextInput(item);
    if (hasTapHandler(item))
        return true;
    // A focus wrapper with an action takes the press itself.
    if (const TvFocusableState *wrapper = TvFocusableState::of(item); wrapper && wrapper->selectable())
        return true;
    // A click area that does something; one that only swallows clicks is no control.
    return item->inherits("QQuickMouseArea") && SignalProbe::connected(item, "clicked(QQuickMouseEvent*)");
}

bool shown(const QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (at->opacity() <= 0)
            return false;
    }
    return true;
}

bool insideFlickable(const QQuickItem *item)
{
    for (const QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable"))
            return true;
    }
    return false;
}

// The part of the item that clipping ancestors and the window leave on screen.
QRectF onScreen(const QQuickItem *item)
{
    QRectF rect = ControlReach::sceneRect(item);
    for (const QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->clip())
            rect = rect.intersected(ControlReach::sceneRect(at));
    }
    if (const QQuickWindow *window = item->window())
        rect = rect.intersected(QRectF(0, 0, window->width(), window->height()));
    return rect;
}

bool within(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (at == ancestor)
            return true;
    }
    return false;
}

void collect(QQuickItem *item, QList<QQuickItem *> &found)
{
    if (!shown(item))
        return;
    if (isControl(item))
        found << item;
    for (QQuickItem *child : item->childItems())
        collect(child, found);
}

} // namespace

QRectF ControlReach::visiblePart(const QQuickItem *item)
{
    return onScreen(item);
}

QList<QQuickItem *> ControlReach::controls(QQuickItem *view)
{
    QList<QQuickItem *> found;
    collect(view, found);
    return found;
}

QQuickItem *ControlReach::pressTarget(QQuickItem *item, QPointF scenePoint)
{
    if (!item->isVisible())
        return nullptr;
    const QPointF local = item->mapFromScene(scenePoint);
    if (item->clip() && !item->contains(local))
        return nullptr;
    // Children in paint order, the last drawn first.
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *target = pressTarget(*it, scenePoint))
            return target;
    }
    return takesPresses(item) && item->contains(local) ? item : nullptr;
}

bool ControlReach::isClickableFace(const QQuickItem *item)
{
    return item->property("keyFace").toBool() && item->property("clickable").toBool();
}

QQuickItem *ControlReach::pickedBy(QQuickItem *target, QPointF scenePoint)
{
    if (!target || !QString::fromLatin1(target->metaObject()->className()).startsWith(QLatin1String("PointerFaces_QML")))
        return nullptr;
    QVariant face;
    const bool called = QMetaObject::invokeMethod(target, "faceAt", Q_RETURN_ARG(QVariant, face),
                                                  Q_ARG(QVariant, QVariant(target->mapFromScene(scenePoint))));
    return called ? face.value<QQuickItem *>() : nullptr;
}

QString ControlReach::describe(const QQuickItem *item)
{
    QString line = item->objectName().isEmpty() ? QStringLiteral("(unnamed)") : item->objectName();
    line += QStringLiteral(" [%1]").arg(QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0));
    const QRectF rect = ControlReach::sceneRect(item);
    line += QStringLiteral(" at %1,%2 %3×%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    const QString text = item->property("text").toString();
    if (!text.isEmpty())
        line += QStringLiteral(" \"%1\"").arg(text.left(40));
    QStringList path;
    for (const QQuickItem *at = item->parentItem(); at && path.size() < 3; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            path << at->objectName();
    }
    if (!path.isEmpty())
        line += QStringLiteral(" in ") + path.join(QStringLiteral(" < "));
    return line;
}

QStringList ControlReach::problems(QQuickItem *view) const
{
    QStringList found;
    QQuickWindow *window = view->window();
    if (!window)
        return {QStringLiteral("the view is in no window")};
    for (QQuickItem *control : controls(view)) {
        const QRectF rect = ControlReach::sceneRect(control);
        if (control->width() < kSmallestSide || control->height() < kSmallestSide) {
            found << QStringLiteral("%1: no size (%2 × %3)").arg(describe(control)).arg(control->width()).arg(control->height());
            continue;
        }
        if (isTextInput(control) && control->width() < kNarrowestInput) {
            found << QStringLiteral("%1: too narrow to show what is typed (%2 wide)").arg(describe(control)).arg(control->width());
            continue;
        }
        const QRectF visible = onScreen(control);
        if (visible.isEmpty()) {
            // Scrolled away: the user scrolls to it first.
            if (!insideFlickable(control))
                found << QStringLiteral("%1: outside the window at (%2, %3)").arg(describe(control)).arg(rect.x()).arg(rect.y());
            continue;
        }
        if (coveredOnPurpose.contains(control->objectName()))
            continue;
        // A click area as large as the window is a dialog's backdrop: the user reaches it beside the
        // card that lies on it, so it is tried at its corner.
        const bool backdrop = visible.width() * visible.height() >= 0.9 * window->width() * window->height();
        const QPointF centre = backdrop ? visible.topLeft() + QPointF(2, 2) : visible.center();
        QQuickItem *target = pressTarget(window->contentItem(), centre);
        // A face is clicked by its own handlers or by the PointerFaces over it, not by one inside it.
        const bool reached = isClickableFace(control) ? target == control || pickedBy(target, centre) == control
                                                      : target && within(target, control);
        if (!reached) {
            found << QStringLiteral("%1: a press at (%2, %3) reaches %4")
                         .arg(describe(control))
                         .arg(centre.x())
                         .arg(centre.y())
                         .arg(target ? describe(target) : QStringLiteral("nothing"));
        }
    }
    return found;
}

QRectF ControlReach::sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace tessaro::testing
