// Every dialog, sheet and menu over a page of tiles: a click on one of its controls reaches that control
// only, and however it closes the keyboard focus comes back to the tile that held it.
#include "overlay_fixture.h"

#include "app/navigation/navigator.h"
#include "app/navigation/route_table.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cstring>
#include <set>

namespace tessaro::testing {
namespace {

// Popups the application makes itself rather than through a dialog route.
const QStringList kOwnPopups{QStringLiteral("ArchiveAdvancedSheet"), QStringLiteral("ArchiveMenu")};
// Popups no check opens: the bases of the dialogs (checked through the dialogs built on them), and the
// message bar, which has no controls.
const QStringList kExempt{QStringLiteral("ShellDialog"), QStringLiteral("QuestionDialog"), QStringLiteral("ChoiceDialog"),
                          QStringLiteral("MessageBar")};

QString describe(QQuickItem *control)
{
    QStringList path;
    for (QQuickItem *item = control; item && path.size() < 3; item = item->parentItem())
        path.prepend(item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName());
    return path.join(u'/');
}

// The type each QML file of the App module is built on, by file name without ".qml".
std::map<QString, QString> rootTypes()
{
    static const QRegularExpression root(QStringLiteral(R"(^([A-Z][\w.]*)\s*\{)"));
    std::map<QString, QString> types;
    QDirIterator files(QStringLiteral(":/qt/qml/Tessaro"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd()) {
            const QRegularExpressionMatch match = root.match(QString::fromUtf8(file.readLine()));
            if (match.hasMatch()) {
                types[QFileInfo(file.fileName()).completeBaseName()] = match.captured(1);
                break;
            }
        }
    }
    return types;
}

class OverlayInputTest : public OverlayTest {
protected:
    void SetUp() override
    {
        OverlayTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadScene());
    }

    // Focuses a tile of the page, opens the popup, clicks the centre of one of its controls, and so on
    // for each control, opening it again after a click closed it. Nothing under the popup may see a
    // click; after a click closed it, the focus is back on the tile (or, when the control opened a page,
    // on a visible item) and the arrows move it.
    // `holder`: where the focus is before the popup opens, if `open` moves it itself.
    void clickEveryControl(const QString &name, const std::function<QObject *()> &open, QQuickItem *holder = nullptr)
    {
        QQuickItem *tile = trapTile(30);
        tile->forceActiveFocus();
        if (!holder)
            holder = tile;
        QPointer<QObject> popup = open();
        ASSERT_NE(popup, nullptr) << name.toStdString();
        const qsizetype count = controlsOf(popup).size();
        EXPECT_GT(count, 0) << name.toStdString();
        for (qsizetype index = 0; index < count; ++index) {
            if (!popup || !popup->property("opened").toBool()) {
                closeAll();
                tile->forceActiveFocus();
                popup = open();
                ASSERT_NE(popup, nullptr) << name.toStdString();
            }
            const QList<QQuickItem *> controls = controlsOf(popup);
            if (index >= controls.size())
                break;
            const std::string what = (name + u' ' + describe(controls.at(index))).toStdString();
            resetTrap();
            clickAt(centreOf(controls.at(index)));
            renderFrame();
            EXPECT_EQ(trapPresses(), 0) << what << ": a handler under the popup saw the click";
            EXPECT_EQ(trapSelections(), 0) << what << ": a tile under the popup was selected";
            if (popup && popup->property("opened").toBool())
                continue;
            if (openPopups().size() > (popup && popup->property("visible").toBool() ? 1 : 0))
                continue; // the control opened another popup, which holds the focus
            ASSERT_TRUE(waitClosed(popup)) << what;
            renderFrame();
            ASSERT_NE(focused(), nullptr) << what << ": nothing holds the focus";
            EXPECT_TRUE(focused()->isVisible()) << what;
            EXPECT_TRUE(focused() == holder || !root->isAncestorOf(focused())) << what << " focused "
                                                                              << describe(focused()).toStdString();
            EXPECT_TRUE(arrowsMoveFocus()) << what << ": the arrows do not move the focus from "
                                           << describe(focused()).toStdString();
        }
        closeAll();
    }

