/*
 * Loads the data of one account route and turns it into what the page shows. start() acts once and
 * leads to loadTask(), which fills either the row model or the profile, lists or playset member;
 * form() and shown() are computed from the route and that state. Route and embedded must be set
 * before start(), as their setters only signal. The coroutines can outlast the page, so they check
 * a QPointer after a wait before touching members, and loads also check a generation number.
 * Ticket rows and new items open their dialogs through askDialog().
 */
#include "desktop_account_data_screen_state.h"

#include "account_data_routes.h"
#include "account_item_dialog_state.h"
#include "account_texts.h"
#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"
#include "core/repositories/lumora_repository.h"

#include <QPointer>

#include <utility>

namespace tessaro {

namespace {

using namespace account_data;

QString paymentSubtitle(const PaymentTransaction &payment)
{
    return QString::number(payment.amount()) + kToman + payment.date() + kDot + payment.statusLabel();
}

QString requestSubtitle(const ContentRequestItem &request)
{
    // The service's label is preferred; the raw status stands in when the label is empty.
    QString subtitle = request.statusLabel().isEmpty() ? request.status() : request.statusLabel();
    if (!request.note().isEmpty())
        subtitle += kDot + request.note();
    return subtitle;
}

} // namespace

DesktopAccountDataScreenState::DesktopAccountDataScreenState(QObject *parent)
    : ScreenState(parent)
    , m_rowList(new AccountRowModel(this))
{
}

DesktopAccountDataScreenState::~DesktopAccountDataScreenState() = default;

// Loads nothing by itself. Both signals are needed: form and canAddNew are bound to routeChanged,
// while shown, which depends on form(), is bound to changed.
void DesktopAccountDataScreenState::setRoute(const QString &route)
{
    if (m_route == route)
        return;
    m_route = route;
    emit routeChanged();
    emit changed();
}

void DesktopAccountDataScreenState::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit routeChanged();
}

void DesktopAccountDataScreenState::setEmbedded(bool embedded)
{
    if (m_embedded == embedded)
        return;
    m_embedded = embedded;
    emit routeChanged();
    emit changed();
}

// The support route has its own form only when embedded; as a page of its own it falls through to
// the generic rows, which load() fills with tickets.
DesktopAccountDataScreenState::Form DesktopAccountDataScreenState::form() const
{
    if (m_route == QLatin1String(account_routes::kSupport) && m_embedded)
        return Form::SupportForm;
    if (m_route == QLatin1String(account_routes::kLists))
        return Form::ListsForm;
    if (m_route == QLatin1String(account_routes::kPlayset))
        return Form::PlaysetForm;
    if (m_route == QLatin1String(account_routes::kEdit))
        return Form::EditForm;
    return Form::GenericForm;
}

// The order of the checks decides: a running load hides an earlier result, and a failure hides
// data kept from before it. With no load running and no error, the lists form with an empty
// m_lists gives Empty.
DesktopAccountDataScreenState::Shown DesktopAccountDataScreenState::shown() const
{
    if (m_loading)
        return Shown::Loading;
    if (!m_error.isEmpty())
        return Shown::Failed;
    switch (form()) {
    case Form::EditForm:
        return Shown::Profile;
    case Form::ListsForm:
        return m_lists.isEmpty() ? Shown::Empty : Shown::Lists;
    case Form::PlaysetForm:
        return Shown::Settings;
    case Form::SupportForm:
    case Form::GenericForm:
        break;
    }
    return rows().isEmpty() ? Shown::Empty : Shown::Rows;
}

bool DesktopAccountDataScreenState::canAddNew() const
{
    return m_route == QLatin1String(account_routes::kRequests) || m_route == QLatin1String(account_routes::kSupport);
}

QVariantList DesktopAccountDataScreenState::rowsValue() const
{
    QVariantList values;
    // The action flag is true for rows that carry a ticket, the same ones activateRow() responds
    // to.
    for (const AccountRow &row : rows())
        values.append(QVariantMap{{QStringLiteral("title"), row.title},
                                {QStringLiteral("subtitle"), row.subtitle},
                                {QStringLiteral("action"), row.ticket.has_value()}});
    return values;
}

