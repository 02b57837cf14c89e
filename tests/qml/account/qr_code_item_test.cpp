/*
 * Tests the QR encoder alone and the QrCodeItem that paints its matrix. The encoder cases call
 * QrMatrix::encode and need no scene. The painting cases load a small QML scene on black, draw a
 * frame and read the grabbed window, by single pixels or through an external decoder. The frame
 * must be drawn after the content is set, or the grab shows the state before it.
 */
#include "qml/tv_qml_fixture.h"

#include "core/widgets/qr_code/qr_matrix.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tessaro::testing {
namespace {

struct VersionCase {
    const char *name;
    int bytes;
    // 0: no version holds the data.
    int version;
};

class QrVersion : public ::testing::TestWithParam<VersionCase> {};

// Lower-case letters go in byte mode: at level L version 1 holds 17 of them, version 2 holds 32 and
// version 40 holds 2953.
TEST_P(QrVersion, IsTheSmallestThatHoldsTheDataAtLevelL)
{
    const QString data(GetParam().bytes, u'q');
    const QrMatrix matrix = QrMatrix::encode(data);
    EXPECT_EQ(matrix.version(), GetParam().version);
    // A side grows by 4 modules per version: 17 + 4 = 21 for version 1 and 17 + 160 = 177 for
    // version 40. Without a version the matrix is empty, so its width is 0 and not 17.
    EXPECT_EQ(matrix.width(), GetParam().version ? 17 + 4 * GetParam().version : 0);
}

// The lengths sit on the limits: 17 fits version 1 and 18 does not, 33 is one too many for version
// 2, and 2954 is one too many for version 40.
INSTANTIATE_TEST_SUITE_P(Sizes, QrVersion,
                         ::testing::Values(VersionCase{"Empty", 0, 0}, VersionCase{"Seventeen", 17, 1},
                                           VersionCase{"Eighteen", 18, 2}, VersionCase{"ThirtyThree", 33, 3},
                                           VersionCase{"Largest", 2953, 40}, VersionCase{"TooLarge", 2954, 0}),
                         [](const ::testing::TestParamInfo<VersionCase> &info) { return std::string(info.param.name); });

class QrCodeView : public TvQmlFixture {
protected:
    // The code drawn in a mirrored scene, as zbarimg reads it; empty when it reads nothing.
    QString decoded(const QString &data, int side)
    {
        const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        // A marker lets the test skip itself: GTEST_SKIP returns without a value, so it cannot
        // stand in a function that returns a QString.
        if (zbar.isEmpty())
            return QStringLiteral("(no zbarimg)");
        EXPECT_NO_FATAL_FAILURE(load(R"(
Rectangle {
    width: 400
    height: 400
    color: "black"
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    QrCodeItem { objectName: "qr"; x: 20; y: 20; width: 360; height: 360 }
}
)"));
        QQuickItem *qr = item(QStringLiteral("qr"));
        qr->setSize(QSizeF(side, side));
        qr->setProperty("content", data);
        renderFrame();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("qr.png"));
        EXPECT_TRUE(window.grabWindow().save(file));
        QProcess process;
        // With --raw the output lacks the symbology prefix, and -q drops the statistics, so what
        // remains is the data and a line end, which trimmed() removes.
        process.start(zbar, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
        EXPECT_TRUE(process.waitForFinished(10000));
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
};

TEST_F(QrCodeView, DrawsTheExactDataUnmirrored)
{
    const QString url = QStringLiteral("https://example.com/approve?code=QR-7K2D&t=Ab_9");
    const QString read = decoded(url, 360);
    if (read == QLatin1String("(no zbarimg)"))
        GTEST_SKIP() << "zbarimg is not installed";
    EXPECT_EQ(read, url);
}

TEST_F(QrCodeView, DrawsWholePixelsPerModuleOnAWhiteMargin)
{
    ASSERT_NO_FATAL_FAILURE(load(R"(
Rectangle {
    width: 400
    height: 400
    color: "black"
    QrCodeItem { objectName: "qr"; width: 101; height: 101; content: "qqqqqqqqqqqqqqqqq" }
}
)"));
    renderFrame();
    const QImage image = window.grabWindow();
    // Version 1: 21 modules and 8 of margin, 3 pixels each in 101, centred: from pixel 7 to 94.
    EXPECT_EQ(image.pixelColor(7, 7), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::black)) << "nothing outside the code";
    // The finder pattern's corner module, 4 modules in.
    EXPECT_EQ(image.pixelColor(7 + 12, 7 + 12), QColor(Qt::black));
    // Pixel 18 is the last one of the margin, whose 4 modules of 3 pixels run from 7 to 18. A
    // blurred or shifted module edge would show here.
    EXPECT_EQ(image.pixelColor(7 + 11, 7 + 11), QColor(Qt::white));
}

TEST_F(QrCodeView, DataNoVersionHoldsDrawsNothing)
{
    ASSERT_NO_FATAL_FAILURE(load(R"(
Rectangle {
    width: 200
    height: 200
    color: "black"
    QrCodeItem { objectName: "qr"; anchors.fill: parent }
}
)"));
    QQuickItem *qr = item(QStringLiteral("qr"));
    qr->setProperty("content", QString(3000, u'q'));
    renderFrame();
    EXPECT_EQ(qr->property("version").toInt(), 0);
    EXPECT_EQ(window.grabWindow().pixelColor(100, 100), QColor(Qt::black));
}

} // namespace
} // namespace tessaro::testing
