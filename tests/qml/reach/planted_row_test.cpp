// The reach check against a people row whose pills take no pointer (planted as the title page once had
// it) and against the title page's own row: it fails on the first, for every pill, and passes the second,
// whose pills pick their names under a real click.
#include "control_reach.h"
#include "face_click_reach.h"

#include "qml/tv_qml_fixture.h"

namespace tessaro::testing {
namespace {

struct RowCase {
    const char *name;
    // The row's type.
    const char *type;
    bool planted;
    friend void PrintTo(const RowCase &c, std::ostream *out) { *out << c.name; }
};

class PeopleRowReach : public TvQmlFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PeopleRowReach, EveryPillHoversAndTakesAClickOnlyWhenSomethingTakesThePointer)
{
    const QByteArray plantedFolder = QUrl::fromLocalFile(qEnvironmentVariable("TESSARO_SOURCE_DIR") + QStringLiteral("/tests/qml/reach/planted")).toEncoded();
    ASSERT_NO_FATAL_FAILURE(load("import \"" + plantedFolder + "\"\nItem {\n    width: 600; height: 60\n    " + GetParam().type
                                 + " {\n        objectName: \"row\"; y: 14; width: 600; label: \"Cast\"\n"
                                   "        names: [\"Dariush Kaveh\", \"Lena Ortiz\", \"Omid Rahimi\"]\n    }\n}\n"));
    renderFrame();
    QQuickItem *row = item(QStringLiteral("row"));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(FaceClickReach::faces(row).size(), 3);

    const QStringList pressed = ControlReach{}.problems(row);
    const QStringList clicked = FaceClickReach{}.problems(row);
    if (GetParam().planted) {
        // One line for each pill from either check.
        for (const QStringList &lines : {pressed, clicked}) {
            ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
            for (int at = 0; at < 3; ++at)
                EXPECT_TRUE(lines.at(at).contains(FaceClickReach::faces(row).at(at)->property("text").toString())) << lines.at(at).toStdString();
        }
        return;
    }
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(u'\n').toStdString();
    EXPECT_TRUE(clicked.isEmpty()) << clicked.join(u'\n').toStdString();
    // Unheld, a click picks the pill's name.
    QSignalSpy picked(row, SIGNAL(picked(int)));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centreOf(FaceClickReach::faces(row).at(1)));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.first().first().toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, PeopleRowReach,
                         ::testing::Values(RowCase{"Planted", "UnreachedPeopleRow", true}, RowCase{"TitlePage", "DetailPeopleRow", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
