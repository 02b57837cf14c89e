/*
 * Clicks and types into the text boxes of a view and returns a sentence for each thing that goes
 * wrong. The boxes come from boxes(), and frameItem() decides which item's rectangle counts as the
 * box, for the click points as well as for the icon search. For each place the focus is first
 * parked on a helper item, then a click and a typed digit show whether the keys reach the box.
 * Boxes of several lines go on to checkLines(), which tries Enter, Tab and Shift+Tab.
 */
#include "text_box_reach.h"

#include "control_reach.h"

#include <QQuickWindow>
#include <QTest>

namespace tessaro::testing {

namespace {

// The position is tested with qFuzzyIsNull because qFuzzyCompare is relative and hardly ever
// matches a value against zero. A shape inset by even one pixel does not fill its parent.
bool fills(const QQuickItem *child, const QQuickItem *parent)
{
    return qFuzzyIsNull(child->x()) && qFuzzyIsNull(child->y()) && qFuzzyCompare(child->width(), parent->width())
        && qFuzzyCompare(child->height(), parent->height());
}

// The item whose rectangle is the box: the input when it draws its own background, else the nearest
// wrapper (two levels up at most) with a shape that fills it.
QQuickItem *frameItem(QQuickItem *input)
{
    // An input without a background property gives an invalid variant, hence a null pointer, and
    // falls through to the wrappers.
    if (const auto *background = input->property("background").value<QQuickItem *>(); background && background->isVisible())
        return input;
    QQuickItem *at = input->parentItem();
    // Level 0 looks at the children of the input's parent, level 1 at those of its grandparent; a
    // missing parent ends the walk early.
    for (int level = 0; at && level < 2; ++level, at = at->parentItem()) {
        const QList<QQuickItem *> children = at->childItems();
        for (const QQuickItem *child : children) {
            if (child != input && child->isVisible() && child->inherits("QQuickRectangle") && fills(child, at))
                return at;
        }
    }
    // With no shape found the input stands for its own frame, so the result is null only for a
    // null input.
    return input;
}

void collectIcons(const QQuickItem *item, const QRectF &frame, QList<QRectF> &found)
{
    if (!item->isVisible())
        return;
    const QString type = QString::fromLatin1(item->metaObject()->className());
    // A type written in QML has a class name with a generated suffix, so only its start can be
    // compared.
    if (type.startsWith(QLatin1String("SvgIcon")) || item->inherits("QQuickImage")) {
        const QRectF rect = ControlReach::sceneRect(item);
        // The centre decides: an icon that sticks out over the edge still counts, while one
        // centred outside the frame does not.
        if (frame.contains(rect.center()))
            found << rect;
        // Stops at the icon, so an image nested inside it is not reported as a second one.
        return;
    }
    for (const QQuickItem *child : item->childItems())
        collectIcons(child, frame, found);
}

QString textOf(const QQuickItem *box)
{
    return box->property("text").toString();
}

QString focusHolder(const QQuickWindow *window)
{
    QQuickItem *holder = window->activeFocusItem();
    return holder ? ControlReach::describe(holder) : QStringLiteral("nothing");
}

// Tab and Shift+Tab leave a box of several lines, each for a control that gives the keys back the other
// way; Enter adds a line.
void checkLines(QQuickWindow *window, QQuickItem *box, QStringList &found)
{
    // Each check works from the state the one before it left: the text is noted first, Enter is
    // tried and undone, both Tab keys follow, and the final comparison with the noted text covers
    // all of them.
    const QString name = ControlReach::describe(box);
    box->forceActiveFocus(Qt::MouseFocusReason);
    const QString before = textOf(box);
    QTest::keyClick(window, Qt::Key_Return);
    // Counting line breaks makes the check independent of where the cursor stands: "ab" may become
    // "ab\n" or "a\nb", and both go from 0 to 1. Backspace is sent only after a line was added, as
    // it would otherwise delete a character of the old text.
    if (textOf(box).count(u'\n') != before.count(u'\n') + 1)
        found << QStringLiteral("%1: Enter adds no line (%2 -> %3, focus %4)").arg(name, before, textOf(box), focusHolder(window));
    else
        QTest::keyClick(window, Qt::Key_Backspace);
    struct Way {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
        Qt::Key back;
        Qt::KeyboardModifiers backModifiers;
    };
    const Way ways[] = {{Qt::Key_Tab, Qt::NoModifier, "Tab", Qt::Key_Backtab, Qt::ShiftModifier},
                        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", Qt::Key_Tab, Qt::NoModifier}};
    for (const Way &way : ways) {
        // Focus is set anew for each way, because a failed return trip leaves it on another
        // control.
        box->forceActiveFocus(Qt::MouseFocusReason);
        QTest::keyClick(window, way.key, way.modifiers);
        QQuickItem *reached = window->activeFocusItem();
        if (!reached || reached == box) {
            found << QStringLiteral("%1: %2 stays in the box").arg(name, QLatin1String(way.name));
            continue;
        }
        const QString other = ControlReach::describe(reached);
        QTest::keyClick(window, way.back, way.backModifiers);
        if (window->activeFocusItem() != box)
            found << QStringLiteral("%1: %2 goes to %3, and back from there to %4").arg(name, QLatin1String(way.name), other, focusHolder(window));
    }
    // A tab character typed into the box shows up here, as does a line break that Backspace did
    // not remove.
    if (textOf(box) != before)
        found << QStringLiteral("%1: the keys typed into the box (\"%2\")").arg(name, textOf(box));
}

} // namespace

QList<QQuickItem *> TextBoxReach::boxes(QQuickItem *view)
{
    // The class test also admits types derived from these two, such as the TextField and TextArea
    // of Qt Quick Controls.
    QList<QQuickItem *> found;
    for (QQuickItem *control : ControlReach::controls(view)) {
        if ((control->inherits("QQuickTextInput") || control->inherits("QQuickTextEdit")) && !ControlReach::visiblePart(control).isEmpty())
            found << control;
    }
    return found;
}

QRectF TextBoxReach::frameOf(QQuickItem *input)
{
    return ControlReach::sceneRect(frameItem(input));
}

QList<QRectF> TextBoxReach::iconsOf(QQuickItem *input)
{
    QList<QRectF> found;
    // The search starts at the frame's owner, not at the input, so an icon that is a sibling of
    // the input inside a wrapper is found too.
    collectIcons(frameItem(input), frameOf(input), found);
    return found;
}

QStringList TextBoxReach::problems(QQuickItem *view) const
{
    QStringList found;
    QQuickWindow *window = view->window();
    if (!window)
        return {QStringLiteral("the view is in no window")};
    // Holds the keys before each click, so the click itself has to bring them to the box; inside the
    // view, as a modal dialog keeps the keys within itself.
    QQuickItem elsewhere;
    // This sets only the visual parent; the item lives on the stack and leaves the view when the
    // function returns. Having no size, it does not get in the way of the clicks.
    elsewhere.setParentItem(view);
    for (QQuickItem *box : boxes(view)) {
        QQuickItem *frameOwner = frameItem(box);
        if (coveredOnPurpose.contains(box->objectName()) || coveredOnPurpose.contains(frameOwner->objectName()))
            continue;
        const QString name = ControlReach::describe(frameOwner == box ? box : frameOwner);
        const QRectF visible = ControlReach::visiblePart(frameOwner);
        // The frame is the full rectangle, while the visible part above may be smaller; places
        // outside the visible part are skipped further down. A frame from x 40 to x 440 is tried
        // at 46 and 434.
        const QRectF frame = frameOf(box);
        // Near both ends, where the box's inner padding (and often its icon) lies, then on each icon.
        QList<std::pair<QString, QPointF>> places{{QStringLiteral("near its left end"), {frame.left() + 6, frame.center().y()}},
                                                  {QStringLiteral("near its right end"), {frame.right() - 6, frame.center().y()}}};
        for (const QRectF &icon : iconsOf(box))
            places.append({QStringLiteral("on its icon"), icon.center()});
        for (const auto &[where, point] : places) {
            if (!visible.contains(point))
                continue;
            // Needed before every place, since a successful click leaves the focus in the box and
            // the next one would then prove nothing.
            elsewhere.forceActiveFocus();
            if (!elsewhere.hasActiveFocus()) {
                found << QStringLiteral("%1: the keys cannot be taken from it to try a click").arg(name);
                break;
            }
            const QString before = textOf(box);
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
            QTest::keyClick(window, '7');
            // Both conditions are needed: focus alone does not show that the digit was accepted.
            // Comparing lengths, 3 to 4 for instance, leaves open where in the text the click put
            // the cursor.
            if (!box->hasActiveFocus() || textOf(box).size() != before.size() + 1) {
                QQuickItem *target = ControlReach::pressTarget(window->contentItem(), point);
                found << QStringLiteral("%1: a click %2 at (%3, %4) goes to %5 and leaves the keys on %6")
                             .arg(name, where)
                             .arg(point.x())
                             .arg(point.y())
                             .arg(target ? ControlReach::describe(target) : QStringLiteral("nothing"), focusHolder(window));
                continue;
            }
            QTest::keyClick(window, Qt::Key_Backspace);
        }
        if (box->inherits("QQuickTextEdit"))
            checkLines(window, box, found);
    }
    return found;
}

} // namespace tessaro::testing
