#pragma once

#include <memory>

class QNetworkAccessManager;

namespace tessaro::http {

// The client's network access manager, which holds its pooled connections. Requests keep the manager
// they started on alive until they end, so a fresh one can take over while they finish.
class ConnectionPool {
public:
    ConnectionPool();

    [[nodiscard]] std::shared_ptr<QNetworkAccessManager> current() const { return m_manager; }

    // After a connect time-out: Qt keeps a connection whose TLS handshake never ended and queues every
    // later request to that host behind it, so new requests start on a new manager. Once per stuck
    // manager, however many of its requests timed out.
    void replace(const std::shared_ptr<QNetworkAccessManager> &stuck);

private:
    std::shared_ptr<QNetworkAccessManager> m_manager;
};

} // namespace tessaro::http
