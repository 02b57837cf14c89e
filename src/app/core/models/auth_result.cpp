/*
 * Turns the optional message and account into QVariants for the property system.
 */
#include "core/models/auth_result.h"

namespace tessaro {

QVariant AuthResult::messageValue() const
{
    return m_message ? QVariant(*m_message) : QVariant();
}

QVariant AuthResult::accountValue() const
{
    // AccountInfo is not a built-in QVariant type, hence fromValue.
    return m_account ? QVariant::fromValue(*m_account) : QVariant();
}

} // namespace tessaro
