// The play link's stream: its sources, subtitles and what to open first.
#include "core/api/mappers/playback_mappers.h"

#include "core/models/catalog/media_url_resolver.h"
#include "core/utils/text_rules.h"
#include "core/utils/web_url.h"

#include <QUrl>

namespace tessaro {

namespace {

using json::Json;

// Also the label for Persian tracks that arrive without one.
const QString kPersian = QStringLiteral("فارسی");
const QString kHardSubtitleSuffix = QStringLiteral(" • زیرنویس چسبیده");
const QString kSoftSubtitleSuffix = QStringLiteral(" • زیرنویس جدا");
const QString kUnnamedQuality = QStringLiteral("کیفیت");

// Only these reach the media engine, which would also open local files and its own special protocols.
// Blanks around an address are refused as well: the engine would take the text for a file name.
bool isWebAddress(const QString &url)
{
    if (url.isEmpty() || url != trimWs(url))
        return false;
    return isWebUrl(QUrl(url));
}

// A list of tracks without empty, unsafe or repeated addresses.
class TrackList {
public:
    // The first track with an address wins; a later one is dropped even if its language or label
    // differs. Addresses are compared as exact text.
    void add(QString lang, QString label, QString url)
    {
        if (!isWebAddress(url))
            return;
        for (const SubtitleTrack &track : m_tracks) {
            if (track.url() == url)
                return;
        }
        m_tracks.append(SubtitleTrack(std::move(lang), std::move(label), std::move(url)));
    }
    // Moves the list out, so call it once, as the last step.
    [[nodiscard]] QList<SubtitleTrack> take() { return std::move(m_tracks); }

private:
    // Kept in the order added; each address has passed isWebAddress and occurs once.
    QList<SubtitleTrack> m_tracks;
};

} // namespace

// The sources come first because the rest hangs on them: one is chosen, and it supplies the
// address, the quality and, if it has any, the subtitles.
PlayerStream PlaybackMappers::fromPlayResponse(const Json &data)
{
    PlayerStream::Fields fields;
    fields.sources = sourcesFromPlayJson(data);
    const std::optional<StreamSource> chosen = PlayerStream::preferredSource(fields.sources);
    // The two sets are not merged: a chosen source with even one subtitle hides those of the reply
    // itself.
    fields.subtitles = chosen && !chosen->subtitles().isEmpty() ? chosen->subtitles() : subtitlesFromSourceMap(data);
    if (chosen) {
        fields.streamUrl = chosen->streamUrl();
        // This is the source's id, such as "720-0" from a list, and not its label, so it can be
        // matched with an entry of sources.
        fields.quality = chosen->id();
    } else {
        // Still checked for its kind; a usable address would have made a source, so none is left to open.
        (void)json::text(data, "stream_url");
        fields.quality = json::textFormOrEmpty(data, "quality");
    }
    // A missing season or episode becomes 0.
    fields.season = json::integer(data, "season").value_or(0);
    fields.episode = json::integer(data, "episode").value_or(0);
    fields.title = json::textOrEmpty(data, "title");
    fields.posterUrl = MediaUrlResolver::resolve(json::textFormOrNone(json::get(data, "poster")));
    return PlayerStream(std::move(fields));
}

// Tries three shapes in turn and stops at the first that yields a source: a list, addresses under
// height keys, then a lone "stream_url".
QList<StreamSource> PlaybackMappers::sourcesFromPlayJson(const Json &data)
{
    // Only the first list key with a value counts, even when its list is empty.
    if (const Json *list = json::firstPresent(data, {"sources", "playonline", "qualities", "links", "result"})) {
        // A list without one usable address does not end the search; the other two shapes still
        // get their turn.
        if (QList<StreamSource> sources = parseSourceList(*list); !sources.isEmpty())
            return sources;
    }
    if (QList<StreamSource> sources = parseQualityObject(data); !sources.isEmpty())
        return sources;
    std::optional<QString> url = json::text(data, "stream_url");
    if (!url || !isWebAddress(*url))
        return {};
    StreamSource::Fields fields;
    // A missing quality counts as "720", which then serves as id and label and is what the height
    // is read from.
    const QString quality = json::firstTextForm(data, {"quality"}, QStringLiteral("720"));
    fields.id = quality;
    fields.streamUrl = std::move(*url);
    fields.label = quality;
    fields.height = json::integerText(quality, true);
    fields.isDefault = true;
    // Reads the one key alone. If that gives nothing, fromPlayResponse goes on to the reply's
    // other subtitle keys.
    fields.subtitles = subtitlesFromJson(json::get(data, "subtitles"));
    return {StreamSource(std::move(fields))};
}

// A value that is no list gives no sources instead of throwing, which lets the caller try the
// other shapes.
QList<StreamSource> PlaybackMappers::parseSourceList(const Json &value)
{
    QList<StreamSource> sources;
    if (!value.is_array())
        return sources;
    qsizetype position = -1;
    for (const Json &element : value) {
        ++position; // skipped elements count too
        if (!element.is_object())
            continue;
        // The first key that is not blank decides. If its address is refused, the element is
        // skipped and the remaining keys are not tried.
        std::optional<QString> url = json::firstNonBlank(element, {"link", "url", "src", "file", "stream_url"});
        if (!url || !isWebAddress(*url))
            continue;
        StreamSource::Fields fields;
        QString quality = json::textFormOrEmpty(element, "quality");
        fields.height = json::integerText(quality, true);
        // Once a height is read, the bare number replaces the text sent, so id and label show the
        // same figure. Text without a height stays as it is.
        if (fields.height)
            quality = QString::number(*fields.height);
        // The position keeps ids apart when two sources share a quality. Height 720 at position 2
        // gives "720-2"; without a quality it is "q-2".
        fields.id = (quality.isEmpty() ? QStringLiteral("q") : quality) + u'-' + QString::number(position);
        const Json *kindValue = json::firstPresent(element, {"subtitle_type", "subtitleType", "type"});
        const QString kind = kindValue ? json::textForm(*kindValue).toLower() : QString();
        // Matched as a part of the lowercased text, so "HardSub" counts as hard. Hard is tested
        // first and wins if both words occur; any other type adds no suffix.
        const QString suffix = kind.contains(u"hard") ? kHardSubtitleSuffix
                               : kind.contains(u"soft") ? kSoftSubtitleSuffix
                                                        : QString();
        fields.label = (quality.isEmpty() ? kUnnamedQuality : quality) + suffix;
        fields.isDefault = json::flag(element, "default");
        // Each element may carry its own subtitles under the same keys as the whole reply, hence
        // the shared reader.
        fields.subtitles = subtitlesFromSourceMap(element);
        fields.streamUrl = std::move(*url);
        sources.append(StreamSource(std::move(fields)));
    }
    return sources;
}

// Reads addresses stored directly on the reply, highest quality first. These sources carry no
// subtitles, so fromPlayResponse takes the reply's own.
QList<StreamSource> PlaybackMappers::parseQualityObject(const Json &data)
{
    QList<StreamSource> sources;
    for (const qint64 height : {1080, 720, 480}) {
        const std::string quality = std::to_string(height);
        const std::string withP = quality + 'p';
        const std::string withQ = 'q' + quality;
        // For 1080 the keys are "1080", "1080p" and "q1080". The first that is not blank is used,
        // giving at most one source for each height.
        std::optional<QString> url = json::firstNonBlank(data, {quality, withP, withQ});
        if (!url || !isWebAddress(*url))
            continue;
        StreamSource::Fields fields;
        fields.id = QString::number(height);
        fields.streamUrl = std::move(*url);
        fields.label = fields.id;
        fields.height = height;
        sources.append(StreamSource(std::move(fields)));
    }
    return sources;
}

// Track order is fixed: the Persian and English keys, then "subtitles", then a single subtitle
// value.
QList<SubtitleTrack> PlaybackMappers::subtitlesFromSourceMap(const Json &object)
{
    QList<SubtitleTrack> tracks;
    // Neither trimmed nor compared with the lists below.
    const QString persian = json::firstText(object, {"fa_sub", "faSub", "fa_vtt"}).value_or(QString());
    const QString english = json::firstText(object, {"en_sub", "enSub", "en_vtt"}).value_or(QString());
    if (isWebAddress(persian))
        tracks.append(SubtitleTrack(QStringLiteral("fa"), kPersian, persian));
    if (isWebAddress(english))
        tracks.append(SubtitleTrack(QStringLiteral("en"), QStringLiteral("English"), english));
    tracks.append(subtitlesFromJson(json::get(object, "subtitles")));
    // Just the first of these keys with a value is read, whatever shape that value has.
    tracks.append(subtitlesFromJson(json::firstPresent(object, {"subtitle_url", "subtitle", "soft_subtitle"})));
    return tracks;
}

// Accepts four shapes: a bare address, one track object, an object of language codes, and a list
// of track objects. Other kinds give no tracks, and every address goes through TrackList, which
// filters and removes repeats.
QList<SubtitleTrack> PlaybackMappers::subtitlesFromJson(const Json *value)
{
    TrackList tracks;
    if (!value)
        return tracks.take();
    if (value->is_string()) {
        tracks.add(QStringLiteral("fa"), kPersian, json::textForm(*value));
    } else if (value->is_object()) {
        // An address key decides the shape: with one the object is a single track, without one its
        // keys are read as language codes.
        if (std::optional<QString> url = json::firstNonBlank(*value, {"url", "src", "file", "link"})) {
            tracks.add(json::firstTextForm(*value, {"lang"}, QStringLiteral("fa")),
                       json::firstTextForm(*value, {"label"}, kPersian), std::move(*url));
        } else {
            // Language codes as keys, addresses as values, in the order sent.
            for (auto entry = value->begin(); entry != value->end(); ++entry) {
                // Values that are not text are passed over, so other data beside the addresses
                // does no harm.
                if (!entry->is_string())
                    continue;
                const QString lang = json::fromUtf8(entry.key());
                // {"en": address} gives a track whose language and label are both "en"; "fa" gets
                // the Persian label.
                tracks.add(lang, lang == u"fa" ? kPersian : lang, json::textForm(*entry));
            }
        }
    } else if (value->is_array()) {
        for (const Json &element : *value) {
            // In a list, bare address texts are skipped, although a lone one is accepted above.
            if (!element.is_object())
                continue;
            std::optional<QString> url = json::firstNonBlank(element, {"url", "src", "file", "link"});
            if (!url)
                continue;
            const QString lang = json::firstTextForm(element, {"lang"}, QStringLiteral("fa"));
            // The language is copied and not moved, because the label argument reads it too and
            // the order in which arguments are evaluated is not fixed.
            tracks.add(lang, json::firstTextForm(element, {"label"}, lang == u"fa" ? kPersian : lang), std::move(*url));
        }
    }
    return tracks.take();
}

} // namespace tessaro