QVariant DesktopAccountDataScreenState::profileValue() const
{
    // Without a profile this is an invalid QVariant, which QML sees as undefined.
    return m_profile ? QVariant::fromValue(*m_profile) : QVariant();
}

void DesktopAccountDataScreenState::start()
{
    if (m_started)
        return;
    // Set before the support check, so a later start() does nothing even if the route or embedded
    // has changed; load() is the way to read again.
    m_started = true;
    if (form() == Form::SupportForm)
        return;
    load();
}

void DesktopAccountDataScreenState::load()
{
    loadTask(); // runs on by itself
}

QCoro::Task<void> DesktopAccountDataScreenState::loadTask()
{
    // The page may be destroyed during a wait. The guards test self first, because reading
    // m_loadGeneration through a dead page would be undefined.
    QPointer<DesktopAccountDataScreenState> self(this);
    // If load 1 is still waiting when load 2 starts, m_loadGeneration becomes 2; load 1 then finds
    // 1 != 2 and leaves the state to load 2.
    const quint64 generation = ++m_loadGeneration;
    m_loading = true;
    m_error.clear();
    emit changed();

    const QString route = m_route;
    // Collected locally, so the row branches need no guard of their own: they touch no member
    // after their wait. A route that matches no branch leaves this empty and still ends the load
    // normally.
    QList<AccountRow> rows;
    try {
        ContentRepository *source = repository();
        if (route == QLatin1String(account_routes::kTransactions)) {
            QCoro::Task<QList<PaymentTransaction>> reading = source->transactions();
            const QList<PaymentTransaction> payments = co_await std::move(reading);
            for (const PaymentTransaction &payment : payments)
                rows.append({payment.orderLabel(), paymentSubtitle(payment), std::nullopt});
        } else if (route == QLatin1String(account_routes::kRequests)) {
            QCoro::Task<QList<ContentRequestItem>> reading = source->contentRequests();
            const QList<ContentRequestItem> requests = co_await std::move(reading);
            for (const ContentRequestItem &request : requests)
                rows.append({request.title(), requestSubtitle(request), std::nullopt});
        } else if (route == QLatin1String(account_routes::kComments)) {
            QCoro::Task<QList<MyCommentEntry>> reading = source->myComments();
            const QList<MyCommentEntry> comments = co_await std::move(reading);
            for (const MyCommentEntry &comment : comments)
                rows.append({comment.postTitle(), comment.content() + u'\n' + comment.date(), std::nullopt});
        } else if (route == QLatin1String(account_routes::kSupport)) {
            QCoro::Task<QList<SupportTicket>> reading = source->supportTickets();
            const QList<SupportTicket> tickets = co_await std::move(reading);
            // Only these rows keep their source item, which makes them clickable.
            for (const SupportTicket &ticket : tickets)
                rows.append({ticket.subject(), ticket.status() + kDot + ticket.message(), ticket});
        } else if (route == QLatin1String(account_routes::kEdit)) {
            QCoro::Task<UserProfile> reading = source->userProfile();
            const UserProfile profile = co_await std::move(reading);
            // This branch and the two below write members directly, so each needs the guard here,
            // ahead of the shared one after the try block.
            if (!self || generation != m_loadGeneration)
                co_return;
            m_profile = profile;
            // Each load of the profile puts the service's values in the fields, replacing what was
            // typed there.
            m_displayNameField.setText(profile.displayName());
            m_emailField.setText(profile.email());
            m_mobileField.setText(profile.mobile());
        } else if (route == QLatin1String(account_routes::kLists)) {
            QCoro::Task<QList<UserListItem>> reading
                = source->userLists(m_showArchived ? QStringLiteral("1") : QStringLiteral("0"));
            const QList<UserListItem> lists = co_await std::move(reading);
            if (!self || generation != m_loadGeneration)
                co_return;
            m_lists = lists;
        } else if (route == QLatin1String(account_routes::kPlayset)) {
            QCoro::Task<UserPlayset> reading = source->playset();
            const UserPlayset playset = co_await std::move(reading);
            if (!self || generation != m_loadGeneration)
                co_return;
            m_playset = playset;
        }
    } catch (const std::exception &caught) {
        // Traced ahead of the guard, so the failure of an outdated load or a closed page is
        // recorded too.
        traceFailure(u"account", u"load data", caught);
        // Whatever failed, the page shows its own text; a newer load decides when one runs.
        if (!self || generation != m_loadGeneration)
            co_return;
        m_loading = false;
        // Rows, lists, profile and settings from an earlier load stay in place; shown() answers
        // Failed before it looks at them.
        m_error = kLoadFailed;
        emit changed();
        co_return;
    }
    // An answer older than the newest load is dropped: a quick switch between active and archived lists
    // must not show one kind under the other's heading.
    if (!self || generation != m_loadGeneration)
        co_return;
    // For the profile, lists and playset routes the collected rows are empty, so this clears the
    // model.
    m_rowList->assign(std::move(rows));
    m_loading = false;
    emit changed();
}

