/*
 * Supplies, for each dialog route listed, a function that builds arguments fit to open that dialog
 * in a test. The table maps the route's name to the function, and nothing is built until a caller
 * runs it with an owner and the test's services. Simple dialogs get literal texts and maps. Others
 * get a newly made state object, which hangs directly or through its page or panel on the owner,
 * so it lives on after the function returns and the dialog can go on using it.
 */
#include "overlay_fixture.h"

#include "app/navigation/route_table.h"
#include "core/models/app_update_info.h"
#include "core/models/catalog/season.h"
#include "features/account/account_item_dialog_state.h"
#include "features/account/desktop_account_data_screen_state.h"
#include "features/account/desktop_support_panel_state.h"
#include "features/account/password_reset_dialog_state.h"
#include "features/purchase/discount_dialog_state.h"
#include "features/shell/shell_update_services.h"
#include "features/shell/update_dialog_state.h"

namespace tessaro::testing {

namespace {

// Makes a new page state on every call, with its services and route set, as a child of the owner.
// No two dialogs share one, and deleting the owner deletes it.
DesktopAccountDataScreenState *accountPage(QObject &owner, TestServices &services)
{
    auto *page = new DesktopAccountDataScreenState(&owner);
    page->setServices(&services.root());
    page->setRoute(QStringLiteral("/account/lists"));
    return page;
}

// Wraps a literal as a text variant, read as UTF-8.
QVariant text(const char *value)
{
    return QString::fromUtf8(value);
}

} // namespace

// The table is built on the first call and the same object is returned ever after, so an iterator
// from one call may be compared with end() from another.
const std::map<QString, DialogArguments> &dialogArguments()
{
    static const std::map<QString, DialogArguments> table{
        {routes::kEpisodesDialog,
         [](QObject &, TestServices &) {
             // Two seasons of unequal length, 2 episodes and 1, so a change of season changes the
             // list. Only the first episode is given a text; the others leave that field empty.
             QVariantList seasons{QVariant::fromValue(Season(1, {Episode(1, QStringLiteral("One")), Episode(2, {})})),
                                  QVariant::fromValue(Season(2, {Episode(1, {})}))};
             return QVariantMap{{"seasons", seasons}, {"title", text("Title")}};
         }},
        {routes::kExitDialog, [](QObject &, TestServices &) { return QVariantMap{}; }},
        {routes::kUpdateDialog,
         [](QObject &owner, TestServices &services) {
             // A made-up offer with just enough filled in for the dialog to describe it.
             AppUpdateInfo offer;
             offer.versionName = QStringLiteral("2.3.0");
             offer.downloadUrl = QStringLiteral("https://example.org/tessaro.dmg");
             offer.sizeMb = 84.6;
             auto *state = new UpdateDialogState(offer, ShellUpdateServices::fromRegistry(services.registry), &owner);
             // Stored as a plain QObject pointer and not as the state's own class, so the state
             // arguments in this table all travel as one variant type.
             return QVariantMap{{"updateState", QVariant::fromValue<QObject *>(state)}};
         }},
        {routes::kPlaceholderDialog, [](QObject &, TestServices &) { return QVariantMap{{"title", text("Soon")}}; }},
        {routes::kHistoryActionDialog, [](QObject &, TestServices &) { return QVariantMap{{"title", text("Title")}}; }},
        {routes::kHistoryDeleteDialog,
         [](QObject &, TestServices &) {
             // The dialog takes a single argument, question, so its three parts are nested in a
             // map of their own.
             const QVariantMap question{{"text", text("Delete?")}, {"episode", true}, {"confirmLabel", text("Yes")}};
             return QVariantMap{{"question", question}};
         }},
        {routes::kSearchDialog, [](QObject &, TestServices &) { return QVariantMap{}; }},
        {routes::kPasswordResetDialog,
         [](QObject &owner, TestServices &services) {
             // The state uses the same repository as the rest of the test's services, and the
             // owner as its parent keeps it alive while the dialog is open.
             auto *state = new PasswordResetDialogState(services.repository, nullptr, QStringLiteral("sara@example.org"), &owner);
             return QVariantMap{{"resetState", QVariant::fromValue<QObject *>(state)}};
         }},
        {routes::kDownloadMethodSheet, [](QObject &, TestServices &) { return QVariantMap{{"subtitle", text("Title")}}; }},
        {routes::kDownloadDeleteDialog, [](QObject &, TestServices &) { return QVariantMap{{"text", text("Delete?")}}; }},
        {routes::kDownloadFolderDialog,
         [](QObject &, TestServices &services) { return QVariantMap{{"path", services.dir.path()}}; }},
        {routes::kAccountTicketDialog,
         [](QObject &, TestServices &) {
             // Nested from the inside out: one reply goes into a list, the list into the ticket,
             // and the ticket becomes the only argument.
             const QVariantMap reply{{"message", text("Answer")}, {"admin", true}, {"date", text("2024-01-01")}};
             const QVariantMap ticket{{"subject", text("Subject")}, {"message", text("Message")}, {"replies", QVariantList{reply}}};
             return QVariantMap{{"ticket", ticket}};
         }},
        {routes::kAccountItemDialog,
         [](QObject &owner, TestServices &services) {
             // Owned by its page.
             auto *state = new AccountItemDialogState(accountPage(owner, services), false);
             return QVariantMap{{"dialogState", QVariant::fromValue<QObject *>(state)}};
         }},
        {routes::kAccountListDialog,
         [](QObject &owner, TestServices &services) {
             // The two enum values are cast to int, so that the map holds plain numbers and not
             // variants of an enum type.
             return QVariantMap{{"pageState", QVariant::fromValue<QObject *>(accountPage(owner, services))},
                                {"mode", int(DesktopAccountDataScreenState::ListDialogMode::CreateList)},
                                {"kind", int(DesktopAccountDataScreenState::ListKind::MoviesKind)}};
         }},
        {routes::kAccountConfirmDialog,
         [](QObject &, TestServices &) {
             return QVariantMap{{"title", text("Sure?")}, {"text", text("Really")}, {"confirmLabel", text("Yes")}};
         }},
        {routes::kAccountAddTitleDialog,
         [](QObject &owner, TestServices &services) {
             // The dialog works on the page's state directly; there is no separate dialog state to
             // make.
             return QVariantMap{{"pageState", QVariant::fromValue<QObject *>(accountPage(owner, services))}};
         }},
        {routes::kSupportTicketDialog,
         [](QObject &owner, TestServices &services) {
             // The panel is the owner's child and gets its services before the ticket state is
             // built on it.
             auto *panel = new DesktopSupportPanelState(&owner);
             panel->setServices(&services.root());
             auto *state = new SupportTicketDialogState(panel);
             return QVariantMap{{"dialogState", QVariant::fromValue<QObject *>(state)}};
         }},
        {routes::kDiscountDialog,
         [](QObject &owner, TestServices &services) {
             auto *state = new DiscountDialogState(services.repository, QStringLiteral("7"), QStringLiteral("Plan"), &owner);
             return QVariantMap{{"dialogState", QVariant::fromValue<QObject *>(state)}};
         }},
        {routes::kArtistFilterSheet,
         [](QObject &, TestServices &) {
             // Three choices that use one text as value and label alike, none of them selected, so
             // the sheet opens without a marked row.
             QVariantList choices;
             for (const char *value : {"any", "actor", "director"})
                 choices.append(QVariantMap{{"value", text(value)}, {"label", text(value)}, {"selected", false}});
             return QVariantMap{{"heading", text("Type")}, {"choices", choices}};
         }},
        {routes::kCategoriesDialog, [](QObject &, TestServices &) { return QVariantMap{}; }},
    };
    return table;
}

} // namespace tessaro::testing
