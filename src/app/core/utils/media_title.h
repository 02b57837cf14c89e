#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tessaro {

// Title rules of the cards: Persian detection, the service's "download film/series" prefix, the display title.
class MediaTitle {
public:
    // True when a UTF-16 unit lies in the Arabic block U+0600..U+06FF (Arabic-script digits and comma included).
    static bool hasPersian(QStringView text);

    // The trimmed text without a leading download-film or download-series prefix (Persian, or English in any
    // letter case); the prefix counts only when white space follows it.
    static QString stripDownloadPrefix(const QString &text);

    // The title shown on cards and headers, from the English, Persian and plain titles (absent = empty).
    // A candidate with Latin letters and no Persian ones wins, then any candidate that is not just the Persian
    // title again, then the Persian title itself.
    static QString preferEnglish(const std::optional<QString> &english, const std::optional<QString> &persian,
                                 const std::optional<QString> &plain);
    // preferEnglish's choice when the English title alone makes it (it has Latin letters and no Persian ones),
    // so the other titles need not be read; nothing otherwise.
    static std::optional<QString> englishAlone(const std::optional<QString> &english);
};

} // namespace tessaro
