#pragma once

#include "core/models/catalog/nullable_value.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tessaro {

// The filters of the catalogue's advanced search, from which its one query text is built.
class SearchFilters {
    Q_GADGET
    Q_PROPERTY(QString advorderby READ advorderby CONSTANT)
    Q_PROPERTY(QVariant advimdbrate READ advimdbrateValue CONSTANT)
    Q_PROPERTY(QVariant advtype READ advtypeValue CONSTANT)
    Q_PROPERTY(QVariant baseLink READ baseLinkValue CONSTANT)
    Q_PROPERTY(QVariant advgenre READ advgenreValue CONSTANT)
    Q_PROPERTY(QVariant advcountry READ advcountryValue CONSTANT)
    Q_PROPERTY(QVariant advlanguage READ advlanguageValue CONSTANT)
    Q_PROPERTY(QVariant advcast READ advcastValue CONSTANT)
    Q_PROPERTY(QVariant advdirector READ advdirectorValue CONSTANT)
    Q_PROPERTY(QVariant advwriter READ advwriterValue CONSTANT)
    Q_PROPERTY(QVariant minRelease READ minReleaseValue CONSTANT)
    Q_PROPERTY(QVariant maxRelease READ maxReleaseValue CONSTANT)
    Q_PROPERTY(QVariant minImdb READ minImdbValue CONSTANT)
    Q_PROPERTY(QVariant maxImdb READ maxImdbValue CONSTANT)
    Q_PROPERTY(bool dubbed READ dubbed CONSTANT)
    Q_PROPERTY(bool only4k READ only4k CONSTANT)

public:
    // The default sort order.
    [[nodiscard]] static QString newest() { return QStringLiteral("new"); }

    struct Fields {
        QString advorderby = newest();      // sort order; an empty one counts as newest()
        std::optional<QString> advimdbrate;
        std::optional<QString> advtype;     // "movies" or "series"
        std::optional<QString> baseLink;    // the category link the query starts from
        std::optional<QString> advgenre;
        std::optional<QString> advcountry;
        std::optional<QString> advlanguage;
        std::optional<QString> advcast;
        std::optional<QString> advdirector;
        std::optional<QString> advwriter;
        std::optional<qint64> minRelease;
        std::optional<qint64> maxRelease;
        std::optional<double> minImdb;
        std::optional<double> maxImdb;
        bool dubbed = false;
        bool only4k = false;

        friend bool operator==(const Fields &, const Fields &) = default;
    };

    // The default set: newest first, nothing else.
    SearchFilters() = default;
    explicit SearchFilters(Fields fields);

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] const QString &advorderby() const { return m_fields.advorderby; }
    [[nodiscard]] const std::optional<QString> &advimdbrate() const { return m_fields.advimdbrate; }
    [[nodiscard]] const std::optional<QString> &advtype() const { return m_fields.advtype; }
    [[nodiscard]] const std::optional<QString> &baseLink() const { return m_fields.baseLink; }
    [[nodiscard]] const std::optional<QString> &advgenre() const { return m_fields.advgenre; }
    [[nodiscard]] const std::optional<QString> &advcountry() const { return m_fields.advcountry; }
    [[nodiscard]] const std::optional<QString> &advlanguage() const { return m_fields.advlanguage; }
    [[nodiscard]] const std::optional<QString> &advcast() const { return m_fields.advcast; }
    [[nodiscard]] const std::optional<QString> &advdirector() const { return m_fields.advdirector; }
    [[nodiscard]] const std::optional<QString> &advwriter() const { return m_fields.advwriter; }
    [[nodiscard]] std::optional<qint64> minRelease() const { return m_fields.minRelease; }
    [[nodiscard]] std::optional<qint64> maxRelease() const { return m_fields.maxRelease; }
    [[nodiscard]] std::optional<double> minImdb() const { return m_fields.minImdb; }
    [[nodiscard]] std::optional<double> maxImdb() const { return m_fields.maxImdb; }
    [[nodiscard]] bool dubbed() const { return m_fields.dubbed; }
    [[nodiscard]] bool only4k() const { return m_fields.only4k; }

    // The advanced search's query text, beginning with "?": the base link's own parameters first, then
    // advancedsearch=on, the keyword as s (when not empty), the order and every filter that is set, all
    // form-encoded. Throws UriFormatError when the base link is no valid URI reference.
    [[nodiscard]] QString buildAdvancedSearchPath(const QString &keyword = QString()) const;

    // The filters of a title page's chip or clickable row (release, language, director, actor, cast_list,
    // writer, genre, country); the default set for any other key or a value it cannot use.
    [[nodiscard]] static SearchFilters fromArchiveChip(const QString &key, const QString &value);

    // These filters started from a category link: the link's own filter parameters replace the fields
    // they name and the link becomes the base link. A link that does not parse changes nothing.
    [[nodiscard]] SearchFilters mergeFromCategoryLink(const QString &link) const;

    friend bool operator==(const SearchFilters &, const SearchFilters &) = default;

private:
    [[nodiscard]] QVariant advimdbrateValue() const { return nullableValue(m_fields.advimdbrate); }
    [[nodiscard]] QVariant advtypeValue() const { return nullableValue(m_fields.advtype); }
    [[nodiscard]] QVariant baseLinkValue() const { return nullableValue(m_fields.baseLink); }
    [[nodiscard]] QVariant advgenreValue() const { return nullableValue(m_fields.advgenre); }
    [[nodiscard]] QVariant advcountryValue() const { return nullableValue(m_fields.advcountry); }
    [[nodiscard]] QVariant advlanguageValue() const { return nullableValue(m_fields.advlanguage); }
    [[nodiscard]] QVariant advcastValue() const { return nullableValue(m_fields.advcast); }
    [[nodiscard]] QVariant advdirectorValue() const { return nullableValue(m_fields.advdirector); }
    [[nodiscard]] QVariant advwriterValue() const { return nullableValue(m_fields.advwriter); }
    [[nodiscard]] QVariant minReleaseValue() const { return nullableValue(m_fields.minRelease); }
    [[nodiscard]] QVariant maxReleaseValue() const { return nullableValue(m_fields.maxRelease); }
    [[nodiscard]] QVariant minImdbValue() const { return nullableValue(m_fields.minImdb); }
    [[nodiscard]] QVariant maxImdbValue() const { return nullableValue(m_fields.maxImdb); }

    Fields m_fields;
};

} // namespace tessaro
