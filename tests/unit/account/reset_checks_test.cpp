/*
 * Checks the password reset's input rules and a few account texts as plain functions, without
 * services or a dialog. The code rule is tested by itself, then each reset step is given a full
 * set of inputs and must return its refusal or none.
 */
#include "reset_checks.h"

#include "account_texts.h"

#include <gtest/gtest.h>

namespace tessaro::account {
namespace {

struct CodeCase {
    const char *name;
    // UTF-16 text, so that the table can hold Persian digits and invisible characters.
    const char16_t *code;
    bool accepted;
};

class FiveDigitCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(FiveDigitCode, AcceptsFiveAsciiOrPersianDigitsOnceTrimmed)
{
    EXPECT_EQ(isFiveDigitCode(QString::fromUtf16(GetParam().code)), GetParam().accepted);
}

// Persian digits count and may be mixed with ASCII ones, but the similar-looking Arabic-Indic
// digits do not. Trimming also drops the no-break space and U+FEFF. The whole text must match, so
// "12345" followed by a newline and "6" is refused.
INSTANTIATE_TEST_SUITE_P(
    Codes, FiveDigitCode,
    ::testing::Values(CodeCase{"Ascii", u"12345", true}, CodeCase{"Persian", u"۱۲۳۴۵", true},
                      CodeCase{"Mixed", u"1۲3۴5", true}, CodeCase{"Blanks", u"  12345\t", true},
                      CodeCase{"NoBreakSpaceAndBom", u"\u00a012345\ufeff", true},
                      CodeCase{"ArabicIndic", u"١٢٣٤٥", false}, CodeCase{"Four", u"1234", false},
                      CodeCase{"Six", u"123456", false}, CodeCase{"Letter", u"12a45", false},
                      CodeCase{"InnerBlank", u"12 345", false}, CodeCase{"NewlineInside", u"12345\n6", false},
                      CodeCase{"Empty", u"", false}),
    [](const ::testing::TestParamInfo<CodeCase> &info) { return std::string(info.param.name); });

// Builds the inputs in the order email, code, new password, repetition.
ResetInputs typed(const char16_t *email, const char16_t *code, const char16_t *newPassword, const char16_t *repeat)
{
    return {QString::fromUtf16(email), QString::fromUtf16(code), QString::fromUtf16(newPassword), QString::fromUtf16(repeat)};
}

struct RefusalCase {
    const char *name;
    ResetStep step;
    ResetInputs inputs;
    // Empty: the step goes on.
    QString refusal;
};

class ResetRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ResetRefusal, StopsTheStepWithItsMessage)
{
    const std::optional<QString> refusal = resetRefusal(GetParam().step, GetParam().inputs);
    // No refusal is turned into an empty string, so that one field of the table can express both
    // outcomes.
    EXPECT_EQ(refusal.value_or(QString()), GetParam().refusal);
}

// Each case fills in just the fields of its own step, so a step that looked at another step's
// empty field would fail here. For the email an "@" is enough once blanks are trimmed: " a@b "
// passes.
INSTANTIATE_TEST_SUITE_P(
    Steps, ResetRefusal,
    ::testing::Values(
        RefusalCase{"EmailWithoutAt", ResetStep::Email, typed(u" ali.example.com ", u"", u"", u""), kEnterValidEmail},
        RefusalCase{"EmailWithAt", ResetStep::Email, typed(u" a@b ", u"", u"", u""), {}},
        RefusalCase{"CodeOfFour", ResetStep::Code, typed(u"", u"1234", u"", u""), kEnterFiveDigitCode},
        RefusalCase{"CodeOfFive", ResetStep::Code, typed(u"", u"۱۲۳۴۵", u"", u""), {}},
        // Seven characters are refused before the repetition is compared.
        RefusalCase{"SevenCharacters", ResetStep::Password, typed(u"", u"", u"1234567", u"x"),
                    kPasswordTooShort},
        // Blanks count: the password is taken as typed.
        RefusalCase{"SevenAndABlank", ResetStep::Password, typed(u"", u"", u" 1234567", u" 1234567"), {}},
        RefusalCase{"EightDiffering", ResetStep::Password, typed(u"", u"", u"12345678", u"12345678 "),
                    kRepeatDiffers},
        RefusalCase{"EightMatching", ResetStep::Password, typed(u"", u"", u"12345678", u"12345678"), {}}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

// U+200C is the zero-width non-joiner, which cannot be seen when comparing texts by eye. Numbers
// stay in ASCII digits within the Persian sentence.
TEST(AccountTexts, RestoreTheJoinerAndWriteNumbersInAscii)
{
    EXPECT_TRUE(kResetTitleCode.contains(u'\u200c'));
    EXPECT_TRUE(codeSentTo(QStringLiteral("a@b")).startsWith(QStringLiteral("کد ارسال\u200cشده به a@b")));
    EXPECT_EQ(expiresIn(297), QStringLiteral("انقضا تا 297 ثانیه"));
    EXPECT_EQ(secureStoreFailure(7), QStringLiteral("دسترسی به ذخیرهٔ امن نشست ناموفق بود (7)."));
}

} // namespace
} // namespace tessaro::account
