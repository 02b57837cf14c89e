#include "core/debug/failure_trace.h"

#include "core/api/http_types.h"
#include "core/api/json/json_read.h"
#include "core/api/message_error.h"
#include "core/debug/diagnostics_log.h"
#include "core/models/catalog/uri_reference.h"
#include "core/models/playback/playback_exception.h"
#include "core/services/downloads/download_files.h"
#include "core/services/downloads/download_http.h"
#include "core/services/downloads/download_manager_service.h"
#include "core/services/installer_file.h"
#include "platform/database.h"
#include "platform/secure_store.h"
#include "platform/video_controller.h"
#include "support/heard_programming_errors.h"
#include "support/log_folder.h"


#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

RequestDescription requestTo(const QString &path)
{
    RequestDescription request;
    request.method = u"GET"_s;
    request.path = path;
    request.query = json::Json{{"token", "QUERY-SECRET"}};
    return request;
}

HttpResponse responseWith(int status)
{
    HttpResponse response;
    response.status = status;
    response.body = json::Json{{"message", "BODY-SECRET"}};
    return response;
}

struct ReasonCase {
    const char *name;
    std::function<void()> raise;
    std::optional<QString> expected;
};

void expectReasons(const std::vector<ReasonCase> &cases)
{
    for (const ReasonCase &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.raise();
            ADD_FAILURE() << "nothing raised";
        } catch (const std::exception &caught) {
            EXPECT_EQ(failureReason(caught), c.expected);
        }
    }
}

TEST(FailureReason, NamesEachFailureKindWithASafeReason)
{
    const QString longText = QString(250, u'x');
    expectReasons({
        {"http failure with a reply: kind, status and the address in its safe form",
         [] {
             throw HttpFailure(HttpFailureKind::badResponse, responseWith(503), u"Server replied: Unavailable"_s,
                               requestTo(u"https://user:app-pass@api.example/site/v1/route/play?nonce=N1"_s));
         },
         u"http badResponse 503 https://api.example/\u2026/play"_s},
        {"http failure without a reply on a path of the API",
         [] {
             throw HttpFailure(HttpFailureKind::receiveTimeout, std::nullopt, u"timed out"_s,
                               requestTo(u"/site/v1/route/single"_s));
         },
         u"http receiveTimeout /site/v1/route/single"_s},
        {"mapping type error: the key and the kind, not the value found",
         [] { throw json::JsonTypeError("genres", "list", json::Json("VALUE-SECRET")); },
         u"json genres is not list"_s},
        {"message for the user, on one line",
         [] { throw MessageError(u"\u0631\u0645\u0632 \u06a9\u0648\u062a\u0627\u0647\nline two"_s); },
         u"message: \u0631\u0645\u0632 \u06a9\u0648\u062a\u0627\u0647 line two"_s},
        {"a long message is clipped",
         [longText] { throw ArgumentMessageError(longText); },
         u"message: "_s + QString(200, u'x') + u"\u2026"_s},
        {"playback failure: code, status and message with its address masked",
         [] {
             throw PlaybackException(u"no_stream"_s, u"see https://cdn.test/v/a.m3u8?sig=SIG-SECRET now"_s, 403);
         },
         u"playback no_stream 403: see https://cdn.test/\u2026/a.m3u8 now"_s},
        {"playback failure of the client's own check",
         [] { throw PlaybackException(PlaybackException::timeout(), u"late"_s); },
         u"playback timeout: late"_s},
        {"secure store with its code",
         [] { throw platform::SecureStoreError("collection is locked", 5); },
         u"secure store 5: collection is locked"_s},
        {"video error with an address inside",
         [] { throw platform::VideoError("cannot open https://media.test/home/clip.mp4?k=1"); },
         u"video: cannot open https://media.test/\u2026/clip.mp4"_s},
        {"database", [] { throw platform::DatabaseError("disk I/O error"); }, u"database: disk I/O error"_s},
        {"uri format", [] { throw UriFormatError("bad escape"); }, u"uri: bad escape"_s},
        {"installer file", [] { throw InstallerFileError("Writing the installer failed"); },
         u"installer file: Writing the installer failed"_s},
        {"download file", [] { throw DownloadFileError(u"no space left"_s, 28); },
         u"download file: no space left"_s},
        {"download status", [] { throw DownloadStatusFailure(u"\u0641\u0627\u06cc\u0644 \u067e\u06cc\u062f\u0627 \u0646\u0634\u062f"_s); },
         u"download status: \u0641\u0627\u06cc\u0644 \u067e\u06cc\u062f\u0627 \u0646\u0634\u062f"_s},
        {"download client",
         [] { throw DownloadHttpError(DownloadFailureKind::receiveTimeout, u"idle"_s); },
         u"download "_s + downloadFailureKindName(DownloadFailureKind::receiveTimeout) + u": idle"_s},
        {"a logic error is none of them", [] { throw std::logic_error("no repository"); }, std::nullopt},
        {"nor is a range check", [] { throw std::out_of_range("index"); }, std::nullopt},
        {"nor is an empty optional read", [] { (void)std::optional<int>().value(); }, std::nullopt},
        {"another run-time failure is the world's", [] { throw std::runtime_error("no bundle"); },
         u"error: no bundle"_s},
    });
}

