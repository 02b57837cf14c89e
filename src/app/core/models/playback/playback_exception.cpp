/*
 * Formats the exception's text once, at construction, so that what() can return a pointer into a
 * stored string.
 */
#include "core/models/playback/playback_exception.h"

namespace tessaro {

// m_what must stay declared after the other members, because toString() reads them while it is
// being initialised.
PlaybackException::PlaybackException(QString code, QString message, std::optional<int> statusCode)
    : m_code(std::move(code)), m_message(std::move(message)), m_statusCode(statusCode), m_what(toString().toStdString())
{
}

QString PlaybackException::toString() const
{
    const QString status = m_statusCode ? QString::number(*m_statusCode) : QStringLiteral("null");
    return QStringLiteral("PlaybackException(") + m_code + QStringLiteral(", ") + status + QStringLiteral("): ") + m_message;
}

} // namespace tessaro
