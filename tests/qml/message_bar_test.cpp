/*
 * Shows the message bar in a real window and reads pixels from grabbed frames to tell what is on
 * top. The `MessageBars` object holds the message, from the test's own calls or from a sheet in
 * the QML scene, and the `MessageBar` item displays it. The object must be registered with the
 * engine before the scene is created, since the QML looks it up there.
 */
#include "core/tv/engine_services.h"
#include "core/widgets/message_bar/message_bars.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// Declared by hand in the global namespace, where the generated function lives; inside the unnamed
// namespace this would declare a different one.
void qml_register_types_Tessaro();

namespace {

using tessaro::MessageBars;

// Colours as names, so a failure says which one was there.
const QString kBar = QStringLiteral("#2b2f36");
// `QColor::name` yields lower-case `#rrggbb`, so the constants must be written that way to compare
// equal with a grabbed pixel.
const QString kDialog = QStringLiteral("#ff0000");

// A window with the message bar, a full-window modal dialog and sheets that show a message and close.
const char *kWindowContent = R"(
import QtQuick
import QtQuick.Controls
import Tessaro

Item {
    id: rootItem
    property int sheets: 0
    width: 400
    height: 300

    MessageBar {}

    Popup {
        objectName: "dialog"
        modal: true
        width: 400
        height: 300
        background: Rectangle { color: "red" }
    }

    Component {
        id: sheet
        Popup {
            modal: true
            y: 150
            width: 400
            height: 150
            background: Rectangle { color: "blue" }
            Component.onCompleted: sheets++
            Component.onDestruction: sheets--
            onOpened: {
                MessageBars.show("از ادامهٔ تماشا حذف شد.")
                close()
            }
            onClosed: destroy()
        }
    }

    function openSheet() { sheet.createObject(rootItem).open() }
}
)";

class MessageBarTest : public ::testing::Test {
protected:
    // The types are registered once for the suite, before any test's engine reads `import
    // Tessaro`.
    static void SetUpTestSuite() { qml_register_types_Tessaro(); }

    void SetUp() override
    {
        // The window's bars, as the composition root puts them into its engine.
        tessaro::setEngineService(engine, &bars);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(kWindowContent, QUrl(QStringLiteral("qrc:/tests/MessageBarWindow.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        // This puts the scene into the window without handing over ownership: `root` still deletes
        // the item.
        root->setParentItem(window.contentItem());
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        bar = root->findChild<QObject *>(QStringLiteral("messageBar"));
        ASSERT_NE(bar, nullptr);
    }

    // Shown and done fading in.
    bool waitForBar()
    {
        // The opacity counts as well, because a half-faded bar blends with what is behind it and
        // would miss the exact colour.
        return QTest::qWaitFor([&] { return bar->property("opened").toBool() && bar->property("opacity").toReal() == 1.0; });
    }

    [[nodiscard]] QString colourAt(int x, int y) { return window.grabWindow().pixelColor(x, y).name(); }

    // Members are destroyed in reverse order, so the scene goes first, then the window and the
    // engine, and `bars` outlives the engine it is registered with. `bar` merely points into the
    // scene.
    MessageBars bars{tessaro::MessageBarDurations{}};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QObject *bar = nullptr;
};

TEST_F(MessageBarTest, StaysAboveADialogOpenedBeforeOrAfterIt)
{
    QObject *dialog = root->findChild<QObject *>(QStringLiteral("dialog"));
    // Popups normally stack by the order of opening, so the message has to win both when it comes
    // last and when the dialog opens over it.
    for (const bool dialogFirst : {true, false}) {
        SCOPED_TRACE(dialogFirst ? "dialog first" : "message first");
        if (dialogFirst) {
            ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "open"));
        }
        bars.show(QStringLiteral("کپی شد"));
        if (!dialogFirst) {
            ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "open"));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }));
        ASSERT_TRUE(waitForBar());

        // The first point is 4 pixels from the left and bottom edges, where the bar lies; the
        // second is higher up, where the dialog has to show.
        EXPECT_EQ(colourAt(4, 296), kBar);
        EXPECT_EQ(colourAt(200, 100), kDialog);

        ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "close"));
        bars.hideCurrent();
        // Both must be fully gone, or the second pass would not start from a closed state.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool() && !bar->property("visible").toBool(); }));
    }
}

TEST_F(MessageBarTest, OutlivesTheSheetThatShowedIt)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "openSheet"));
    // Creating the sheet has already raised `sheets` to 1, so 0 means that it opened, showed its
    // message, closed and was destroyed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->property("sheets").toInt() == 0; }));

    ASSERT_TRUE(waitForBar());
    EXPECT_EQ(bars.text(), QStringLiteral("از ادامهٔ تماشا حذف شد."));
    EXPECT_EQ(colourAt(4, 296), kBar);

    bars.hideCurrent();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->property("visible").toBool(); }));
    // The same pixel without the bar has another colour, which shows that the earlier match came
    // from the bar.
    EXPECT_NE(colourAt(4, 296), kBar);
}

TEST_F(MessageBarTest, TheProgressSpinnerStandsOutFromTheBar)
{
    bars.showProgress(QStringLiteral("در حال دریافت لینک پخش..."));
    ASSERT_TRUE(waitForBar());
    auto *spinner = root->findChild<QQuickItem *>(QStringLiteral("messageBarSpinner"));
    ASSERT_NE(spinner, nullptr);
    ASSERT_TRUE(spinner->isVisible());
    // The spinner's ring is drawn in a colour far from the bar's on some of its pixels.
    const QImage frame = window.grabWindow();
    const QRect area = spinner->mapRectToScene(QRectF(0, 0, spinner->width(), spinner->height())).toAlignedRect();
    const QColor barColour(kBar);
    // The distance is the sum of the differences in red, green and blue. White is 212 + 208 + 201
    // = 621 away from the bar, while a grey of 100 in each channel is only 156 away and would not
    // pass the limit of 200.
    int farthest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            farthest = std::max(farthest, std::abs(c.red() - barColour.red()) + std::abs(c.green() - barColour.green())
                                              + std::abs(c.blue() - barColour.blue()));
        }
    }
    EXPECT_GT(farthest, 200);
}

} // namespace
