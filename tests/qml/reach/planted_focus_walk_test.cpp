// The focus walk against a planted column of buttons that nothing scrolls and against the same column
// in a Flickable: Tab walks the first out of sight at every button below its frame, and the second
// keeps each button in its frame.
#include "focus_walk_reach.h"

#include "core/tv/key_focus_in_view.h"
#include "qml/tv_qml_fixture.h"

namespace tessaro::testing {
namespace {

struct ColumnCase {
    const char *name;
    const char *type;
    bool planted;
    friend void PrintTo(const ColumnCase &c, std::ostream *out) { *out << c.name; }
};

class ColumnFocusWalk : public TvQmlFixture, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnFocusWalk, FailsOnlyWhereNothingScrollsToTheFocus)
{
    const QByteArray plantedFolder = QUrl::fromLocalFile(qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/qml/reach/planted")).toEncoded();
    ASSERT_NO_FATAL_FAILURE(load("import \"" + plantedFolder + "\"\nItem {\n    width: 400; height: 300\n    " + GetParam().type
                                 + " {\n        objectName: \"column\"; width: 400; height: 200\n    }\n}\n"));
    // As the root navigator installs it in the program.
    KeyFocusInView::install(window);
    renderFrame();
    QQuickItem *column = item(QStringLiteral("column"));
    ASSERT_NE(column, nullptr);
    item(QStringLiteral("plantedButton0"))->forceActiveFocus();

    const QStringList problems = FocusWalkReach{}.problems(column);
    if (!GetParam().planted) {
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        return;
    }
    // Every button lying below the frame is out of sight when Tab reaches it.
    int below = 0;
    for (int index = 0; index < 12; ++index) {
        const QQuickItem *button = item(QStringLiteral("plantedButton%1").arg(index));
        if (button->mapToItem(column, QPointF(0, button->height())).y() <= column->height())
            continue;
        ++below;
        const QString line = QStringLiteral("after Tab: plantedButton%1 ").arg(index);
        EXPECT_EQ(problems.filter(line).size(), 1) << line.toStdString() << "\n" << problems.join(u'\n').toStdString();
    }
    EXPECT_GE(below, 4);
}

INSTANTIATE_TEST_SUITE_P(Columns, ColumnFocusWalk,
                         ::testing::Values(ColumnCase{"Planted", "UnscrolledColumn", true}, ColumnCase{"Scrolled", "ScrolledColumn", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
