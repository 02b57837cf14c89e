#pragma once

#include <QMetaType>
#include <QList>
#include <QString>

namespace tessaro {

// One choice of the archive filters or the categories menu.
class FilterOption {
    Q_GADGET
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString link READ link CONSTANT)

public:
    FilterOption() = default;
    FilterOption(QString title, QString link) : m_title(std::move(title)), m_link(std::move(link)) {}

    [[nodiscard]] const QString &title() const { return m_title; }
    // A category link, or the filter value itself (a genre, country or language name).
    [[nodiscard]] const QString &link() const { return m_link; }

    friend bool operator==(const FilterOption &, const FilterOption &) = default;

private:
    QString m_title;
    QString m_link;
};

// The option lists the service offers for the archive filters and the categories menu.
class SearchFilterOptions {
    Q_GADGET
    Q_PROPERTY(QList<FilterOption> categories READ categories CONSTANT)
    Q_PROPERTY(QList<FilterOption> moviesGenres READ moviesGenres CONSTANT)
    Q_PROPERTY(QList<FilterOption> seriesGenres READ seriesGenres CONSTANT)
    Q_PROPERTY(QList<FilterOption> countries READ countries CONSTANT)
    Q_PROPERTY(QList<FilterOption> languages READ languages CONSTANT)

public:
    // Five empty lists: no options could be loaded.
    SearchFilterOptions() = default;
    SearchFilterOptions(QList<FilterOption> categories, QList<FilterOption> moviesGenres,
                        QList<FilterOption> seriesGenres, QList<FilterOption> countries, QList<FilterOption> languages)
        : m_categories(std::move(categories))
        , m_moviesGenres(std::move(moviesGenres))
        , m_seriesGenres(std::move(seriesGenres))
        , m_countries(std::move(countries))
        , m_languages(std::move(languages))
    {
    }

    [[nodiscard]] static SearchFilterOptions empty() { return {}; }

    [[nodiscard]] const QList<FilterOption> &categories() const { return m_categories; }
    [[nodiscard]] const QList<FilterOption> &moviesGenres() const { return m_moviesGenres; }
    [[nodiscard]] const QList<FilterOption> &seriesGenres() const { return m_seriesGenres; }
    [[nodiscard]] const QList<FilterOption> &countries() const { return m_countries; }
    [[nodiscard]] const QList<FilterOption> &languages() const { return m_languages; }

    friend bool operator==(const SearchFilterOptions &, const SearchFilterOptions &) = default;

private:
    QList<FilterOption> m_categories;
    QList<FilterOption> m_moviesGenres;
    QList<FilterOption> m_seriesGenres;
    QList<FilterOption> m_countries;
    QList<FilterOption> m_languages;
};

} // namespace tessaro
