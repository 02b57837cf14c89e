#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {
class MediaDetail;
}

namespace tessaro::title_info {
Q_NAMESPACE
QML_NAMED_ELEMENT(TitleInfo)

// A fact of a title that the title page shows as a row. Its caption, its value and the places that
// show it stand once, in the table of title_info_rows.cpp.
enum class Kind {
    Director,
    Writer,
    Episode,
    Season,
    AirDays,
    Status,
    Network,
    ParentalGuide,
    Producer,
    Composer,
    Editor,
    Awards,
    Country,
    ReleaseYear,
    Genre,
    Language,
    ImdbRating,
    VoteCount,
    Stars,
    CriticsRate,
    RottenTomatoes,
    DubbingAgents,
    Release,
};
Q_ENUM_NS(Kind)

// The lists of rows: the wide page's more-information table and the TV layout's list under its header.
enum class Place { WideTable, TvList };

// One row as a place lays it out.
class Row {
    Q_GADGET
    Q_PROPERTY(tessaro::title_info::Kind kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(bool linked READ linked CONSTANT)

public:
    Kind kind = Kind::Director;
    QString caption;
    QString value;

    // The caption as a line that leads with it shows it, ending in a colon.
    [[nodiscard]] QString label() const;
    // Whether the value opens the archive filtered by it.
    [[nodiscard]] bool linked() const;

    friend bool operator==(const Row &, const Row &) = default;
};

// The rows the place shows for the title, in its order; a fact that is absent or blank has none.
[[nodiscard]] QList<Row> rowsOf(const MediaDetail &detail, Place place);
// The fact's text as its row shows it; empty when absent or blank.
[[nodiscard]] QString valueOf(const MediaDetail &detail, Kind kind);
[[nodiscard]] QString captionOf(Kind kind);
[[nodiscard]] QString labelOf(Kind kind);
// The chip key of SearchFilters::fromArchiveChip for a fact that filters the archive; none for the others.
[[nodiscard]] std::optional<QString> archiveChipOf(Kind kind);

} // namespace tessaro::title_info
