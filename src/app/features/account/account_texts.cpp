/*
 * Builds the account sentences that carry a value, and the map through which QML reads the data
 * pages' fixed texts. The sentence builders keep no state: each joins Persian fragments around its
 * argument, with the spaces and brackets inside the fragments. viewTexts() does keep state, a map
 * filled on its first call and handed out on each later one. A new data page text reaches the
 * views only once it has an entry there, beside its constant in the header.
 */
#include "account_texts.h"

namespace tessaro::account {

// Puts the numeric code in brackets behind the sentence, so that a user can quote it: 5 ends the
// text in "(5).", and a negative code keeps its minus sign.
QString secureStoreFailure(int code)
{
    // QString::number() ignores the locale, so the code appears in ASCII digits inside the Persian
    // text.
    return QStringLiteral("دسترسی به ذخیرهٔ امن نشست ناموفق بود (") + QString::number(code) + QStringLiteral(").");
}

// The error name goes in unchanged and untranslated. An empty name leaves an empty pair of
// brackets, so pass a name that says something.
QString loginCompletionFailure(const QString &errorName)
{
    return QStringLiteral("خطا در تکمیل ورود (") + errorName + QStringLiteral(").");
}

// The address is placed between two fragments that bring their own spaces; trimming either one
// would run the address into the Persian words.
QString codeSentTo(const QString &email)
{
    return QStringLiteral("کد ارسال‌شده به ") + email + QStringLiteral(" را وارد کنید.");
}

// Only words the number and does no arithmetic: 90 gives "انقضا تا 90 ثانیه", not a minute and a
// half. Zero and negative values are printed as they come, so the caller settles when the
// countdown ends.
QString expiresIn(qint64 seconds)
{
    return QStringLiteral("انقضا تا ") + QString::number(seconds) + QStringLiteral(" ثانیه");
}

// Chooses between a message the service sent and the caller's own words. Only a missing or
// zero-length message gives way to the fallback; one made of spaces counts as a message and is
// shown.
QString shownOr(const std::optional<QString> &message, const QString &fallback)
{
    // The optional is tested first, because && stops there when it is empty and the dereferences
    // are then never reached.
    return message && !message->isEmpty() ? *message : fallback;
}

} // namespace tessaro::account

