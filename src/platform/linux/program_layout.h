#pragma once

#include <QString>

namespace tessaro::platform {

// Where the program's own files are, found from the executable's real folder, which also holds the
// application library: in a build folder the data lies beside them; in an installed tree the
// executable and the library lie in the prefix's lib/tessaro and the data in its share/tessaro,
// whatever the prefix, so the tree also works moved whole.
class ProgramLayout {
public:
    explicit ProgramLayout(const QString &executableFolder);
    // The layout of this process, from its executable's real path; needs the application object.
    static ProgramLayout ofThisProgram();

    // The folder holding libApp.so.
    [[nodiscard]] QString libraryFolder() const { return m_libraryFolder; }
    // A file shipped with the program, named relative to its data folder ("assets/branding/…").
    [[nodiscard]] QString dataFile(const QString &relativePath) const;

private:
    QString m_libraryFolder;
    QString m_dataFolder;
};

} // namespace tessaro::platform
