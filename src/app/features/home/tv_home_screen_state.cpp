/*
 * Loads the home page into the list's entries and turns the choice of a row or card into
 * navigation. A reload settles the error, the page and the loading flag before its last
 * stateChanged, so the three states derived from them agree when read. A page that can be shown
 * also starts the wait after which rows beyond the screen may be made. Titles open on the
 * navigator, while archives and the menu go through the shell; without their target these calls do
 * nothing.
 */
#include "tv_home_screen_state.h"

#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "app/navigation/route_table.h"
#include "app/navigation/shell_host.h"
#include "core/debug/failure_trace.h"
#include "app/navigation/title_route.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"
#include "core/widgets/network_image/shown_pictures.h"
#include "home_texts.h"

namespace tessaro {

TvHomeScreenState::TvHomeScreenState(QObject *parent)
    : ScreenState(parent)
{
}

void TvHomeScreenState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

void TvHomeScreenState::allowRowsAheadAfterFrame()
{
    if (m_rowsAhead)
        return;
    // Several reloads can each leave such a wait pending, and the state may be gone when one ends.
    // The second look at the flag keeps the signal to one.
    const auto allow = [self = QPointer(this)] {
        if (!self || self->m_rowsAhead)
            return;
        self->m_rowsAhead = true;
        emit self->rowsAheadChanged();
    };
    // The pictures on the screen come first: rows made meanwhile would take the UI thread from them.
    if (m_view)
        afterShownPictures(m_view, allow, kRowsAheadPatienceMs);
    else
        allow();
}

void TvHomeScreenState::load()
{
    reload(); // runs on by itself; the state's signals report its end
}

QCoro::Task<void> TvHomeScreenState::reload()
{
    m_error.reset();

    // The coroutine may resume after the state was destroyed, so the outcome stays in locals until
    // this pointer has been checked.
    QPointer<TvHomeScreenState> self(this);
    std::optional<HomePageData> page;
    bool broke = false;
    try {
        QCoro::Task<std::optional<HomePageData>> request = repository()->homePage();
        // A page the repository holds answers at once: no skeleton to make and take down again.
        if (!request.isReady()) {
            m_loading = true;
            emit stateChanged();
        }
        page = co_await std::move(request);
    } catch (const std::exception &caught) {
        traceFailure(u"home", u"load", caught);
        broke = true;
    }
    if (!self)
        co_return;
    if (broke) {
        // The page of an earlier load stays, but is not shown while the error is set.
        m_error = home::kLoadFailed;
    } else {
        // An empty answer without an exception clears the page but leaves the entries as they
        // were; the state is then failed with an empty message.
        m_data = std::move(page);
        if (m_data)
            m_entries.show(*m_data);
    }
    m_loading = false;
    emit stateChanged();
    // A failed load does not start the wait; a later retry that succeeds still can.
    if (showing())
        allowRowsAheadAfterFrame();
}

std::optional<SearchFilters> TvHomeScreenState::archiveFilters(int entry) const
{
    const std::optional<ContentSection> section = m_entries.sectionAt(entry);
    if (!section || !section->archiveLink())
        return std::nullopt;
    return SearchFilters().mergeFromCategoryLink(*section->archiveLink());
}

// A row without an archive link gives QML null, where an invalid QVariant would arrive as
// undefined.
QVariant TvHomeScreenState::archiveFiltersAt(int entry) const
{
    const std::optional<SearchFilters> filters = archiveFilters(entry);
    return filters ? QVariant::fromValue(*filters) : QVariant::fromValue(nullptr);
}

QString TvHomeScreenState::archiveTitleAt(int entry) const
{
    const std::optional<ContentSection> section = m_entries.sectionAt(entry);
    return section ? section->title() : QString();
}

void TvHomeScreenState::openItem(const QVariant &item)
{
    if (Navigator *navigator = this->navigator())
        navigator->push(QString::fromLatin1(routes::kTitle), {{QStringLiteral("titleId"), titleIdOf(item)}});
}

void TvHomeScreenState::openArchive(int entry)
{
    ShellHost *shell = services() ? services()->shell() : nullptr;
    if (!shell)
        return;
    // A row without an archive link still opens the page, with an invalid QVariant for its
    // filters.
    const std::optional<SearchFilters> filters = archiveFilters(entry);
    shell->pushContentPage(QString::fromLatin1(routes::kArchive),
                           {{QStringLiteral("initialFilters"), filters ? QVariant::fromValue(*filters) : QVariant()},
                            {QStringLiteral("title"), archiveTitleAt(entry)},
                            {QStringLiteral("showBack"), false}},
                           QVariant());
}

void TvHomeScreenState::openMenu()
{
    if (ShellHost *shell = services() ? services()->shell() : nullptr)
        shell->openMenuFromContent();
}

} // namespace tessaro
