/*
 * Finds libmpv at run time and fills a table of function pointers from it. load() does this once:
 * it picks the file, opens it, resolves the functions and keeps the table only when it is
 * complete. On failure loadError() tells which file was tried and whether the environment named
 * it.
 */
#include "platform/linux/libmpv_media_engine.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace tessaro::platform {

namespace {

// Looks one function up and records only the first name not found, so load() can run through its
// whole list and test the text once at the end. The cast takes its type from the target, so the
// pointer types in MpvApi must match the library's signatures.
template <class Function>
bool resolve(void *handle, const char *name, Function &target, QString &missing)
{
    target = reinterpret_cast<Function>(dlsym(handle, name));
    if (!target && missing.isEmpty())
        missing = QString::fromLatin1(name);
    return target != nullptr;
}

} // namespace

QByteArray LibmpvMediaEngine::libraryFile()
{
    // A variable that is unset and one set to an empty text both lead to the default soname.
    const QByteArray fromEnvironment = qgetenv(kPathVariable);
    return fromEnvironment.isEmpty() ? QByteArray(kDefaultSoname) : fromEnvironment;
}

bool LibmpvMediaEngine::load()
{
    // Later calls repeat the first answer, a failure included: changing the variable afterwards
    // has no effect.
    if (m_tried)
        return m_loaded;
    m_tried = true;

    const QByteArray fromEnvironment = qgetenv(kPathVariable);
    const QByteArray library = libraryFile();
    const QString where = fromEnvironment.isEmpty()
        ? QStringLiteral("%1 (the default; set %2 to choose another file)").arg(QString::fromLatin1(kDefaultSoname), QString::fromLatin1(kPathVariable))
        : QStringLiteral("%1 (from %2)").arg(QString::fromLocal8Bit(library), QString::fromLatin1(kPathVariable));

    // The dynamic linker searches its library folders for a bare soname, but takes a name with a
    // slash as a path. RTLD_LOCAL keeps libmpv's symbols out of the lookups of libraries loaded
    // later.
    m_handle = dlopen(library.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        m_error = QStringLiteral("cannot load the media engine library libmpv: %1: %2").arg(where, QString::fromLocal8Bit(dlerror()));
        return false;
    }

    QString missing;
    MpvApi &a = m_api;
    resolve(m_handle, "mpv_client_api_version", a.clientApiVersion, missing);
    resolve(m_handle, "mpv_error_string", a.errorString, missing);
    resolve(m_handle, "mpv_free", a.free, missing);
    resolve(m_handle, "mpv_create", a.create, missing);
    resolve(m_handle, "mpv_initialize", a.initialize, missing);
    resolve(m_handle, "mpv_terminate_destroy", a.terminateDestroy, missing);
    resolve(m_handle, "mpv_set_option_string", a.setOptionString, missing);
    resolve(m_handle, "mpv_set_property", a.setProperty, missing);
    resolve(m_handle, "mpv_set_property_string", a.setPropertyString, missing);
    resolve(m_handle, "mpv_set_property_async", a.setPropertyAsync, missing);
    resolve(m_handle, "mpv_get_property", a.getProperty, missing);
    resolve(m_handle, "mpv_get_property_string", a.getPropertyString, missing);
    resolve(m_handle, "mpv_observe_property", a.observeProperty, missing);
    resolve(m_handle, "mpv_command", a.command, missing);
    resolve(m_handle, "mpv_command_async", a.commandAsync, missing);
    resolve(m_handle, "mpv_request_log_messages", a.requestLogMessages, missing);
    resolve(m_handle, "mpv_wait_event", a.waitEvent, missing);
    resolve(m_handle, "mpv_set_wakeup_callback", a.setWakeupCallback, missing);
    resolve(m_handle, "mpv_event_name", a.eventName, missing);
    resolve(m_handle, "mpv_hook_add", a.hookAdd, missing);
    resolve(m_handle, "mpv_hook_continue", a.hookContinue, missing);
    resolve(m_handle, "mpv_free_node_contents", a.freeNodeContents, missing);
    resolve(m_handle, "mpv_render_context_create", a.renderContextCreate, missing);
    resolve(m_handle, "mpv_render_context_set_update_callback", a.renderContextSetUpdateCallback, missing);
    resolve(m_handle, "mpv_render_context_update", a.renderContextUpdate, missing);
    resolve(m_handle, "mpv_render_context_render", a.renderContextRender, missing);
    resolve(m_handle, "mpv_render_context_report_swap", a.renderContextReportSwap, missing);
    resolve(m_handle, "mpv_render_context_free", a.renderContextFree, missing);
    // If mpv_free and mpv_hook_add were both absent, the message would name mpv_free, the earlier
    // in the list. The table is reset because its pointers lead into the library that dlclose()
    // lets go.
    if (!missing.isEmpty()) {
        m_error = QStringLiteral("cannot use the media engine library libmpv: %1 lacks the function %2").arg(where, missing);
        m_api = MpvApi{};
        dlclose(m_handle);
        m_handle = nullptr;
        return false;
    }
    // The handle stays open for the life of the process.
    m_loaded = true;
    return true;
}

} // namespace tessaro::platform
