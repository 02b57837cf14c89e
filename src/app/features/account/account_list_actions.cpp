/*
 * Reads and changes the account's user lists for the account data page, and adds or removes titles
 * in the selected one. Actions that need input or a confirmation ask a dialog first and continue
 * with its answer; the change then runs through listChangeAccepted, except for creating, which
 * handles its own refusal. A created, edited, archived or deleted list leads to a reload of the
 * page's data, while a changed title only loads the detail of its list again. The tasks suspend at
 * dialogs and requests, so they work on a copy of the list taken beforehand and give up when the
 * page has gone.
 */
#include "desktop_account_data_screen_state.h"

#include "account_texts.h"
#include "app/navigation/dialog_answer.h"
#include "app/navigation/route_table.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/account_data_texts.h"
#include "core/repositories/content_repository.h"
#include "core/utils/text_rules.h"

#include <QPointer>

namespace tessaro {

namespace {

using namespace account_data;

// The kind a dialog answered with, or none when it was not a yes.
std::optional<int> chosenKind(const QVariant &answer)
{
    // An answer that holds no map converts to an empty one. The key is looked for first because
    // toInt would turn a missing kind into 0, which could pass for a real one.
    const QVariantMap map = answer.toMap();
    if (!map.contains(QStringLiteral("kind")))
        return std::nullopt;
    return map.value(QStringLiteral("kind")).toInt();
}

} // namespace

QVariantList DesktopAccountDataScreenState::listsValue() const
{
    QVariantList lists;
    for (const UserListItem &list : m_lists)
        lists.append(QVariant::fromValue(list));
    return lists;
}

QVariant DesktopAccountDataScreenState::selectedListValue() const
{
    return m_selectedList ? QVariant::fromValue(*m_selectedList) : QVariant();
}

// Empty while no detail is held, whether no list is chosen or its titles are still loading;
// detail() tells those two apart.
QVariantList DesktopAccountDataScreenState::selectedTitles() const
{
    QVariantList titles;
    if (!m_selectedDetail)
        return titles;
    for (const MediaItem &item : m_selectedDetail->items())
        titles.append(QVariantMap{{QStringLiteral("id"), item.id()}, {QStringLiteral("title"), item.title()}});
    return titles;
}

// A type that is neither of the two known ones becomes OtherKind. The type itself is lost here, so
// listTypeOf needs it handed back to restore it.
DesktopAccountDataScreenState::ListKind DesktopAccountDataScreenState::listKindOf(const QString &type)
{
    if (type == UserListItem::defaultType())
        return ListKind::MoviesKind;
    return type == UserListItem::seriesType() ? ListKind::SeriesKind : ListKind::OtherKind;
}

// OtherKind, and a number outside the enum, give back shownType. A list with a type of its own
// therefore keeps it through an edit that leaves the kind at OtherKind.
QString DesktopAccountDataScreenState::listTypeOf(int kind, const QString &shownType)
{
    switch (ListKind(kind)) {
    case ListKind::MoviesKind:
        return UserListItem::defaultType();
    case ListKind::SeriesKind:
        return UserListItem::seriesType();
    case ListKind::OtherKind:
        break;
    }
    return shownType;
}

DesktopAccountDataScreenState::Detail DesktopAccountDataScreenState::detail() const
{
    // The selection is tested first: clearChoice leaves m_detailLoading as it was, so the flag
    // only means something while a list is chosen.
    if (!m_selectedList)
        return Detail::NoListChosen;
    return m_detailLoading ? Detail::DetailLoading : Detail::DetailShown;
}

std::optional<UserListItem> DesktopAccountDataScreenState::listById(const QString &id) const
{
    for (const UserListItem &list : m_lists) {
        if (list.id() == id)
            return list;
    }
    return std::nullopt;
}

// Also makes a detail request that is still running drop its answer, since selectListTask then
// finds no chosen list when it resumes.
void DesktopAccountDataScreenState::clearChoice()
{
    m_selectedList.reset();
    m_selectedDetail.reset();
    emit changed();
}

void DesktopAccountDataScreenState::selectList(const QString &id)
{
    // An id that is not among the loaded lists is ignored.
    if (const auto list = listById(id))
        selectListTask(*list);
}

// The list is taken by value because it is needed after the wait, when the local copy in
// selectList is long gone.
QCoro::Task<void> DesktopAccountDataScreenState::selectListTask(UserListItem list)
{
    QPointer<DesktopAccountDataScreenState> self(this);
    // Set before the wait, so the page shows the new choice as loading at once. The old detail
    // goes with it, or the former list's titles would stand under the new one.
    m_selectedList = list;
    m_selectedDetail.reset();
    m_detailLoading = true;
    emit changed();
    std::optional<UserListDetail> detail;
    try {
        QCoro::Task<std::optional<UserListDetail>> reading = repository()->userListDetail(list.id());
        detail = co_await std::move(reading);
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"load list", caught);
        if (!self)
            co_return;
        m_detailLoading = false;
        emit changed();
        showMessage(kListDetailFailed);
        co_return;
    }
    // The titles of a list no longer chosen are dropped: a newer choice is loading.
    if (!self || !m_selectedList || m_selectedList->id() != list.id())
        co_return;
    // The answer may hold no detail. The state is then DetailShown with no titles.
    m_selectedDetail = detail;
    m_detailLoading = false;
    emit changed();
}

