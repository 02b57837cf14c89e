/*
 * Checks how ProgramLayout works out the library folder and data paths from the folder of the
 * executable. The fixture builds both kinds of tree in a temporary folder, and each test hands one
 * of them to the constructor and compares the resulting paths.
 */
#include "platform/linux/program_layout.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tessaro::platform::ProgramLayout;

namespace {

// A build folder (bin/ with the data beside the executable) and an installed tree under a prefix other
// than /usr, side by side in one temporary folder.
class ProgramLayoutTest : public ::testing::Test {
protected:
    // The build tree has assets right beside the executable, while the installed one has them
    // under share/ of the same prefix. A failed assertion here keeps the test body from running on
    // half a tree.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(root().mkpath(QStringLiteral("build/bin/assets/branding")));
        ASSERT_TRUE(root().mkpath(QStringLiteral("opt/tessaro/lib/tessaro")));
        ASSERT_TRUE(root().mkpath(QStringLiteral("opt/tessaro/share/tessaro/assets/branding")));
    }
    [[nodiscard]] QDir root() const { return QDir(m_root.path()); }
    [[nodiscard]] QString at(const QString &path) const { return root().filePath(path); }

private:
    QTemporaryDir m_root;
};

TEST_F(ProgramLayoutTest, BuildFolderKeepsEverythingBesideTheExecutable)
{
    const ProgramLayout layout(at(QStringLiteral("build/bin")));
    EXPECT_EQ(layout.libraryFolder(), at(QStringLiteral("build/bin")));
    // clip.mp4 is not created in either tree, so the path is worked out without the file having to
    // exist.
    EXPECT_EQ(layout.dataFile(QStringLiteral("assets/branding/clip.mp4")), at(QStringLiteral("build/bin/assets/branding/clip.mp4")));
}

TEST_F(ProgramLayoutTest, InstalledTreeFindsItsDataUnderItsOwnPrefix)
{
    // The prefix is opt/tessaro in the temporary folder, so a fixed /usr/share would fail here.
    const ProgramLayout layout(at(QStringLiteral("opt/tessaro/lib/tessaro")));
    EXPECT_EQ(layout.libraryFolder(), at(QStringLiteral("opt/tessaro/lib/tessaro")));
    EXPECT_EQ(layout.dataFile(QStringLiteral("assets/branding/clip.mp4")),
              at(QStringLiteral("opt/tessaro/share/tessaro/assets/branding/clip.mp4")));
}

} // namespace
