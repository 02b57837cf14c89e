/*
 * Runs one dialog that files either a support ticket or a content request for the account data
 * page. A title search fills the suggestions, a pick replaces the typed title and is remembered
 * for the request, and sending checks the trimmed texts, files the item and reloads the page. The
 * texts stay in the page's fields, while the choice and the two busy flags live here and are
 * announced through one changed signal. Both tasks suspend at the repository, so they look again
 * at whether dialog and page still exist once the answer is there.
 */
#include "account_item_dialog_state.h"

#include "account_texts.h"
#include "core/api/message_error.h"
#include "core/debug/failure_trace.h"
#include "core/models/account/content_request_draft.h"
#include "core/repositories/account_data_texts.h"
#include "core/repositories/content_repository.h"
#include "core/utils/text_rules.h"
#include "desktop_account_data_screen_state.h"

namespace tessaro {

namespace {

using namespace account_data;

// Lengths are counted on trimmed text in UTF-16 units, as QString counts them.
constexpr qsizetype kShortestSearch = 2;
constexpr qsizetype kShortestRequestTitle = 2;
constexpr qsizetype kShortestSubject = 3;
constexpr qsizetype kShortestMessage = 5;

} // namespace

// The page is the QObject parent, so this state never outlives it. The title field's signal is
// passed on as changed because canSearch depends on that text.
AccountItemDialogState::AccountItemDialogState(DesktopAccountDataScreenState *page, bool ticketMode)
    : QObject(page)
    , m_page(page)
    , m_ticketMode(ticketMode)
{
    if (page)
        connect(page->newItemTitleField(), &AccountTextField::textChanged, this, &AccountItemDialogState::changed);
}

QObject *AccountItemDialogState::pageObject() const
{
    return m_page.data();
}

// The rows keep the order of the hits, so a row's position is the index pick expects.
QVariantList AccountItemDialogState::suggestionsValue() const
{
    QVariantList rows;
    for (const ImdbTitleSuggestion &hit : m_suggestions)
        rows.append(QVariantMap{{QStringLiteral("title"), hit.title()},
                                {QStringLiteral("line"), QString::number(hit.year()) + kDot + hit.imdb()}});
    return rows;
}

bool AccountItemDialogState::canSearch() const
{
    // The page is tested before its field is read. " ab " is long enough once trimmed, " a " is
    // not.
    return !m_searching && m_page && trimWs(m_page->newItemTitleField()->text()).size() >= kShortestSearch;
}

void AccountItemDialogState::titleEdited()
{
    if (m_ticketMode || (!m_chosen && m_suggestions.isEmpty()))
        return;
    m_chosen.reset();
    m_suggestions.clear();
    emit changed();
}

void AccountItemDialogState::search()
{
    if (canSearch() && !m_ticketMode)
        searchTask();
}

void AccountItemDialogState::pick(int index)
{
    if (index < 0 || index >= m_suggestions.size() || !m_page)
        return;
    // Copied out before the hits are cleared, since the element goes with the list.
    m_chosen = m_suggestions.at(index);
    m_suggestions.clear();
    // Set by the pick, not typed: the choice stays.
    m_page->newItemTitleField()->setText(m_chosen->title());
    emit changed();
}

void AccountItemDialogState::send()
{
    // The flag is set only after the checks in sendTask pass, so a refused check leaves the dialog
    // ready for another try.
    if (!m_sending)
        sendTask();
}

QCoro::Task<void> AccountItemDialogState::searchTask()
{
    QPointer<AccountItemDialogState> self(this);
    QPointer<DesktopAccountDataScreenState> page = m_page;
    if (!page)
        co_return;
    m_searching = true;
    emit changed();
    QList<ImdbTitleSuggestion> hits;
    QString failure;
    try {
        QCoro::Task<QList<ImdbTitleSuggestion>> searching
            = page->repository()->searchImdbTitles(trimWs(page->newItemTitleField()->text()));
        hits = co_await std::move(searching);
    } catch (const MessageError &refused) {
        failure = refused.message();
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"imdb search", caught);
        failure = texts::kImdbSearchFailed.toString();
    }
    // An answer for a dialog that has closed is dropped.
    if (!self || !page)
        co_return;
    m_searching = false;
    // After a failure the hits are empty, so earlier suggestions go as well.
    m_suggestions = hits;
    emit changed();
    // The failure is tested first, because a failed search has no hits either and would pass for
    // one without results.
    if (!failure.isEmpty())
        page->showMessage(failure);
    else if (hits.isEmpty())
        page->showMessage(kImdbNoResult);
}

QCoro::Task<void> AccountItemDialogState::sendTask()
{
    QPointer<AccountItemDialogState> self(this);
    QPointer<DesktopAccountDataScreenState> page = m_page;
    if (!page)
        co_return;
    // Copied before the wait: the closing message needs the mode even when the dialog state is
    // gone by then.
    const bool ticketMode = m_ticketMode;
    const QString title = trimWs(page->newItemTitleField()->text());
    const QString body = trimWs(page->newItemBodyField()->text());
    // Checked while the dialog is open, so a refused check loses nothing typed.
    if (ticketMode && title.size() < kShortestSubject) {
        page->showMessage(kTicketSubjectShort);
        co_return;
    }
    if (!ticketMode && title.size() < kShortestRequestTitle) {
        page->showMessage(kEnterRequestTitle);
        co_return;
    }
    // Only a ticket needs a text; a request may go out with an empty note.
    if (ticketMode && body.size() < kShortestMessage) {
        page->showMessage(kTicketMessageShort);
        co_return;
    }
    m_sending = true;
    emit changed();
    std::optional<QString> refusal;
    bool failed = false;
    try {
        if (ticketMode) {
            QCoro::Task<std::optional<QString>> sending = page->repository()->createSupportTicket(title, body, std::nullopt);
            refusal = co_await std::move(sending);
        } else {
            ContentRequestDraft draft;
            draft.title = title;
            draft.note = body;
            if (m_chosen) {
                draft.imdb = m_chosen->imdb();
                draft.year = m_chosen->year();
                draft.type = m_chosen->type();
                draft.image = m_chosen->image();
            }
            QCoro::Task<std::optional<QString>> sending = page->repository()->createContentRequest(draft);
            refusal = co_await std::move(sending);
        }
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"send item", caught);
        failed = true;
    }
    // The dialog can close while the page stays. The flag belongs to the dialog, the outcome is
    // still shown on the page.
    if (self) {
        m_sending = false;
        emit changed();
    }
    if (!page)
        co_return;
    if (failed || refusal) {
        // A refusal without words still needs some.
        page->showMessage(failed || refusal->isEmpty() ? kSendFailed : *refusal);
        co_return;
    }
    page->showMessage(ticketMode ? kTicketFiled : kRequestFiled);
    // Sent before the reload, so the dialog need not stay open while the page loads.
    if (self)
        emit doneRequested();
    QCoro::Task<void> reloading = page->loadTask();
    co_await std::move(reloading);
}

} // namespace tessaro
