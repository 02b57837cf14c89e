#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace tessaro {

class UserPlayset;

// One shadow under the subtitle glyphs, in logical pixels.
struct SubtitleShadow {
    double dx = 0;
    double dy = 0;
    double blur = 0;
    friend bool operator==(const SubtitleShadow &, const SubtitleShadow &) = default;
};

// How the video view draws the engine's subtitle text, from the user's playback settings.
struct SubtitleStyle {
    double fontSize = 18;
    QColor color;
    QColor background;
    QList<SubtitleShadow> shadows;
    QString fontFamily;
    double marginLeft = 40;
    double marginRight = 40;
    double marginTop = 0;
    double marginBottom = 0;
};

namespace subtitle {

// Every shadow is black at alpha 0xF0.
inline constexpr QRgb kShadowColour = 0xF0000000;

// The size text read as a C-locale decimal; 18 unless it is a finite number above 0.
[[nodiscard]] double fontSize(const QString &text);
// A colour text: "none"/"transparent", "#rrggbb", "#aarrggbb" or "rgba(r, g, b, opacity)"; nothing
// when it cannot be read.
[[nodiscard]] std::optional<QColor> readColor(const QString &text);
// The text colour; opaque white when it cannot be read.
[[nodiscard]] QColor textColor(const QString &text);
// The background behind each line; half-transparent black when it cannot be read, so white text
// never stands on a white box.
[[nodiscard]] QColor backgroundColor(const QString &text);
// The shadows of a subtitle type, compared exactly.
[[nodiscard]] QList<SubtitleShadow> shadows(const QString &type);
// The spacing clamped to 0..200.
[[nodiscard]] double bottomMargin(qint64 spacing);
// sqrt(width × height ÷ (1920 × 1080)), at most 1; 0 for an empty view.
[[nodiscard]] double scale(double width, double height);
// Both texts trimmed, the empty ones dropped, joined with a line break.
[[nodiscard]] QString displayText(const QString &primary, const QString &secondary);
// The whole style of a playset.
[[nodiscard]] SubtitleStyle styleOf(const UserPlayset &playset);

} // namespace subtitle

} // namespace tessaro