namespace tessaro::account_data {

// Fills a function-local static on the first call, which C++ guarantees happens once even with
// several threads calling. Waiting until then also means the constants of this file's header are
// ready when they are copied in. Unqualified names resolve to account_data, so "passwordTooShort"
// takes this namespace's wording and not the login tab's; the four texts shared with the tab are
// written with account:: for that reason. The keys are plain strings that the compiler does not
// check against the QML.
QVariantMap viewTexts()
{
    // Names without their k, first letter lower case: kAddNew is "addNew".
    static const QVariantMap texts = {
        {QStringLiteral("addNew"), kAddNew},
        {QStringLiteral("loadFailed"), kLoadFailed},
        {QStringLiteral("retry"), kRetry},
        {QStringLiteral("nothing"), kNothing},
        {QStringLiteral("toman"), kToman},
        {QStringLiteral("dot"), kDot},
        {QStringLiteral("close"), account::kClose},
        {QStringLiteral("ticketNotReceived"), kTicketNotReceived},
        {QStringLiteral("playsetTitle"), kPlaysetTitle},
        {QStringLiteral("displayName"), kDisplayName},
        {QStringLiteral("email"), account::kEmail},
        {QStringLiteral("mobile"), kMobile},
        {QStringLiteral("saveProfile"), kSaveProfile},
        {QStringLiteral("changePasswordHeading"), kChangePasswordHeading},
        {QStringLiteral("newPassword"), account::kNewPassword},
        {QStringLiteral("repeatPassword"), kRepeatPassword},
        {QStringLiteral("changePassword"), account::kChangePassword},
        {QStringLiteral("profileSaved"), kProfileSaved},
        {QStringLiteral("passwordTooShort"), kPasswordTooShort},
        {QStringLiteral("passwordsDiffer"), kPasswordsDiffer},
        {QStringLiteral("passwordChanged"), kPasswordChanged},
        {QStringLiteral("passwordChangeFailed"), kPasswordChangeFailed},
        {QStringLiteral("newList"), kNewList},
        {QStringLiteral("listsArchive"), kListsArchive},
        {QStringLiteral("activeLists"), kActiveLists},
        {QStringLiteral("yourLists"), kYourLists},
        {QStringLiteral("archivedLists"), kArchivedLists},
        {QStringLiteral("listsBadge"), kListsBadge},
        {QStringLiteral("noLists"), kNoLists},
        {QStringLiteral("noArchivedLists"), kNoArchivedLists},
        {QStringLiteral("series"), kSeries},
        {QStringLiteral("film"), kFilm},
        {QStringLiteral("firstListHint"), kFirstListHint},
        {QStringLiteral("edit"), kEdit},
        {QStringLiteral("restore"), kRestore},
        {QStringLiteral("archive"), kArchive},
        {QStringLiteral("deleteList"), kDeleteList},
        {QStringLiteral("addTitle"), kAddTitle},
        {QStringLiteral("removeFromList"), kRemoveFromList},
        {QStringLiteral("noTitles"), kNoTitles},
        {QStringLiteral("listDetailFailed"), kListDetailFailed},
        {QStringLiteral("listTitleHint"), kListTitleHint},
        {QStringLiteral("listDescriptionHint"), kListDescriptionHint},
        {QStringLiteral("listKind"), kListKind},
        {QStringLiteral("makeList"), kMakeList},
        {QStringLiteral("cancel"), kCancel},
        {QStringLiteral("listMade"), kListMade},
        {QStringLiteral("editList"), kEditList},
        {QStringLiteral("save"), kSave},
        {QStringLiteral("enterListTitle"), kEnterListTitle},
        {QStringLiteral("listEdited"), kListEdited},
        {QStringLiteral("listEditFailed"), kListEditFailed},
        {QStringLiteral("listRestored"), kListRestored},
        {QStringLiteral("listArchived"), kListArchived},
        {QStringLiteral("archiveFailed"), kArchiveFailed},
        {QStringLiteral("deleteListTitle"), kDeleteListTitle},
        {QStringLiteral("deleteListBefore"), kDeleteListBefore},
        {QStringLiteral("deleteListAfter"), kDeleteListAfter},
        {QStringLiteral("listDeleted"), kListDeleted},
        {QStringLiteral("listDeleteFailed"), kListDeleteFailed},
        {QStringLiteral("addTitleToList"), kAddTitleToList},
        {QStringLiteral("titleIdHint"), kTitleIdHint},
        {QStringLiteral("add"), kAdd},
        {QStringLiteral("addTitleFailed"), kAddTitleFailed},
        {QStringLiteral("removeTitleTitle"), kRemoveTitleTitle},
        {QStringLiteral("removeTitleQuestion"), kRemoveTitleQuestion},
        {QStringLiteral("removeTitle"), kRemoveTitle},
        {QStringLiteral("removeTitleFailed"), kRemoveTitleFailed},
        {QStringLiteral("newRequest"), kNewRequest},
        {QStringLiteral("newTicket"), kNewTicket},
        {QStringLiteral("itemTitle"), kItemTitle},
        {QStringLiteral("imdbSearch"), kImdbSearch},
        {QStringLiteral("imdbSearching"), kImdbSearching},
        {QStringLiteral("chosen"), kChosen},
        {QStringLiteral("itemBody"), kItemBody},
        {QStringLiteral("send"), kSend},
        {QStringLiteral("ticketSubjectShort"), kTicketSubjectShort},
        {QStringLiteral("enterRequestTitle"), kEnterRequestTitle},
        {QStringLiteral("ticketMessageShort"), kTicketMessageShort},
        {QStringLiteral("ticketFiled"), kTicketFiled},
        {QStringLiteral("requestFiled"), kRequestFiled},
        {QStringLiteral("sendFailed"), kSendFailed},
        {QStringLiteral("imdbNoResult"), kImdbNoResult},
        {QStringLiteral("playsetAutoSave"), kPlaysetAutoSave},
        {QStringLiteral("playsetSaveFailed"), kPlaysetSaveFailed},
        {QStringLiteral("chosenMark"), kChosenMark},
        {QStringLiteral("open"), kOpen},
        {QStringLiteral("closed"), kClosed},
        {QStringLiteral("technical"), kTechnical},
        {QStringLiteral("financial"), kFinancial},
        {QStringLiteral("other"), kOther},
        {QStringLiteral("yourTickets"), kYourTickets},
        {QStringLiteral("ticketsBadge"), kTicketsBadge},
        {QStringLiteral("noTickets"), kNoTickets},
        {QStringLiteral("fileTicket"), kFileTicket},
        {QStringLiteral("pickTicket"), kPickTicket},
        {QStringLiteral("ticketNumber"), kTicketNumber},
        {QStringLiteral("sendReply"), kSendReply},
        {QStringLiteral("replyHint"), kReplyHint},
        {QStringLiteral("ticketClosedText"), kTicketClosedText},
        {QStringLiteral("ticketDetailFailed"), kTicketDetailFailed},
        {QStringLiteral("replyFailed"), kReplyFailed},
        {QStringLiteral("ticketMade"), kTicketMade},
        {QStringLiteral("ticketSubjectHint"), kTicketSubjectHint},
        {QStringLiteral("department"), kDepartment},
        {QStringLiteral("ticketMessageHint"), kTicketMessageHint},
        {QStringLiteral("sendTicket"), kSendTicket},
        {QStringLiteral("enterSubjectAndMessage"), kEnterSubjectAndMessage},
    };
    // Returned by value, but QVariantMap is implicitly shared: the caller gets a reference to the
    // same data, and changing its copy detaches it and leaves this one as it was.
    return texts;
}

} // namespace tessaro::account_data