void DesktopAccountDataScreenState::activateRow(int index)
{
    // The range is tested before at(), which must not be called with an index outside the list.
    if (index < 0 || index >= rows().size() || !rows().at(index).ticket)
        return;
    // The ticket is passed by value, so the coroutine keeps its own copy when a reload replaces
    // the rows during the wait.
    openTicket(*rows().at(index).ticket);
}

// Reads the ticket again by its id, so the dialog gets the fresh answer and not the row's copy. An
// exception shows a message; an answer without a ticket ends quietly.
QCoro::Task<void> DesktopAccountDataScreenState::openTicket(SupportTicket ticket)
{
    QPointer<DesktopAccountDataScreenState> self(this);
    std::optional<SupportTicket> answered;
    try {
        QCoro::Task<std::optional<SupportTicket>> reading = repository()->supportTicket(ticket.id());
        answered = co_await std::move(reading);
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"load ticket", caught);
        if (self)
            showMessage(kTicketNotReceived);
        co_return;
    }
    if (!self || !answered)
        co_return;
    // Emitted before the dialog opens. No member is touched once the dialog has closed, so no
    // further guard follows.
    emit ticketShown(*answered);
    QVariantMap arguments{{QStringLiteral("ticket"), QVariant::fromValue(*answered)}};
    QCoro::Task<QVariant> showing = askDialog(routes::kAccountTicketDialog, arguments);
    co_await std::move(showing);
}

QCoro::Task<QVariant> DesktopAccountDataScreenState::askDialog(const char *route, QVariantMap arguments)
{
    // The services are fetched before the wait and no member is used after it, so the page may go
    // while the dialog is open. Without services the answer is an invalid QVariant at once.
    AppServices *root = services();
    if (!root)
        co_return QVariant();
    QCoro::Task<QVariant> waiting = root->rootNavigator()->showDialogAndWait(QString::fromLatin1(route), arguments);
    co_return co_await std::move(waiting);
}

void DesktopAccountDataScreenState::createItem()
{
    createItemTask(); // runs on by itself
}

QCoro::Task<void> DesktopAccountDataScreenState::createItemTask()
{
    // The two inputs belong to the page and serve both ticket and request dialogs, so text left
    // from the last one is cleared first.
    m_newItemTitleField.clear();
    m_newItemBodyField.clear();
    auto *dialog = new AccountItemDialogState(this, m_route == QLatin1String(account_routes::kSupport));
    // Becomes null if the dialog state is destroyed during the wait, which prevents a second
    // deletion below.
    QPointer<AccountItemDialogState> held(dialog);
    QVariantMap arguments{{QStringLiteral("dialogState"), QVariant::fromValue(static_cast<QObject *>(dialog))}};
    QCoro::Task<QVariant> showing = askDialog(routes::kAccountItemDialog, arguments);
    co_await std::move(showing);
    // Deleted from the event loop and not on the spot, so code still running in the dialog state
    // can finish first.
    if (held)
        held->deleteLater();
}

void DesktopAccountDataScreenState::showMessage(const QString &text)
{
    // Without services the text is dropped silently. Coroutines must check that the page still
    // exists before calling this, as openTicket() does.
    if (services())
        services()->messageBars()->show(text);
}

} // namespace tessaro
