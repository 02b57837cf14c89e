#pragma once

#include <QString>

#include <optional>

namespace tessaro::account {

// The steps of the password reset dialog.
enum class ResetStep { Email = 0, Code = 1, Password = 2 };

// What the dialog's inputs hold when its primary button is pressed.
struct ResetInputs {
    QString email;
    QString code;
    QString newPassword;
    QString repeat;
};

// Exactly five digits, ASCII or Persian (U+06F0 to U+06F9) in any mix, once trimmed.
[[nodiscard]] bool isFiveDigitCode(const QString &code);

// The message that stops the step before any request, or none when it may go on.
[[nodiscard]] std::optional<QString> resetRefusal(ResetStep step, const ResetInputs &inputs);

} // namespace tessaro::account
