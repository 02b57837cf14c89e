/*
 * Calls the error-report filter, the seek-text formatter and the option tables directly, without
 * creating an engine. Tables of inputs pair each call with its expected result, and the demuxer
 * options are checked as plain text. The last test drives one EngineStream through listen, cancel
 * and publish, where a listener changes the set of listeners while a value is being handed out.
 */
#include "platform/engine_player.h"
#include "platform/linux/mpv_player_options.h"
#include "platform/linux/mpv_requests.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

using namespace tessaro::platform;

struct ReportCase {
    const char *prefix;
    const char *level;
    const char *text;
    bool reported;
};

TEST(PlayerErrorReports, OnlyErrorsOfThePlayersModulesCount)
{
    // Module and level are matched exactly, so "File" and "fatal" fail. Lines from "ffmpeg" are
    // judged by their text as well: "tcp: Connection refused" counts as an error but not as a
    // warning, and one leading blank is enough to reject it.
    const ReportCase cases[] = {
        {"file", "error", "Cannot open file 'x'", true},
        {"vd", "error", "decoder failed", true},
        {"ad", "error", "audio decoder failed", true},
        {"cplayer", "error", "Failed to open", true},
        {"stream", "error", "Failed to open http://h/x", true},
        {"ffmpeg", "error", "tcp: Connection refused", true},
        {"ffmpeg", "error", "http: HTTP error 403 Forbidden", true},
        {"ffmpeg", "error", "https: HTTP error 404 Not Found", true},
        // A reply the host ended early: the engine reconnects and plays on.
        {"ffmpeg", "error", "https: Stream ends prematurely at 1000, should be 3000", false},
        {"ffmpeg", "error", "http: Stream ends prematurely at 1000, should be 3000", false},
        {"ffmpeg", "error", "http: Failed to reconnect at 1000.", false},
        // The status comes as a warning, before the open fails.
        {"ffmpeg", "warn", "http: HTTP error 404 Not Found", true},
        {"ffmpeg", "warn", "https: HTTP error 503 Service Unavailable", true},
        {"ffmpeg", "warn", "http: Will reconnect at 1024", false},
        {"ffmpeg", "warn", "tls: HTTP error 404", false},
        {"ffmpeg", "warn", "tcp: Connection refused", false},
        {"ffmpeg", "error", "hls: HTTP error 404", false},
        {"ffmpeg", "error", " tcp: leading blank", false},
        {"ffmpeg", "info", "http: HTTP error 404", false},
        {"demux", "error", "broken", false},
        {"file", "warn", "a warning", false},
        {"file", "fatal", "fatal is not error", false},
        {"File", "error", "case matters", false},
    };
    for (const ReportCase &c : cases)
        EXPECT_EQ(isPlayerErrorReport(c.prefix, c.level, QString::fromUtf8(c.text)), c.reported) << c.prefix << " " << c.text;
}

TEST(PlayerSeekText, FourDecimalsWithAFullStopInAnyLocale)
{
    std::setlocale(LC_ALL, "fa_IR.UTF-8");
    // The fourth decimal is rounded, not cut: 5400.123456 becomes 5400.1235.
    const std::pair<double, const char *> cases[] = {{0, "0.0000"}, {12.5, "12.5000"}, {1.0 / 3, "0.3333"}, {2.71828, "2.7183"},
                                                     {5400.123456, "5400.1235"}};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(seekPositionText(seconds), QString::fromLatin1(text)) << seconds;
    // The locale belongs to the whole process, so later tests would inherit the Persian one if it
    // stayed set.
    std::setlocale(LC_ALL, "C");
}

TEST(PlayerOptions, TheDemuxerMayNotOpenLocalFiles)
{
    const QString options = QString::fromLatin1(kPlayerDemuxerOptions);
    // Matching the end of the string pins the complete list: a protocol added to it fails here.
    EXPECT_TRUE(options.endsWith(QStringLiteral("protocol_whitelist=[udp,rtp,tcp,tls,data,http,https,crypto]")));
    EXPECT_FALSE(options.contains(QStringLiteral("file")));
    bool networkTimeout = false;
    for (const auto &[name, value] : playerStartOptions()) {
        // Wrapping the name in QByteArray compares characters; comparing two C strings with ==
        // would compare addresses. If the option is missing, the flag stays false.
        if (QByteArray(name) == "network-timeout")
            networkTimeout = QByteArray(value) == "5";
    }
    EXPECT_TRUE(networkTimeout);
}

TEST(EngineStream, AListenerMayCancelAnotherWhileTheValueIsHandedOut)
{
    EngineStream<int> stream;
    QList<int> seen;
    std::uint64_t second = 0;
    stream.listen([&](int value) {
        seen << value;
        // Captured by reference, because the second listener's id exists only after this one has
        // been registered.
        stream.cancel(second);
    });
    second = stream.listen([&](int value) { seen << -value; });
    const auto third = stream.listen([&](int value) { seen << value * 10; });
    stream.publish(1);
    stream.cancel(third);
    stream.publish(2);
    // publish(1) reaches the first listener (1), which cancels the second before its turn, so -1
    // is missing, and then the third (10). With the third cancelled, publish(2) adds just 2, and
    // cancelling the second again does no harm.
    EXPECT_EQ(seen, (QList<int>{1, 10, 2}));
    EXPECT_EQ(stream.listenerCount(), 1u);
}

} // namespace
