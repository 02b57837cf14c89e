#pragma once

#include "account_row_model.h"
#include "account_text_field.h"
#include "app/screen_state.h"
#include "core/models/account/support_ticket.h"
#include "core/models/account/user_list.h"
#include "core/models/account/user_profile.h"
#include "core/models/playback/user_playset.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlregistration.h>

#include <functional>
#include <optional>

namespace tessaro {

class ContentRepository;

// One part of the logged-in user's account, chosen by a route: payments, content requests, own
// comments, tickets, the profile form, the list manager or the playback settings; embedded in the
// dashboard or a page of its own. Every visit loads afresh.
class DesktopAccountDataScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString route READ route WRITE setRoute NOTIFY routeChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY routeChanged)
    Q_PROPERTY(bool embedded READ embedded WRITE setEmbedded NOTIFY routeChanged)
    Q_PROPERTY(tessaro::DesktopAccountDataScreenState::Form form READ form NOTIFY routeChanged)
    // What the route's view shows in its body.
    Q_PROPERTY(tessaro::DesktopAccountDataScreenState::Shown shown READ shown NOTIFY changed)
    // The generic layout's "افزودن جدید" button.
    Q_PROPERTY(bool canAddNew READ canAddNew NOTIFY routeChanged)

    // [{title, subtitle, action}] of the generic layout; the view reads them from rowList.
    Q_PROPERTY(QVariantList rows READ rowsValue NOTIFY changed)
    Q_PROPERTY(tessaro::AccountRowModel *rowList READ rowList CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The load-failure text; empty while the last load did not fail.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QVariant profile READ profileValue NOTIFY changed)

    // The list manager.
    Q_PROPERTY(QVariantList lists READ listsValue NOTIFY changed)
    Q_PROPERTY(bool showArchived READ showArchived NOTIFY changed)
    Q_PROPERTY(QVariant selectedList READ selectedListValue NOTIFY changed)
    Q_PROPERTY(QString selectedListId READ selectedListId NOTIFY changed)
    // [{id, title}] of the chosen list; empty while none arrived.
    Q_PROPERTY(QVariantList selectedTitles READ selectedTitles NOTIFY changed)
    Q_PROPERTY(bool detailLoading READ detailLoading NOTIFY changed)
    Q_PROPERTY(tessaro::DesktopAccountDataScreenState::Detail detail READ detail NOTIFY changed)

    Q_PROPERTY(bool changingPassword READ changingPassword NOTIFY changed)

    // The playback settings: [{label, options: [{label, value, chosen}]}] in screen order.
    Q_PROPERTY(QVariant playset READ playsetValue NOTIFY changed)
    Q_PROPERTY(QVariantList playsetGroups READ playsetGroups NOTIFY changed)
    Q_PROPERTY(bool savingPlayset READ savingPlayset NOTIFY changed)

    // The inputs the page's forms and dialogs borrow.
    Q_PROPERTY(tessaro::AccountTextField *displayNameField READ displayNameField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *emailField READ emailField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *mobileField READ mobileField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *newPasswordField READ newPasswordField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *repeatPasswordField READ repeatPasswordField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *newItemTitleField READ newItemTitleField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *newItemBodyField READ newItemBodyField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *editListTitleField READ editListTitleField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *editListDescriptionField READ editListDescriptionField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *newListTitleField READ newListTitleField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *newListDescriptionField READ newListDescriptionField CONSTANT)
    Q_PROPERTY(tessaro::AccountTextField *addItemIdField READ addItemIdField CONSTANT)

