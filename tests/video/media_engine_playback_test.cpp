/*
 * Plays a real clip through the bare libmpv functions that LibmpvMediaEngine loads, with the
 * process set to a Persian locale. The test prepares the locale, loads the library, sets options
 * and initialises a handle; play then loads the file and collects length, position and errors from
 * the event queue until it has enough or time runs out.
 */
#include "platform/linux/libmpv_media_engine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <clocale>

using tessaro::platform::LibmpvMediaEngine;

namespace {

// With the variable unset this yields "/clip.mp4", and the test's existence check reports the
// path.
QString clipPath()
{
    return qEnvironmentVariable("TESSARO_TEST_MEDIA") + QStringLiteral("/clip.mp4");
}

// Drains the engine's events until the clip reports its length and has played past one second.
struct Playback {
    double duration = 0;
    double position = 0;
    bool ended = false;
    QString error;
};

Playback play(const tessaro::platform::MpvApi &mpv, mpv_handle *handle, int timeoutMs)
{
    Playback result;
    // The numbers 1 and 2 come back as reply_userdata and tell the two properties apart in the
    // loop.
    mpv.observeProperty(handle, 1, "duration", MPV_FORMAT_DOUBLE);
    mpv.observeProperty(handle, 2, "time-pos", MPV_FORMAT_DOUBLE);
    const QByteArray file = clipPath().toUtf8();
    // The engine reads arguments up to the null pointer; the byte array must outlive the call.
    const char *command[] = {"loadfile", file.constData(), nullptr};
    if (mpv.command(handle, command) < 0) {
        result.error = QStringLiteral("loadfile refused");
        return result;
    }
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && !(result.duration > 0 && result.position >= 1.0) && !result.ended) {
        // Waits at most 0.1 seconds, so the deadline is checked even when no events come.
        mpv_event *event = mpv.waitEvent(handle, 0.1);
        if (event->event_id == MPV_EVENT_PROPERTY_CHANGE) {
            auto *property = static_cast<mpv_event_property *>(event->data);
            // A property without a value yet is reported with another format and has no number to
            // read.
            if (property->format != MPV_FORMAT_DOUBLE)
                continue;
            const double value = *static_cast<double *>(property->data);
            (event->reply_userdata == 1 ? result.duration : result.position) = value;
        } else if (event->event_id == MPV_EVENT_END_FILE) {
            auto *end = static_cast<mpv_event_end_file *>(event->data);
            result.ended = true;
            if (end->reason == MPV_END_FILE_REASON_ERROR)
                result.error = QString::fromUtf8(mpv.errorString(end->error));
        }
    }
    return result;
}

TEST(MediaEnginePlayback, PlaysARealClipUnderThePersianLocale)
{
    ASSERT_TRUE(QFileInfo::exists(clipPath())) << clipPath().toStdString();
    // The application runs with the user's Persian locale; the engine needs a C decimal point.
    ASSERT_NE(std::setlocale(LC_ALL, "fa_IR.UTF-8"), nullptr) << "fa_IR.UTF-8 missing (LOCPATH)";
    // Must follow the call above, which sets the numeric category too, and precede create.
    std::setlocale(LC_NUMERIC, "C");

    LibmpvMediaEngine engine;
    ASSERT_TRUE(engine.load()) << engine.loadError().toStdString();
    const auto &mpv = engine.api();
    mpv_handle *handle = mpv.create();
    ASSERT_NE(handle, nullptr);
    // Null outputs need neither a display nor a sound device; they are chosen before
    // initialisation.
    mpv.setOptionString(handle, "vo", "null");
    mpv.setOptionString(handle, "ao", "null");
    ASSERT_EQ(mpv.initialize(handle), 0);

    const Playback playback = play(mpv, handle, 20000);
    // The results are copies, so the engine can go before they are checked.
    mpv.terminateDestroy(handle);
    EXPECT_TRUE(playback.error.isEmpty()) << playback.error.toStdString();
    EXPECT_NEAR(playback.duration, 5.0, 0.1);
    EXPECT_GE(playback.position, 1.0);
    std::setlocale(LC_ALL, "C");
}

} // namespace
