/*
 * Gathers libmpv's entry points in one table of function pointers, so callers reach the library
 * through this struct and not through linked symbols. decltype takes each pointer's type from the
 * header's declaration without evaluating it, which leaves no reference for the linker to resolve.
 * The pointers start null and must be filled from the loaded library before a call.
 */
#pragma once

// mpv's public headers give the types only; the functions come from the library loaded at run time.
#include <mpv/client.h>
#include <mpv/render_gl.h>

namespace tessaro::platform {

// The libmpv functions the application calls, resolved from the loaded library.
struct MpvApi {
    decltype(&mpv_client_api_version) clientApiVersion = nullptr;
    decltype(&mpv_error_string) errorString = nullptr;
    // Releases memory that mpv allocated, such as the text from getPropertyString; the C library's
    // free must not be used for it.
    decltype(&mpv_free) free = nullptr;
    decltype(&mpv_create) create = nullptr;
    decltype(&mpv_initialize) initialize = nullptr;
    decltype(&mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&mpv_set_option_string) setOptionString = nullptr;
    decltype(&mpv_set_property) setProperty = nullptr;
    decltype(&mpv_set_property_string) setPropertyString = nullptr;
    decltype(&mpv_set_property_async) setPropertyAsync = nullptr;
    decltype(&mpv_get_property) getProperty = nullptr;
    decltype(&mpv_get_property_string) getPropertyString = nullptr;
    decltype(&mpv_observe_property) observeProperty = nullptr;
    decltype(&mpv_command) command = nullptr;
    decltype(&mpv_command_async) commandAsync = nullptr;
    decltype(&mpv_request_log_messages) requestLogMessages = nullptr;
    // The returned event belongs to mpv and lasts only until the next wait on the same handle.
    decltype(&mpv_wait_event) waitEvent = nullptr;
    decltype(&mpv_set_wakeup_callback) setWakeupCallback = nullptr;
    decltype(&mpv_event_name) eventName = nullptr;
    decltype(&mpv_hook_add) hookAdd = nullptr;
    decltype(&mpv_hook_continue) hookContinue = nullptr;
    decltype(&mpv_free_node_contents) freeNodeContents = nullptr;
    decltype(&mpv_render_context_create) renderContextCreate = nullptr;
    decltype(&mpv_render_context_set_update_callback) renderContextSetUpdateCallback = nullptr;
    decltype(&mpv_render_context_update) renderContextUpdate = nullptr;
    decltype(&mpv_render_context_render) renderContextRender = nullptr;
    decltype(&mpv_render_context_report_swap) renderContextReportSwap = nullptr;
    decltype(&mpv_render_context_free) renderContextFree = nullptr;
};

} // namespace tessaro::platform