public:
    // Which view the route shows: the support panel alone (the embedded support route), the list
    // manager, the playback settings, the generic layout with the profile form, or the generic rows.
    enum class Form { SupportForm, ListsForm, PlaysetForm, EditForm, GenericForm };
    Q_ENUM(Form)
    // The body of the form's view: the spinner and the retry button come first, then what the form
    // holds (the profile form, the rows, the lists, the settings) or the empty text.
    enum class Shown { Loading, Failed, Profile, Empty, Rows, Lists, Settings };
    Q_ENUM(Shown)
    // The list manager's detail area: no list chosen, its titles on their way, or shown.
    enum class Detail { NoListChosen, DetailLoading, DetailShown };
    Q_ENUM(Detail)
    // The list dialog: a new list, or the chosen one's title, description and kind.
    enum class ListDialogMode { CreateList, EditList };
    Q_ENUM(ListDialogMode)
    // The kind a list dialog offers: films, series, or a kind of the service's that neither names.
    enum class ListKind { MoviesKind, SeriesKind, OtherKind };
    Q_ENUM(ListKind)

    explicit DesktopAccountDataScreenState(QObject *parent = nullptr);
    ~DesktopAccountDataScreenState() override;

    [[nodiscard]] const QString &route() const { return m_route; }
    void setRoute(const QString &route);
    [[nodiscard]] const QString &title() const { return m_title; }
    void setTitle(const QString &title);
    [[nodiscard]] bool embedded() const { return m_embedded; }
    void setEmbedded(bool embedded);
    [[nodiscard]] Form form() const;
    [[nodiscard]] Shown shown() const;
    [[nodiscard]] bool canAddNew() const;

    [[nodiscard]] const QList<AccountRow> &rows() const { return m_rowList->rows(); }
    [[nodiscard]] AccountRowModel *rowList() const { return m_rowList; }
    [[nodiscard]] QVariantList rowsValue() const;
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] const QString &error() const { return m_error; }
    [[nodiscard]] const std::optional<UserProfile> &profile() const { return m_profile; }
    [[nodiscard]] QVariant profileValue() const;

    [[nodiscard]] const QList<UserListItem> &lists() const { return m_lists; }
    [[nodiscard]] QVariantList listsValue() const;
    [[nodiscard]] bool showArchived() const { return m_showArchived; }
    [[nodiscard]] const std::optional<UserListItem> &selectedList() const { return m_selectedList; }
    [[nodiscard]] QVariant selectedListValue() const;
    [[nodiscard]] QString selectedListId() const { return m_selectedList ? m_selectedList->id() : QString(); }
    [[nodiscard]] const std::optional<UserListDetail> &selectedDetail() const { return m_selectedDetail; }
    [[nodiscard]] QVariantList selectedTitles() const;
    [[nodiscard]] bool detailLoading() const { return m_detailLoading; }
    [[nodiscard]] Detail detail() const;

    [[nodiscard]] bool changingPassword() const { return m_changingPassword; }

    [[nodiscard]] const std::optional<UserPlayset> &playset() const { return m_playset; }
    [[nodiscard]] QVariant playsetValue() const;
    [[nodiscard]] QVariantList playsetGroups() const;
    [[nodiscard]] bool savingPlayset() const { return m_savingPlayset; }

    [[nodiscard]] AccountTextField *displayNameField() { return &m_displayNameField; }
    [[nodiscard]] AccountTextField *emailField() { return &m_emailField; }
    [[nodiscard]] AccountTextField *mobileField() { return &m_mobileField; }
    [[nodiscard]] AccountTextField *newPasswordField() { return &m_newPasswordField; }
    [[nodiscard]] AccountTextField *repeatPasswordField() { return &m_repeatPasswordField; }
    [[nodiscard]] AccountTextField *newItemTitleField() { return &m_newItemTitleField; }
    [[nodiscard]] AccountTextField *newItemBodyField() { return &m_newItemBodyField; }
    [[nodiscard]] AccountTextField *editListTitleField() { return &m_editListTitleField; }
    [[nodiscard]] AccountTextField *editListDescriptionField() { return &m_editListDescriptionField; }
    [[nodiscard]] AccountTextField *newListTitleField() { return &m_newListTitleField; }
    [[nodiscard]] AccountTextField *newListDescriptionField() { return &m_newListDescriptionField; }
    [[nodiscard]] AccountTextField *addItemIdField() { return &m_addItemIdField; }

    // The page is complete: loads its route, except the embedded support route (its panel loads).
    Q_INVOKABLE void start();
    // The retry buttons.
    Q_INVOKABLE void load();
    // A click on a row: a ticket row opens its ticket, the others do nothing.
    Q_INVOKABLE void activateRow(int index);

    // The profile form.
    Q_INVOKABLE void saveProfile();
    Q_INVOKABLE void changePassword();

    // The list manager; lists are named by id.
    Q_INVOKABLE void selectList(const QString &id);
    Q_INVOKABLE void toggleArchivedLists();
    Q_INVOKABLE void createList();
    Q_INVOKABLE void editSelectedList();
    Q_INVOKABLE void archiveSelectedList();
    Q_INVOKABLE void deleteSelectedList();
    Q_INVOKABLE void addListItem();
    Q_INVOKABLE void removeListItem(const QString &titleId);

    // Whether the create dialog's title is more than blanks.
    Q_INVOKABLE bool newListTitleGiven() const;

    // "افزودن جدید": the new ticket or content request dialog.
    Q_INVOKABLE void createItem();

    // A tile of the playback settings: option `option` of group `group`.
    Q_INVOKABLE void choosePlayset(int group, int option);

    // Each ends without effect once the page is gone; none raises.
    QCoro::Task<void> loadTask();
    QCoro::Task<void> openTicket(SupportTicket ticket);
    QCoro::Task<void> saveProfileTask();
    QCoro::Task<void> changePasswordTask();
    QCoro::Task<void> selectListTask(UserListItem list);
    // The list dialog's kind for the service's name of a list's kind, and the name of the kind it answered;
    // the kind neither names goes back as `shownType`, the one the dialog was opened with.
    [[nodiscard]] static ListKind listKindOf(const QString &type);
    [[nodiscard]] static QString listTypeOf(int kind, const QString &shownType);

    // The steps after each list dialog answered yes (kind: the service's name of the dialog's choice).
    QCoro::Task<void> createListAnswered(QString kind);
    QCoro::Task<void> editListAnswered(UserListItem list, QString kind);
    QCoro::Task<void> archiveListTask(UserListItem list);
    QCoro::Task<void> deleteListAnswered(UserListItem list);
    QCoro::Task<void> addItemAnswered(UserListItem list);
    QCoro::Task<void> removeItemAnswered(UserListItem list, QString titleId);
    // Runs one change of the lists; a refusal or an error shows `failed`. False also once the page is gone.
    QCoro::Task<bool> listChangeAccepted(std::function<QCoro::Task<bool>()> change, QString failed);
    // After an accepted change of a list: nothing chosen, the lists read again, then `done` shows.
    QCoro::Task<void> reloadLists(QString done);
    // The settings with `change` applied: shown at once, saved, and taken back when the save fails.
    QCoro::Task<void> updatePlayset(UserPlayset next);

    // A message in the window's bar; nothing once the page is gone.
    void showMessage(const QString &text);

