#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace tessaro {

// Why the play link gave nothing to play, in Persian for the user. Its own type: pages catch it apart
// from HTTP failures and mapping errors and show `message` unchanged.
class PlaybackException : public std::exception {
public:
    PlaybackException(QString code, QString message, std::optional<int> statusCode = std::nullopt);

    // The service's own code when it sent one, else one of the client's codes below.
    [[nodiscard]] const QString &code() const { return m_code; }
    [[nodiscard]] const QString &message() const { return m_message; }
    // The status of the reply that failed; none without a reply and for the client's own checks.
    [[nodiscard]] std::optional<int> statusCode() const { return m_statusCode; }

    // "PlaybackException(<code>, <status or null>): <message>"
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const char *what() const noexcept override { return m_what.c_str(); }

    // The client's codes.
    [[nodiscard]] static QString invalidResponse() { return QStringLiteral("invalid_response"); }
    [[nodiscard]] static QString noStream() { return QStringLiteral("no_stream"); }
    [[nodiscard]] static QString timeout() { return QStringLiteral("timeout"); }
    [[nodiscard]] static QString network() { return QStringLiteral("network"); }
    [[nodiscard]] static QString loginRequired() { return QStringLiteral("login_required"); }
    [[nodiscard]] static QString subscriptionRequired() { return QStringLiteral("subscription_required"); }
    [[nodiscard]] static QString playFailed() { return QStringLiteral("play_failed"); }

private:
    QString m_code;
    QString m_message;
    std::optional<int> m_statusCode;
    std::string m_what;
};

} // namespace tessaro
