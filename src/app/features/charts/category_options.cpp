/*
 * Maps the tabs of the categories dialog to their labels, their options and the archive filters a
 * picked option leads to, and supplies the footer buttons and the dialog's size. The tab index
 * ties these together: the order in tabLabels and the case numbers in tabOptions and optionFilters
 * must change as one.
 */
#include "category_options.h"

#include "charts_texts.h"

#include "core/models/catalog/reference_categories.h"

#include <algorithm>

namespace tessaro::charts {

const QStringList &tabLabels()
{
    static const QStringList labels = {kCategoryTab, kMovieArchiveTab, kSeriesArchiveTab, kCountriesTab,
                                       kLanguagesTab};
    return labels;
}

QList<FilterOption> tabOptions(int tab, const SearchFilterOptions &options)
{
    switch (tab) {
    case 0: return referenceArchiveCategories(options.categories());
    case 1: return options.moviesGenres();
    case 2: return options.seriesGenres();
    case 3: return options.countries();
    case 4: return options.languages();
    default: return {};
    }
}

SearchFilters optionFilters(int tab, const FilterOption &option)
{
    SearchFilters::Fields fields;
    // The order for every tab unless a case replaces it; an unknown tab yields this order and no
    // other filter.
    fields.advorderby = SearchFilters::newest();
    switch (tab) {
    case 0:
        // This entry is recognised by its title, not its link: it changes the order and leaves
        // baseLink unset.
        if (option.title() == kSuggestions) {
            fields.advorderby = QStringLiteral("tessaroRate");
            break;
        }
        fields.baseLink = option.link();
        break;
    case 1:
        fields.advtype = QStringLiteral("movies");
        fields.advgenre = option.link();
        break;
    case 2:
        fields.advtype = QStringLiteral("series");
        fields.advgenre = option.link();
        break;
    case 3: fields.advcountry = option.link(); break;
    case 4: fields.advlanguage = option.link(); break;
    default: break;
    }
    return SearchFilters(std::move(fields));
}

const QList<FooterButton> &footerButtons()
{
    static const QList<FooterButton> buttons = {{kFaqTitle, QStringLiteral("faq")},
                                                {kSeriesTitle, QStringLiteral("series")},
                                                {kMoviesTitle, QStringLiteral("movies")},
                                                {kBoxOfficeTitle, QStringLiteral("boxoffice")}};
    return buttons;
}

double dialogWidth(double windowWidth)
{
    // A window 800 wide gives 720; from 940 up the width stays at 860.
    return std::clamp(windowWidth - 80, 600.0, 860.0);
}

double dialogHeight(double windowHeight)
{
    // A window 500 high gives 370; from 512 up the height stays at 382.
    return std::clamp(windowHeight - 130, 300.0, 382.0);
}

} // namespace tessaro::charts
