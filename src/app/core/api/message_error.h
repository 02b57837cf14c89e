#pragma once

#include <QString>

#include <stdexcept>

namespace tessaro {

// An error whose message is meant for the user, as the service or a check worded it.
class MessageError : public std::runtime_error {
public:
    explicit MessageError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    [[nodiscard]] const QString &message() const { return m_message; }

private:
    QString m_message;
};

// A refused argument with a message for the user (an installer URL that is not acceptable, for one).
class ArgumentMessageError : public MessageError {
public:
    using MessageError::MessageError;
};

} // namespace tessaro
