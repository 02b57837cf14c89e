/*
 * Opens the application's shared library and looks up its entry function, leaving either the entry
 * or an error text behind.
 */
#include "host/app_library.h"

#include <dlfcn.h>

namespace tessaro::host {

bool AppLibrary::load(const QString &folder)
{
    const QByteArray path = (folder + QStringLiteral("/libApp.so")).toLocal8Bit();
    // Never closed: the application's code runs until the process ends.
    void *handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW makes an unresolved function fail here, with a text, and not at its first call.
    if (!handle) {
        m_error = QString::fromLocal8Bit(dlerror());
        return false;
    }
    m_entry = reinterpret_cast<TessaroAppEntry>(dlsym(handle, TESSARO_APP_ENTRY_NAME));
    if (!m_entry) {
        m_error = QStringLiteral("%1 has no entry %2").arg(QString::fromLocal8Bit(path), QStringLiteral(TESSARO_APP_ENTRY_NAME));
        return false;
    }
    return true;
}

} // namespace tessaro::host