signals:
    void routeChanged();
    void changed();
    // A ticket's conversation was opened in its dialog.
    void ticketShown(const tessaro::SupportTicket &ticket);

private:
    QCoro::Task<void> createListTask();
    QCoro::Task<void> editListTask();
    QCoro::Task<void> deleteListTask();
    QCoro::Task<void> addItemTask();
    QCoro::Task<void> removeItemTask(QString titleId);
    QCoro::Task<void> createItemTask();
    // Opens a dialog of the root navigator and answers its result; none without a navigator.
    QCoro::Task<QVariant> askDialog(const char *route, QVariantMap arguments);
    void clearChoice();
    [[nodiscard]] std::optional<UserListItem> listById(const QString &id) const;

    QString m_route;
    QString m_title;
    bool m_embedded = false;
    bool m_started = false;

    AccountRowModel *m_rowList;
    bool m_loading = true;
    QString m_error;
    // Each load takes the next number; only the newest one's answer is applied.
    quint64 m_loadGeneration = 0;
    std::optional<UserProfile> m_profile;
    std::optional<UserPlayset> m_playset;
    QList<UserListItem> m_lists;
    bool m_showArchived = false;
    std::optional<UserListItem> m_selectedList;
    std::optional<UserListDetail> m_selectedDetail;
    bool m_detailLoading = false;
    bool m_changingPassword = false;
    bool m_savingPlayset = false;

    AccountTextField m_displayNameField;
    AccountTextField m_emailField;
    AccountTextField m_mobileField;
    AccountTextField m_newPasswordField;
    AccountTextField m_repeatPasswordField;
    AccountTextField m_newItemTitleField;
    AccountTextField m_newItemBodyField;
    AccountTextField m_editListTitleField;
    AccountTextField m_editListDescriptionField;
    AccountTextField m_newListTitleField;
    AccountTextField m_newListDescriptionField;
    AccountTextField m_addItemIdField;
};

} // namespace tessaro