void DesktopAccountDataScreenState::toggleArchivedLists()
{
    m_showArchived = !m_showArchived;
    clearChoice();
    load();
}

bool DesktopAccountDataScreenState::newListTitleGiven() const
{
    // A title made of blanks alone counts as none.
    return !trimWs(m_newListTitleField.text()).isEmpty();
}

void DesktopAccountDataScreenState::createList()
{
    createListTask();
}

QCoro::Task<void> DesktopAccountDataScreenState::createListTask()
{
    QPointer<DesktopAccountDataScreenState> self(this);
    // The fields belong to the page and outlive the dialog, so they are emptied before it opens.
    // Its answer carries only the kind; the texts are read from these fields afterwards.
    m_newListTitleField.clear();
    m_newListDescriptionField.clear();
    // The page travels as a plain QObject pointer, which QVariant and QML handle without a
    // registration of their own.
    QVariantMap arguments{{QStringLiteral("pageState"), QVariant::fromValue(static_cast<QObject *>(this))},
                          {QStringLiteral("mode"), int(ListDialogMode::CreateList)},
                          {QStringLiteral("kind"), int(ListKind::MoviesKind)}};
    QCoro::Task<QVariant> asking = askDialog(routes::kAccountListDialog, arguments);
    const QVariant answer = co_await std::move(asking);
    const std::optional<int> kind = chosenKind(answer);
    if (!self || !kind)
        co_return;
    // A new list has no earlier type to keep, so the default type is used for anything but the two
    // known kinds.
    QCoro::Task<void> creating = createListAnswered(listTypeOf(*kind, UserListItem::defaultType()));
    co_await std::move(creating);
}

// The repository answers a creation with an optional refusal text instead of a bool, so this
// cannot go through listChangeAccepted. No value means the list was made, a value means it was
// refused.
QCoro::Task<void> DesktopAccountDataScreenState::createListAnswered(QString kind)
{
    QPointer<DesktopAccountDataScreenState> self(this);
    std::optional<QString> refusal;
    try {
        QCoro::Task<std::optional<QString>> creating = repository()->createUserList(
            trimWs(m_newListTitleField.text()), kind, trimWs(m_newListDescriptionField.text()));
        refusal = co_await std::move(creating);
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"create list", caught);
        if (self)
            showMessage(texts::kListCreateFailed.toString());
        co_return;
    }
    if (!self)
        co_return;
    if (refusal) {
        // A refusal without words still needs one.
        showMessage(refusal->isEmpty() ? texts::kListCreateFailed.toString() : *refusal);
        co_return;
    }
    // The reload runs first, so the success message appears once the loading has ended. The page
    // can go during that wait too, hence the second look at self.
    QCoro::Task<void> reloading = loadTask();
    co_await std::move(reloading);
    if (self)
        showMessage(kListMade);
}

void DesktopAccountDataScreenState::editSelectedList()
{
    editListTask();
}

