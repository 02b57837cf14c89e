/*
 * Builds a scene for dialog tests and the tools to act on it: a grid of tiles fills the window
 * beneath the navigator's stack and counts the input that gets through to it. loadScene() has to
 * come first, since it creates the owner and the services' scene that openDialog() relies on.
 * openDialog() takes its arguments from the shared table and returns once the dialog is open. The
 * popup helpers then read the window's overlay layer, so they also find popups that the navigator
 * did not open.
 */
#include "overlay_fixture.h"

#include "app/navigation/navigator.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTest>

namespace tessaro::testing {

namespace {

// Edge of a tile in pixels. A 1280 x 800 window takes 20 columns and, since 12.5 is rounded up, 13
// rows, so the lower edge is covered as well.
constexpr int kTile = 64;

// An item can take a click itself or through a tap handler. Handlers are no visual items and show
// up only among the QObject children, and they are matched by class name.
bool acceptsPointer(QQuickItem *item)
{
    if (item->acceptedMouseButtons() != Qt::NoButton)
        return true;
    const QObjectList children = item->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject *child) { return child->inherits("QQuickTapHandler"); });
}

void collectControls(QQuickItem *item, const QRectF &window, QList<QQuickItem *> &controls)
{
    // Hiding or disabling an item does the same to everything in it, so the whole branch is
    // skipped here.
    if (!item->isVisible() || !item->isEnabled())
        return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // Failing this test drops only the item itself. Its children are still visited, because a
    // zero-sized or plain container may hold real controls.
    if (item->width() > 0 && item->height() > 0 && window.contains(centre) && acceptsPointer(item))
        controls.append(item);
    for (QQuickItem *child : item->childItems())
        collectControls(child, window, controls);
}

} // namespace

void OverlayTest::loadScene(QSize size)
{
    // A new owner for each scene: the states made for dialogs of an earlier scene are deleted with
    // the old one.
    owner = std::make_unique<QObject>();
    // The tile size is spliced into the QML text so that both sides use one number. A press adds 1
    // and a tap adds 1000 to the same counter: a full tap reads 1001, a press without a tap 1, and
    // 0 means that neither arrived.
    ASSERT_NO_FATAL_FAILURE(load(navigatorScene({.root = "rootNavigator"}, kBackOnEscape + QByteArray(R"(
    property int selections: 0
    property int presses: 0
    Grid {
        objectName: "trap"
        anchors.fill: parent
        columns: Math.ceil(width / )" + QByteArray::number(kTile) + R"()
        TvFocusTraversal.route: true
        TapHandler {
            onPressedChanged: if (pressed) scene.presses++
            onTapped: scene.presses += 1000
        }
        Repeater {
            model: Math.ceil(scene.width / )" + QByteArray::number(kTile) + R"() * Math.ceil(scene.height / )" + QByteArray::number(kTile) + R"()
            TvFocusable {
                required property int index
                objectName: "trapTile" + index
                width: )" + QByteArray::number(kTile) + R"(
                height: )" + QByteArray::number(kTile) + R"(
                selectHandler: function() { scene.selections++ }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 2
                    color: parent.active ? Theme.gold : Theme.cardFill
                }
            }
        }
    })"))));
    window.resize(size);
    // Renders after the resize, so the items are laid out before a test reads their positions.
    renderFrame();
}

int OverlayTest::trapSelections() const
{
    return root->property("selections").toInt();
}

int OverlayTest::trapPresses() const
{
    return root->property("presses").toInt();
}

void OverlayTest::resetTrap()
{
    root->setProperty("selections", 0);
    root->setProperty("presses", 0);
}

// Tiles are numbered row by row. With 20 columns, index 21 is the second tile of the second row,
// at x 64, y 64.
QQuickItem *OverlayTest::trapTile(int index) const
{
    return find(root.get(), QStringLiteral("trapTile%1").arg(index));
}

// Null means one of three things: the table has no entry for the route, the navigator refused it,
// or the dialog was not open within five seconds.
QObject *OverlayTest::openDialog(const QString &route)
{
    const auto arguments = dialogArguments().find(route);
    if (arguments == dialogArguments().end())
        return nullptr;
    // The arguments are built at this moment, so opening a route twice gives it new state objects
    // each time.
    QObject *dialog = services->root().rootNavigator()->showDialog(route, arguments->second(*owner, *services));
    if (!dialog || !QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 5000))
        return nullptr;
    renderFrame();
    return dialog;
}

// The content item sits inside the popup's own item, which also holds the background and padding.
// Null if the popup has no content.
QQuickItem *OverlayTest::popupItem(QObject *popup)
{
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    return content ? content->parentItem() : nullptr;
}

QList<QObject *> OverlayTest::openPopups() const
{
    QList<QObject *> popups;
    for (QQuickItem *layer : window.contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem *child : layer->childItems()) {
            // On the overlay lies the popup's item, and the popup is its QObject parent. Other
            // children of the layer have no such parent and are passed over. The base class name
            // matches dialogs, menus and sheets alike.
            QObject *popup = child->parent();
            if (popup && popup->inherits("QQuickPopup") && popup->property("visible").toBool())
                popups.append(popup);
        }
    }
    return popups;
}

bool OverlayTest::waitClosed(const QPointer<QObject> &popup)
{
    // A QPointer becomes null when its object is destroyed, so a dialog that deletes itself counts
    // as closed and its property is not read. False after five seconds.
    return QTest::qWaitFor([&] { return !popup || !popup->property("visible").toBool(); }, 5000);
}

void OverlayTest::closeAll()
{
    // Each round lists the popups anew, so one that appeared while others were closing is caught
    // by the next. The limit of eight keeps the loop from running forever.
    for (int round = 0; round < 8; ++round) {
        const QList<QObject *> open = openPopups();
        if (open.isEmpty())
            return;
        for (QObject *popup : open) {
            // The message bar is not told to close, only waited for along with the rest.
            if (popup->objectName() != QLatin1String("messageBar")) {
                EXPECT_TRUE(QMetaObject::invokeMethod(popup, "close")) << popup->objectName().toStdString();
            }
        }
        for (QObject *popup : open)
            waitClosed(popup);
        // If the bar is the only popup left, the scene counts as closed.
        if (openPopups().size() == 1 && openPopups().first()->objectName() == QLatin1String("messageBar"))
            return;
    }
}

QList<QQuickItem *> OverlayTest::controlsOf(QObject *popup) const
{
    QList<QQuickItem *> controls;
    QQuickItem *top = popupItem(popup);
    if (!top)
        return controls;
    // Scene coordinates start at the window's corner, so a control scrolled or placed out of sight
    // is left out by its centre.
    collectControls(top, QRectF(QPointF(0, 0), window.size()), controls);
    // The popup's own item takes the clicks on its blank parts: not a control.
    controls.removeAll(top);
    return controls;
}

void OverlayTest::clickAt(QPoint point)
{
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, point);
}

bool OverlayTest::arrowsMoveFocus()
{
    for (const Qt::Key arrow : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up}) {
        // Taken anew for each arrow, and the search stops at the first that works, so the focus
        // stays where that arrow put it. Focus that vanishes or lands on a hidden item does not
        // count as a move.
        QQuickItem *before = focused();
        press(arrow);
        if (focused() && focused() != before && focused()->isVisible())
            return true;
    }
    return false;
}

} // namespace tessaro::testing