[[maybe_unused]] ::testing::Environment *const kLogFolder = ::testing::AddGlobalTestEnvironment(new testing::LogFolder);

TEST(FailureTrace, ExpectedFailureWritesOneLineWithItsPlaceAndNoSecret)
{
    testing::HeardProgrammingErrors heard;
    try {
        throw HttpFailure(HttpFailureKind::badResponse, responseWith(401), u"https://api.example/x?nonce=N2"_s,
                          requestTo(u"https://api.example/lumora/v1/user/tickets?token=QUERY-SECRET"_s));
    } catch (const std::exception &caught) {
        traceFailure(u"support", u"load tickets", caught);
    }
    const QString text = testing::writtenLog();
    EXPECT_TRUE(text.contains(u" [support] load tickets failed: http badResponse 401 https://api.example/\u2026/tickets\n"_s))
        << text.toStdString();
    for (const QString &secret : {u"SECRET"_s, u"nonce"_s, u"N2"_s})
        EXPECT_FALSE(text.contains(secret)) << secret.toStdString();
    EXPECT_TRUE(heard.errors.isEmpty());
}

TEST(FailureTrace, ProgrammingErrorIsWrittenHeardAndRethrown)
{
    testing::HeardProgrammingErrors heard;
    bool rethrown = false;
    try {
        try {
            throw std::logic_error("no repository above the account tab");
        } catch (const std::exception &caught) {
            traceFailure(u"account", u"load account", caught);
        }
    } catch (const std::logic_error &) {
        rethrown = true;
    }
    EXPECT_TRUE(rethrown);
    ASSERT_EQ(heard.errors.size(), 1);
    EXPECT_TRUE(heard.errors.front().startsWith(u"account: load account | programming error "_s));
    EXPECT_TRUE(heard.errors.front().endsWith(u": no repository above the account tab"_s));
    EXPECT_TRUE(testing::writtenLog().contains(u" [account] load account failed: programming error "_s));
}

TEST(FailureTrace, BoundaryWritesEveryFailureAndLetsNothingEscape)
{
    testing::HeardProgrammingErrors heard;
    const std::vector<std::function<void()>> raises = {
        [] { throw MessageError(u"refused"_s); },
        [] { throw std::logic_error("broken"); },
        [] { throw 7; },
    };
    for (const std::function<void()> &raise : raises) {
        try {
            raise();
        } catch (...) {
            EXPECT_NO_THROW(traceBoundaryFailure(u"account", u"login"));
        }
    }
    const QString text = testing::writtenLog();
    EXPECT_TRUE(text.contains(u" [account] login failed: message: refused\n"_s));
    EXPECT_EQ(heard.errors.size(), 2);
    EXPECT_EQ(text.count(u" [account] login failed: programming error"_s), 2);
}

} // namespace
} // namespace tessaro