    QQuickItem *openArchive()
    {
        QQuickItem *page = services->root().rootNavigator()->push(QString::fromLatin1(routes::kArchive));
        if (!page || !QTest::qWaitFor([&] { return find(page, QStringLiteral("gridPoster0")) != nullptr; }, 20000))
            return nullptr;
        renderFrame();
        return page;
    }

    // Opens the chip's menu the way a keyboard user does.
    QObject *openMenu(QQuickItem *page, const char *chip)
    {
        find(page, QString::fromLatin1(chip))->forceActiveFocus();
        press(Qt::Key_Return);
        const QList<QObject *> open = openPopups();
        if (open.isEmpty() || !QTest::qWaitFor([&] { return open.last()->property("opened").toBool(); }, 5000))
            return nullptr;
        renderFrame();
        return open.last();
    }
};

TEST_F(OverlayInputTest, EveryDialogRouteAndPopupOfTheApplicationIsChecked)
{
    std::set<QString> checked;
    for (const Route &route : RouteTable::standard().routes()) {
        if (!route.dialog)
            continue;
        EXPECT_TRUE(dialogArguments().count(route.name)) << route.name.toStdString() << " has no arguments to open it with";
        checked.insert(QFileInfo(route.component.path()).completeBaseName());
    }
    for (const QString &own : kOwnPopups + kExempt)
        checked.insert(own);

    // A popup type is Qt's, or a file of the module built on one.
    const std::map<QString, QString> types = rootTypes();
    ASSERT_GT(types.size(), 100u);
    QSet<QString> popupTypes{QStringLiteral("Popup"), QStringLiteral("Dialog"), QStringLiteral("Drawer"), QStringLiteral("Menu")};
    for (qsizetype before = -1; before != popupTypes.size();) {
        before = popupTypes.size();
        for (const auto &[file, type] : types) {
            if (popupTypes.contains(type))
                popupTypes.insert(file);
        }
    }
    for (const auto &[file, type] : types) {
        if (popupTypes.contains(type)) {
            EXPECT_TRUE(checked.count(file)) << file.toStdString() << " is a popup no check opens";
        }
    }
}

TEST_F(OverlayInputTest, ClicksOnEveryDialogStayOnIt)
{
    for (const auto &[route, arguments] : dialogArguments()) {
        SCOPED_TRACE(route.toStdString());
        clickEveryControl(route, [&] { return openDialog(route); });
    }
}

// A dialog opens with the keys on one of its own items, so typing or Enter acts at once: an item whose
// `focus: true` stays in a scope without the focus leaves the keys on the popup itself.
TEST_F(OverlayInputTest, EveryDialogOpensWithTheFocusOnAnItemOfItsCard)
{
    // Where the account dialogs start, by the name of the focused item or of one holding it.
    const std::map<QString, QString> starts{
        {routes::kAccountItemDialog, QStringLiteral("itemTitleField")},
        {routes::kAccountAddTitleDialog, QStringLiteral("addItemIdField")},
        {routes::kAccountTicketDialog, QStringLiteral("accountTicketClose")},
        {routes::kSupportTicketDialog, QStringLiteral("ticketSubjectField")},
        {routes::kAccountListDialog, QStringLiteral("listTitleField")},
        {routes::kAccountConfirmDialog, QStringLiteral("accountConfirmYes")},
    };
    for (const auto &[route, arguments] : dialogArguments()) {
        SCOPED_TRACE(route.toStdString());
        trapTile(30)->forceActiveFocus();
        QPointer<QObject> dialog = openDialog(route);
        ASSERT_NE(dialog, nullptr);
        renderFrame();
        auto *content = dialog->property("contentItem").value<QQuickItem *>();
        QQuickItem *holder = focused();
        ASSERT_NE(holder, nullptr);
        // The placeholder holds only its name: the popup itself keeps the keys for the back action.
        if (route == QLatin1String(routes::kPlaceholderDialog)) {
            closeAll();
            continue;
        }
        EXPECT_TRUE(content && content->isAncestorOf(holder)) << "the focus is on " << describe(holder).toStdString();
        EXPECT_TRUE(holder->isVisible()) << describe(holder).toStdString();
        const auto start = starts.find(route);
        if (start != starts.end()) {
            QQuickItem *named = holder;
            while (named && named->objectName() != start->second)
                named = named->parentItem();
            EXPECT_NE(named, nullptr) << "the focus is on " << describe(holder).toStdString();
        }
        closeAll();
    }
}

TEST_F(OverlayInputTest, EnterAnswersTheAccountQuestionAsSoonAsItOpens)
{
    trapTile(30)->forceActiveFocus();
    QPointer<QObject> dialog = openDialog(QString::fromLatin1(routes::kAccountConfirmDialog));
    ASSERT_NE(dialog, nullptr);
    press(Qt::Key_Return);
    EXPECT_TRUE(waitClosed(dialog));
    EXPECT_EQ(trapSelections(), 0) << "Enter reached the page under the dialog";
    closeAll();
}

TEST_F(OverlayInputTest, ClicksOnTheArchiveSheetAndMenusStayOnThem)
{
    QQuickItem *page = openArchive();
    ASSERT_NE(page, nullptr);
    clickEveryControl(QStringLiteral("advanced sheet"), [&]() -> QObject * {
        EXPECT_TRUE(QMetaObject::invokeMethod(page, "showAdvanced"));
        const QList<QObject *> open = openPopups();
        if (open.isEmpty() || !QTest::qWaitFor([&] { return open.last()->property("opened").toBool(); }, 5000))
            return nullptr;
        renderFrame();
        return open.last();
    });
    for (const char *chip : {"sortChip", "imdbChip"})
        clickEveryControl(QString::fromLatin1(chip), [&] { return openMenu(page, chip); }, find(page, QString::fromLatin1(chip)));
}

TEST_F(OverlayInputTest, BackAndTheOutsideClickGiveTheFocusBack)
{
    for (const auto &[route, arguments] : dialogArguments()) {
        SCOPED_TRACE(route.toStdString());
        for (const bool outside : {false, true}) {
            QQuickItem *tile = trapTile(30);
            tile->forceActiveFocus();
            QPointer<QObject> dialog = openDialog(route);
            ASSERT_NE(dialog, nullptr);
            const char *property = outside ? "barrierDismissible" : "backDismissible";
            if (!dialog->property(property).toBool()) {
                closeAll();
                continue;
            }
            if (outside)
                clickAt(QPoint(4, 4));
            else
                press(Qt::Key_Escape);
            ASSERT_TRUE(waitClosed(dialog)) << (outside ? "outside click" : "back");
            renderFrame();
            EXPECT_EQ(focused(), tile) << (outside ? "outside click: " : "back: ")
                                       << (focused() ? describe(focused()).toStdString() : "nothing");
            EXPECT_TRUE(arrowsMoveFocus());
            closeAll();
        }
    }
}

TEST_F(OverlayInputTest, TheArchiveSheetAndMenusGiveTheFocusBackOnEscapeAndOutside)
{
    QQuickItem *page = openArchive();
    ASSERT_NE(page, nullptr);
    for (const char *chip : {"sortChip", "imdbChip", "advancedChip"}) {
        for (const bool outside : {false, true}) {
            SCOPED_TRACE(std::string(chip) + (outside ? " outside" : " escape"));
            QPointer<QObject> popup = openMenu(page, chip);
            ASSERT_NE(popup, nullptr);
            QQuickItem *holder = find(page, QString::fromLatin1(chip));
            // The sheet covers the bottom of the window, a menu only its chip's corner.
            const bool sheet = std::strcmp(chip, "advancedChip") == 0;
            if (outside) {
                clickAt(sheet ? QPoint(4, 4) : QPoint(4, window.height() - 4));
            } else {
                press(Qt::Key_Escape);
            }
            ASSERT_TRUE(waitClosed(popup));
            renderFrame();
            ASSERT_NE(focused(), nullptr);
            // A menu lets the outside click through: the item clicked takes the focus.
            if (outside && !sheet)
                EXPECT_TRUE(focused()->isVisible() && focused()->contains(focused()->mapFromScene(QPointF(4, window.height() - 4))))
                    << describe(focused()).toStdString();
            else
                EXPECT_EQ(focused(), holder) << describe(focused()).toStdString();
        }
    }
}

} // namespace
} // namespace tessaro::testing
