#pragma once

#include "core/models/catalog/detail_extra_meta.h"
#include "core/models/catalog/media_item.h"
#include "core/models/catalog/nullable_value.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>

namespace tessaro {

// The captions of the more-info table. Pages that pick rows by caption compare with these.
namespace more_info_label {
inline constexpr QStringView kEpisode = u"قسمت";
inline constexpr QStringView kSeason = u"فصل";
inline constexpr QStringView kAirDays = u"روزهای پخش";
inline constexpr QStringView kStatus = u"وضعیت";
inline constexpr QStringView kNetwork = u"شبکه";
inline constexpr QStringView kParentalGuide = u"رده سنی";
inline constexpr QStringView kReleaseYear = u"سال انتشار";
inline constexpr QStringView kLanguage = u"زبان";
inline constexpr QStringView kCriticsRate = u"امتیاز منتقدین";
inline constexpr QStringView kRottenTomatoes = u"امتیاز راتن تومیتوز";
inline constexpr QStringView kDubbingAgents = u"اطلاعات دوبله";
inline constexpr QStringView kProducer = u"تهیه\u200Cکننده";
inline constexpr QStringView kComposer = u"آهنگساز";
inline constexpr QStringView kEditor = u"تدوین";
inline constexpr QStringView kAwards = u"جوایز";
} // namespace more_info_label

// One row of a title's more-info table. A clickable row opens the archive filtered by its value, with
// archiveKey as the chip key of SearchFilters::fromArchiveChip.
class DetailInfoRow {
    Q_GADGET
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString value READ value CONSTANT)
    Q_PROPERTY(bool clickable READ clickable CONSTANT)
    Q_PROPERTY(QVariant archiveKey READ archiveKeyValue CONSTANT)

public:
    DetailInfoRow() = default;
    DetailInfoRow(QString label, QString value, bool clickable = false, std::optional<QString> archiveKey = std::nullopt)
        : m_label(std::move(label)), m_value(std::move(value)), m_clickable(clickable), m_archiveKey(std::move(archiveKey))
    {
    }

    [[nodiscard]] const QString &label() const { return m_label; }
    [[nodiscard]] const QString &value() const { return m_value; }
    [[nodiscard]] bool clickable() const { return m_clickable; }
    [[nodiscard]] const std::optional<QString> &archiveKey() const { return m_archiveKey; }

    // The facts of the title in the table's fixed order, without blank rows.
    [[nodiscard]] static QList<DetailInfoRow> buildMoreInfoRows(const MediaItem &item, const DetailExtraMeta &meta);

    friend bool operator==(const DetailInfoRow &, const DetailInfoRow &) = default;

private:
    // Appends a row with the trimmed value, unless the value is absent or blank.
    static void appendRow(QList<DetailInfoRow> &rows, QStringView label, const std::optional<QString> &value,
                          bool clickable = false, const std::optional<QString> &archiveKey = std::nullopt);

    [[nodiscard]] QVariant archiveKeyValue() const { return nullableValue(m_archiveKey); }

    QString m_label;
    QString m_value;
    bool m_clickable = false;
    std::optional<QString> m_archiveKey;
};

} // namespace tessaro