QCoro::Task<void> DesktopAccountDataScreenState::editListTask()
{
    QPointer<DesktopAccountDataScreenState> self(this);
    if (!m_selectedList)
        co_return;
    // Copied before the dialog opens: the edit applies to this list even if the selection changes
    // meanwhile.
    const UserListItem list = *m_selectedList;
    // Filled with the current values, so a text the user leaves alone is sent back as it was,
    // apart from trimming.
    m_editListTitleField.setText(list.title());
    m_editListDescriptionField.setText(list.description());
    QVariantMap arguments{{QStringLiteral("pageState"), QVariant::fromValue(static_cast<QObject *>(this))},
                          {QStringLiteral("mode"), int(ListDialogMode::EditList)},
                          {QStringLiteral("kind"), int(listKindOf(list.type()))}};
    QCoro::Task<QVariant> asking = askDialog(routes::kAccountListDialog, arguments);
    const QVariant answer = co_await std::move(asking);
    const std::optional<int> kind = chosenKind(answer);
    if (!self || !kind)
        co_return;
    QCoro::Task<void> editing = editListAnswered(list, listTypeOf(*kind, list.type()));
    co_await std::move(editing);
}

QCoro::Task<void> DesktopAccountDataScreenState::editListAnswered(UserListItem list, QString kind)
{
    const QString title = trimWs(m_editListTitleField.text());
    // Tested once the dialog has been answered; an empty title ends the edit with a message and
    // without a request.
    if (title.isEmpty()) {
        showMessage(kEnterListTitle);
        co_return;
    }
    const QString description = trimWs(m_editListDescriptionField.text());
    QCoro::Task<bool> saving = listChangeAccepted(
        [this, id = list.id(), title, kind, description] { return repository()->updateUserList(id, title, kind, description); },
        kListEditFailed);
    // No guard is needed here: a page that has gone gives false, and nothing after this line runs.
    if (!co_await std::move(saving))
        co_return;
    QCoro::Task<void> reloading = reloadLists(kListEdited);
    co_await std::move(reloading);
}

void DesktopAccountDataScreenState::archiveSelectedList()
{
    if (m_selectedList)
        archiveListTask(*m_selectedList);
}

// One action works both ways, by the state in the copy. An archived list is sent false and
// reported as restored, any other is sent true and reported as archived.
QCoro::Task<void> DesktopAccountDataScreenState::archiveListTask(UserListItem list)
{
    QCoro::Task<bool> archiving = listChangeAccepted(
        [this, list] { return repository()->archiveUserList(list.id(), !list.archived()); }, kArchiveFailed);
    if (!co_await std::move(archiving))
        co_return;
    QCoro::Task<void> reloading = reloadLists(list.archived() ? kListRestored : kListArchived);
    co_await std::move(reloading);
}

void DesktopAccountDataScreenState::deleteSelectedList()
{
    deleteListTask();
}

QCoro::Task<void> DesktopAccountDataScreenState::deleteListTask()
{
    QPointer<DesktopAccountDataScreenState> self(this);
    if (!m_selectedList)
        co_return;
    // Copied before the question, so the list named in it is the one deleted, whatever is selected
    // when the answer comes.
    const UserListItem list = *m_selectedList;
    QVariantMap arguments{{QStringLiteral("title"), kDeleteListTitle},
                          {QStringLiteral("text"), kDeleteListBefore + list.title() + kDeleteListAfter},
                          {QStringLiteral("confirmLabel"), kDeleteList}};
    QCoro::Task<QVariant> asking = askDialog(routes::kAccountConfirmDialog, arguments);
    const QVariant answer = co_await std::move(asking);
    if (!self || !answeredYes(answer))
        co_return;
    QCoro::Task<void> deleting = deleteListAnswered(list);
    co_await std::move(deleting);
}

QCoro::Task<void> DesktopAccountDataScreenState::deleteListAnswered(UserListItem list)
{
    QCoro::Task<bool> deleting =
        listChangeAccepted([this, id = list.id()] { return repository()->deleteUserList(id); }, kListDeleteFailed);
    if (!co_await std::move(deleting))
        co_return;
    QCoro::Task<void> reloading = reloadLists(kListDeleted);
    co_await std::move(reloading);
}

void DesktopAccountDataScreenState::addListItem()
{
    addItemTask();
}

