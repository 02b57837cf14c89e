/*
 * Drives a tabbed dialog of filter options and turns a choice in it into a page for the shell.
 * start() makes one request whose PendingResult serves all tabs; the tab index only picks the part
 * of its value that optionTitles() and open() read. open() and act() emit closeRequested first and
 * queue the page through handOverLater(), whose pushPage signal comes back to forward() and from
 * there reaches the shell.
 */
#include "desktop_categories_menu_state.h"

#include "category_options.h"
#include "faq_result.h"

#include "app/app_services.h"
#include "app/navigation/route_table.h"
#include "app/navigation/shell_host.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"

#include <QTimer>

namespace tessaro {

DesktopCategoriesMenuState::DesktopCategoriesMenuState(QObject *parent)
    : ScreenState(parent)
{
    // The state listens to its own signal, so a page announced to outside listeners also reaches
    // the shell without help from the view.
    connect(this, &DesktopCategoriesMenuState::pushPage, this, &DesktopCategoriesMenuState::forward);
}

void DesktopCategoriesMenuState::selectTab(int tab)
{
    // Valid tabs run from 0 to kTabCount - 1. Choosing the current tab again changes nothing and
    // sends no signals.
    if (tab < 0 || tab >= charts::kTabCount || tab == m_selectedTab)
        return;
    m_selectedTab = tab;
    emit selectedTabChanged();
    // The request does not depend on the tab, but the titles and the Empty state do, so their
    // readers must look again.
    emit optionsChanged();
}

QStringList DesktopCategoriesMenuState::tabs()
{
    return charts::tabLabels();
}

DesktopCategoriesMenuState::OptionsState DesktopCategoriesMenuState::optionsState() const
{
    // Before start() there is no result, which reads as Pending just like a request under way.
    if (!m_options || m_options->status() == PendingResult::Status::Pending)
        return OptionsState::Pending;
    if (m_options->status() == PendingResult::Status::Failed)
        return OptionsState::Failed;
    // The request can be Ready while this tab has nothing to list, so emptiness is judged per tab.
    return optionTitles().isEmpty() ? OptionsState::Empty : OptionsState::Ready;
}

QStringList DesktopCategoriesMenuState::optionTitles() const
{
    QStringList titles;
    if (!m_options || m_options->status() != PendingResult::Status::Ready)
        return titles;
    const auto options = m_options->value().value<SearchFilterOptions>();
    for (const FilterOption &option : charts::tabOptions(m_selectedTab, options))
        titles.append(option.title());
    return titles;
}

QVariantList DesktopCategoriesMenuState::footer()
{
    QVariantList buttons;
    for (const charts::FooterButton &button : charts::footerButtons())
        buttons.append(QVariantMap{{QStringLiteral("label"), button.label}, {QStringLiteral("action"), button.action}});
    return buttons;
}

void DesktopCategoriesMenuState::start()
{
    // A second call keeps the first request, whatever its outcome.
    if (m_options)
        return;
    m_options = PendingResult::follow<SearchFilterOptions>(
        repository()->searchFilterOptions(), [](SearchFilterOptions options) { return QVariant::fromValue(options); },
        this);
    connect(m_options.data(), &PendingResult::settled, this, &DesktopCategoriesMenuState::optionsChanged);
    // A task that is already finished settles inside follow(), before the connection above exists;
    // this signal covers that case too.
    emit optionsChanged();
}

void DesktopCategoriesMenuState::open(int index)
{
    if (!m_options || m_options->status() != PendingResult::Status::Ready)
        return;
    // The same list that optionTitles() is built from, so a row number from the view fits as long
    // as the tab is unchanged.
    const QList<FilterOption> options =
        charts::tabOptions(m_selectedTab, m_options->value().value<SearchFilterOptions>());
    if (index < 0 || index >= options.size())
        return;
    const FilterOption &option = options.at(index);
    handOver(QString::fromLatin1(routes::kArchive),
             {{QStringLiteral("initialFilters"), QVariant::fromValue(charts::optionFilters(m_selectedTab, option))},
              {QStringLiteral("title"), option.title()},
              {QStringLiteral("showBack"), false}});
}

void DesktopCategoriesMenuState::act(const QString &action)
{
    // Every action but "faq" is taken as a chart's kind and passed on as it is.
    if (action != u"faq") {
        handOver(QString::fromLatin1(routes::kTopChart), {{QStringLiteral("kind"), action}});
        return;
    }
    // The repository is taken before the dialog goes; the page only shows the outcome, a new one for
    // every opening.
    ContentRepository *source = repository();
    emit closeRequested();
    // The result begins as a child of this state and is destroyed with it unless adopt() has given
    // it another owner by then.
    PendingResult *faqs = charts::followFaqs(source->faqs(), this);
    handOverLater(QString::fromLatin1(routes::kFaq), {{QStringLiteral("faqs"), QVariant::fromValue<QObject *>(faqs)}});
}

void DesktopCategoriesMenuState::handOver(const QString &route, const QVariantMap &arguments)
{
    emit closeRequested();
    handOverLater(route, arguments);
}

void DesktopCategoriesMenuState::handOverLater(const QString &route, const QVariantMap &arguments)
{
    // The page comes once the click or key that chose it is over: made under the pointer at once, it
    // would take that very click and open what lies under it.
    const QVariantMap page{{QStringLiteral("route"), route}, {QStringLiteral("arguments"), arguments}};
    // The state is the timer's context object, so it must live until the next turn of the event
    // loop; if it is destroyed sooner, no page is pushed.
    QTimer::singleShot(0, this, [this, page] { emit pushPage(page); });
}

void DesktopCategoriesMenuState::forward(const QVariant &page) const
{
    // Without services or a shell the page is dropped silently.
    ShellHost *shell = services() ? services()->shell() : nullptr;
    if (!shell)
        return;
    const QVariantMap map = page.toMap();
    shell->pushContentPage(map.value(QStringLiteral("route")).toString(), map.value(QStringLiteral("arguments")).toMap(), {});
}

double DesktopCategoriesMenuState::dialogWidth(double windowWidth)
{
    return charts::dialogWidth(windowWidth);
}

double DesktopCategoriesMenuState::dialogHeight(double windowHeight)
{
    return charts::dialogHeight(windowHeight);
}

} // namespace tessaro
