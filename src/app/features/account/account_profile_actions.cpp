/*
 * Sends the profile fields or a new password to the repository and shows the outcome as a message.
 * Both go through updateProfile, but each fills in only its own members. A password is checked for
 * length and repetition before anything is sent, and a flag keeps a second change from starting
 * during the first. The public methods do not wait for their tasks, so these catch request
 * failures themselves and look for the page again afterwards.
 */
#include "desktop_account_data_screen_state.h"

#include "account_texts.h"
#include "core/api/message_error.h"
#include "core/debug/failure_trace.h"
#include "core/models/account/profile_update.h"
#include "core/repositories/account_data_texts.h"
#include "core/repositories/content_repository.h"
#include "core/utils/text_rules.h"

#include <QPointer>

namespace tessaro {

namespace {
// Counted in UTF-16 units on the untrimmed text: seven are refused, eight pass.
constexpr qsizetype kShortestPassword = 8;
} // namespace

void DesktopAccountDataScreenState::saveProfile()
{
    saveProfileTask(); // runs on by itself
}

void DesktopAccountDataScreenState::changePassword()
{
    changePasswordTask(); // runs on by itself
}

QCoro::Task<void> DesktopAccountDataScreenState::saveProfileTask()
{
    QPointer<DesktopAccountDataScreenState> self(this);
    // The fields keep what was typed; the service gets the trimmed values, empty ones too.
    ProfileUpdate changes;
    changes.displayName = trimWs(m_displayNameField.text());
    changes.email = trimWs(m_emailField.text());
    changes.mobile = trimWs(m_mobileField.text());
    QString shown;
    try {
        QCoro::Task<AccountInfo> saving = repository()->updateProfile(changes);
        // The returned account is not used; reaching the next line is what counts as success.
        co_await std::move(saving);
        shown = account_data::kProfileSaved;
    } catch (const MessageError &refused) {
        shown = refused.message();
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"save profile", caught);
        shown = texts::kProfileSaveFailed.toString();
    }
    if (self)
        showMessage(shown);
}

QCoro::Task<void> DesktopAccountDataScreenState::changePasswordTask()
{
    QPointer<DesktopAccountDataScreenState> self(this);
    if (m_changingPassword)
        co_return;
    // As typed: blanks around a password are part of it.
    const QString password = m_newPasswordField.text();
    const QString repeated = m_repeatPasswordField.text();
    // Length comes before equality, so two equal passwords of five characters are reported as too
    // short.
    if (password.size() < kShortestPassword) {
        showMessage(account_data::kPasswordTooShort);
        co_return;
    }
    if (repeated != password) {
        showMessage(account_data::kPasswordsDiffer);
        co_return;
    }
    // Set only after the checks, so a refused entry can be corrected and sent again at once.
    m_changingPassword = true;
    emit changed();
    ProfileUpdate changes;
    changes.password = password;
    changes.passwordConfirm = repeated;
    QString shown;
    bool done = false;
    try {
        QCoro::Task<AccountInfo> saving = repository()->updateProfile(changes);
        co_await std::move(saving);
        done = true;
    } catch (const MessageError &refused) {
        shown = refused.message();
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"change password", caught);
        shown = account_data::kPasswordChangeFailed;
    }
    if (!self)
        co_return;
    // The fields are emptied only on success. After a refusal or a failure both entries stay for
    // another try.
    if (done) {
        m_newPasswordField.clear();
        m_repeatPasswordField.clear();
        shown = account_data::kPasswordChanged;
    }
    showMessage(shown);
    m_changingPassword = false;
    emit changed();
}

} // namespace tessaro