QCoro::Task<void> DesktopAccountDataScreenState::addItemTask()
{
    QPointer<DesktopAccountDataScreenState> self(this);
    if (!m_selectedList)
        co_return;
    const UserListItem list = *m_selectedList;
    // Emptied so that the id of an earlier addition does not show up again.
    m_addItemIdField.clear();
    QVariantMap arguments{{QStringLiteral("pageState"), QVariant::fromValue(static_cast<QObject *>(this))}};
    QCoro::Task<QVariant> asking = askDialog(routes::kAccountAddTitleDialog, arguments);
    const QVariant answer = co_await std::move(asking);
    if (!self || !answeredYes(answer))
        co_return;
    QCoro::Task<void> adding = addItemAnswered(list);
    co_await std::move(adding);
}

QCoro::Task<void> DesktopAccountDataScreenState::addItemAnswered(UserListItem list)
{
    const QString titleId = trimWs(m_addItemIdField.text());
    // An empty id ends the action quietly, with neither a request nor a message.
    if (titleId.isEmpty())
        co_return;
    QCoro::Task<bool> adding = listChangeAccepted(
        [this, id = list.id(), titleId] { return repository()->addToUserList(id, titleId); }, kAddTitleFailed);
    if (!co_await std::move(adding))
        co_return;
    // The list it was made on, even when another one was chosen meanwhile.
    QCoro::Task<void> selecting = selectListTask(list);
    co_await std::move(selecting);
}

void DesktopAccountDataScreenState::removeListItem(const QString &titleId)
{
    removeItemTask(titleId);
}

// The id is taken by value, since the reference given to removeListItem need not last until the
// question is answered.
QCoro::Task<void> DesktopAccountDataScreenState::removeItemTask(QString titleId)
{
    QPointer<DesktopAccountDataScreenState> self(this);
    if (!m_selectedList)
        co_return;
    const UserListItem list = *m_selectedList;
    QVariantMap arguments{{QStringLiteral("title"), kRemoveTitleTitle},
                          {QStringLiteral("text"), kRemoveTitleQuestion},
                          {QStringLiteral("confirmLabel"), kRemoveTitle}};
    QCoro::Task<QVariant> asking = askDialog(routes::kAccountConfirmDialog, arguments);
    const QVariant answer = co_await std::move(asking);
    if (!self || !answeredYes(answer))
        co_return;
    QCoro::Task<void> removing = removeItemAnswered(list, titleId);
    co_await std::move(removing);
}

QCoro::Task<void> DesktopAccountDataScreenState::removeItemAnswered(UserListItem list, QString titleId)
{
    QCoro::Task<bool> removing = listChangeAccepted(
        [this, id = list.id(), titleId] { return repository()->removeFromUserList(id, titleId); }, kRemoveTitleFailed);
    if (!co_await std::move(removing))
        co_return;
    // The detail is loaded again instead of being cut down here, so the titles shown are the ones
    // the repository reports. This also selects the list again if another was chosen meanwhile.
    QCoro::Task<void> selecting = selectListTask(list);
    co_await std::move(selecting);
}

// Runs one change and reports its failure in a single place: an answer of false and an exception
// both show the given text, and the exception is traced as well. The callable is taken by value,
// so it and its captures live in this coroutine until the request has ended.
QCoro::Task<bool> DesktopAccountDataScreenState::listChangeAccepted(std::function<QCoro::Task<bool>()> change, QString failed)
{
    QPointer<DesktopAccountDataScreenState> self(this);
    bool done = false;
    try {
        QCoro::Task<bool> running = change();
        done = co_await std::move(running);
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"change list", caught);
        done = false;
    }
    // Gone meanwhile: false, so the caller touches nothing more.
    if (!self)
        co_return false;
    if (!done)
        showMessage(failed);
    co_return done;
}

// The choice is cleared before loading, because a deleted list is gone and an edited or archived
// one is held as an outdated copy. The message waits for the reload and is skipped when the page
// did not last that long.
QCoro::Task<void> DesktopAccountDataScreenState::reloadLists(QString done)
{
    QPointer<DesktopAccountDataScreenState> self(this);
    clearChoice();
    QCoro::Task<void> reloading = loadTask();
    co_await std::move(reloading);
    if (self)
        showMessage(done);
}

} // namespace tessaro
