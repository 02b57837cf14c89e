/*
 * Turns the user's stored subtitle settings into the values a subtitle is drawn with. styleOf
 * passes each setting through its own reader, and each reader replaces unusable input with a
 * default, a limit or an empty list, so one bad setting does not spoil the others. Two further
 * helpers work outside that path: one scales with the picture's size, the other joins two subtitle
 * texts.
 */
#include "features/player/subtitle_style.h"

#include "core/models/playback/user_playset.h"
#include "core/theme/theme_tokens.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tessaro::subtitle {

namespace {

constexpr double kDefaultSize = 18;

// Takes the part after "#". Six digits get "ff" in front and are opaque; eight are read with alpha
// first, so "80000000" is half-transparent black. Other lengths, such as the short "fff", give
// none. The digits must already be in lower case, which readColor sees to.
std::optional<QColor> readHash(const QString &digits)
{
    // Strict digits: a number parser would take "0x…" or a sign as well.
    static const QRegularExpression eightHexDigits(QStringLiteral("^[0-9a-f]{8}$"));
    const QString argb = digits.size() == 6 ? QStringLiteral("ff") + digits : digits;
    if (!eightHexDigits.match(argb).hasMatch())
        return std::nullopt;
    return QColor::fromRgba(static_cast<QRgb>(argb.toUInt(nullptr, 16)));
}

std::optional<QColor> readRgba(const QString &text)
{
    // The last character goes whatever it is, as the settings editor writes ")".
    const QStringList parts = text.mid(5, text.size() - 6).split(QLatin1Char(','));
    // For "rgba(1,2,3,0.5)" the cut leaves "1,2,3,0.5" and so four parts; a colour without opacity
    // is refused.
    if (parts.size() != 4)
        return std::nullopt;
    int bytes[3] = {};
    for (int index = 0; index < 3; ++index) {
        bool ok = false;
        const qlonglong value = parts[index].trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        // Keeps the low eight bits, so values wrap and are not limited: 256 becomes 0, 300 becomes
        // 44 and -1 becomes 255.
        bytes[index] = static_cast<int>(value & 0xFF);
    }
    bool ok = false;
    const double opacity = parts[3].trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(opacity))
        return std::nullopt;
    QColor colour(bytes[0], bytes[1], bytes[2]);
    // Unlike the colour parts, the opacity is limited: 1.7 counts as 1 and -0.2 as 0.
    colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

} // namespace

double fontSize(const QString &text)
{
    bool ok = false;
    const double size = text.trimmed().toDouble(&ok);
    // Text that is no number, infinity, zero and negative sizes all end in the default.
    return ok && std::isfinite(size) && size > 0 ? size : kDefaultSize;
}

std::optional<QColor> readColor(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("none") || t == QLatin1String("transparent"))
        return QColor(Qt::transparent);
    if (t.startsWith(QLatin1Char('#'))) {
        // A malformed hash colour falls through to the end and gives none, leaving the fallback to
        // the caller.
        if (auto colour = readHash(t.mid(1)))
            return colour;
    }
    if (t.startsWith(QLatin1String("rgba(")))
        return readRgba(t);
    return std::nullopt;
}

QColor textColor(const QString &text)
{
    // The fallback is for unreadable text only; "none" is a readable colour and stays transparent
    // here.
    return readColor(text).value_or(QColor(Qt::white));
}

QColor backgroundColor(const QString &text)
{
    return readColor(text).value_or(QColor::fromRgba(0x80000000));
}

QList<SubtitleShadow> shadows(const QString &type)
{
    // Types are compared exactly, case included, and an unknown one means no shadows.
    if (type == QLatin1String("outline"))
        return {{-2, -2, 0}, {2, -2, 0}, {-2, 2, 0}, {2, 2, 0}};
    if (type == QLatin1String("shadow"))
        return {{2, 2, 4}};
    if (type == QLatin1String("raised"))
        return {{1, 2, 0}};
    if (type == QLatin1String("depressed"))
        return {{-1, -2, 0}};
    return {};
}

double bottomMargin(qint64 spacing)
{
    // A spacing of 250 becomes 200 and -5 becomes 0.
    return static_cast<double>(std::clamp<qint64>(spacing, 0, 200));
}

double scale(double width, double height)
{
    // The negated comparison also catches NaN, which "width <= 0" would let through.
    if (!(width > 0) || !(height > 0))
        return 0;
    // The root of the area ratio against 1920 by 1080: 960 by 540 gives 0.5, and larger pictures
    // stay at 1.
    return std::min(1.0, std::sqrt(width * height / (1920.0 * 1080.0)));
}

QString displayText(const QString &primary, const QString &secondary)
{
    QStringList lines;
    // The primary text comes first; a blank one is left out, so it adds no empty line.
    for (const QString &text : {primary.trimmed(), secondary.trimmed()}) {
        if (!text.isEmpty())
            lines << text;
    }
    return lines.join(QLatin1Char('\n'));
}

SubtitleStyle styleOf(const UserPlayset &playset)
{
    SubtitleStyle style;
    style.fontSize = fontSize(playset.sizeSubtitle());
    style.color = textColor(playset.colorSubtitle());
    style.background = backgroundColor(playset.bgSubtitle());
    style.shadows = shadows(playset.typeSubtitle());
    style.fontFamily = QString::fromLatin1(theme::kFontFamily);
    style.marginBottom = bottomMargin(playset.spacingSubtitle());
    return style;
}

} // namespace tessaro::subtitle
