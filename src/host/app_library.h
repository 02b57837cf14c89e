#pragma once

#include "platform/app_entry.h"

#include <QString>

namespace tessaro::host {

// The application library, loaded at run time from the program's library folder.
class AppLibrary {
public:
    // Loads libApp.so from folder and finds its entry; false with error() otherwise.
    bool load(const QString &folder);
    [[nodiscard]] TessaroAppEntry entry() const { return m_entry; }
    [[nodiscard]] QString error() const { return m_error; }

private:
    TessaroAppEntry m_entry = nullptr;
    QString m_error;
};

} // namespace tessaro::host
