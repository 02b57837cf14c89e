#include "reset_checks.h"

#include "account_texts.h"
#include "core/utils/text_rules.h"

namespace tessaro::account {

namespace {

constexpr qsizetype kMinPasswordLength = 8;

} // namespace

bool isFiveDigitCode(const QString &code)
{
    // ecmaRegex anchors "$" at the very end, so a trailing line break does not pass.
    static const QRegularExpression pattern = ecmaRegex(QStringLiteral("^[0-9۰-۹]{5}$"));
    return pattern.match(trimWs(code)).hasMatch();
}

std::optional<QString> resetRefusal(ResetStep step, const ResetInputs &inputs)
{
    switch (step) {
    case ResetStep::Email:
        if (!trimWs(inputs.email).contains(u'@'))
            return kEnterValidEmail;
        break;
    case ResetStep::Code:
        if (!isFiveDigitCode(inputs.code))
            return kEnterFiveDigitCode;
        break;
    case ResetStep::Password:
        // The length first, on the password as typed.
        if (inputs.newPassword.size() < kMinPasswordLength)
            return kPasswordTooShort;
        if (inputs.repeat != inputs.newPassword)
            return kRepeatDiffers;
        break;
    }
    return std::nullopt;
}

} // namespace tessaro::account
