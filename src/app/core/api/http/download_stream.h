#pragma once

#include "core/api/http/transport_failure.h"

#include <QObject>

#include <memory>
#include <optional>

class QNetworkReply;

namespace tessaro::http {

// Writes the body of a 2xx reply into a download's file as it arrives, so a large file never sits in
// memory, and passes the reply's progress on. The body of any other status stays in the reply, for the
// failure to carry. A child of the reply.
class DownloadStream : public QObject {
public:
    DownloadStream(QNetworkReply *reply, std::shared_ptr<DownloadTarget> target);

    // Once the reply has finished: writes what is left; false when writing failed.
    bool finish();
    // Set when writing failed; the reply was aborted for it.
    [[nodiscard]] const std::optional<TransportFailure> &failure() const { return m_failure; }

private:
    [[nodiscard]] bool isSuccess() const;
    void writeAvailable();

    QNetworkReply *m_reply;
    std::shared_ptr<DownloadTarget> m_target;
    std::optional<TransportFailure> m_failure;
};

} // namespace tessaro::http
