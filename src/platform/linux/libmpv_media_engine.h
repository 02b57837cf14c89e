#pragma once

#include "platform/media_engine.h"

#include <QByteArray>

namespace tessaro::platform {

// Loads libmpv with dlopen: the file named by LIBMPV_LIBRARY_PATH when it is set, else the soname.
class LibmpvMediaEngine final : public MediaEngine {
public:
    static constexpr const char *kDefaultSoname = "libmpv.so.2";
    static constexpr const char *kPathVariable = "LIBMPV_LIBRARY_PATH";

    // The file dlopen is given: LIBMPV_LIBRARY_PATH when it is set, else the soname.
    [[nodiscard]] static QByteArray libraryFile();

    bool load() override;
    [[nodiscard]] QString loadError() const override { return m_error; }
    [[nodiscard]] const MpvApi &api() const override { return m_api; }

private:
    bool m_tried = false;
    bool m_loaded = false;
    void *m_handle = nullptr;
    QString m_error;
    MpvApi m_api;
};

} // namespace tessaro::platform
