#include "core/api/http/connection_pool.h"

#include <QNetworkAccessManager>

namespace tessaro::http {

namespace {

std::shared_ptr<QNetworkAccessManager> makeManager()
{
    // The last request may end inside a signal of one of the manager's replies.
    return std::shared_ptr<QNetworkAccessManager>(new QNetworkAccessManager,
                                                  [](QNetworkAccessManager *manager) { manager->deleteLater(); });
}

} // namespace

ConnectionPool::ConnectionPool()
    : m_manager(makeManager())
{
}

void ConnectionPool::replace(const std::shared_ptr<QNetworkAccessManager> &stuck)
{
    if (stuck == m_manager)
        m_manager = makeManager();
}

} // namespace tessaro::http
