#pragma once

#include <QFuture>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace tessaro {

// The application's one diagnostic output: "diagnostics.log" in the application support folder,
// one line per entry whatever the values hold. URLs reach it only through safeUrl.
class DiagnosticsLog {
public:
    // Where the support folder comes from; the default is QStandardPaths::AppDataLocation. Set it
    // before the first log call: the folder is asked for once, at that call.
    static void setSupportFolderProvider(std::function<QString()> provider);

    // Queues one entry and answers at once; the future ends when the entry was written. Callers need
    // not wait for it, and it never fails.
    static QFuture<void> log(const QString &tag, const QString &message);

    // scheme "://" host "/…/" last non-empty path segment; "(invalid url)" when the text is not a URL
    // or has no host. Port, user information, query and fragment never appear. The segment is decoded,
    // but characters that would break the log line stay percent-encoded.
    [[nodiscard]] static QString safeUrl(const QString &url);

    // A one-line excerpt: line feeds become blanks (carriage returns stay), and a text longer than
    // max UTF-16 units is cut to max units followed by "…".
    [[nodiscard]] static QString clip(const QString &value, qsizetype max = 200);
    // None is "null".
    [[nodiscard]] static QString clip(const std::optional<QString> &value, qsizetype max = 200);
    // A null variant is "null"; numbers in ASCII digits, a whole float with ".0".
    [[nodiscard]] static QString clip(const QVariant &value, qsizetype max = 200);
};

} // namespace tessaro
