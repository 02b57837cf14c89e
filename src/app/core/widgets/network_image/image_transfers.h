#pragma once

#include "core/widgets/network_image/image_bytes.h"

#include <QHash>
#include <QObject>
#include <QThread>
#include <QUrl>

#include <functional>

namespace tessaro {

struct ImageDownloadLimits {
    // The longest silence on the connection.
    int transferTimeoutMs = 30000;
    // A larger body is given up, so one bad URL cannot fill the memory.
    qint64 maxBytes = 32 * 1024 * 1024;
};

// The pictures' transfers, run on a thread of their own: starting one costs the network stack more
// than a UI thread filling a screen with posters can spare. Asked and answered on the thread that made
// it. An answer holds the body only when it is certainly whole: no transport error, a 2xx status and,
// when the server announced a length, exactly that many bytes.
class ImageTransfers : public QObject {
public:
    using Answer = std::function<void(const ImageBytes &)>;

    ImageTransfers();
    // Ends every transfer still running; their answers never come.
    ~ImageTransfers() override;

    // Starts fetching `url`; `answer` is called once, with the body or why there is none.
    quint64 start(const QUrl &url, ImageDownloadLimits limits, Answer answer);
    // Ends the transfer now; its answer never comes.
    void cancel(quint64 id);

private:
    class Side;
    void answer(quint64 id, const ImageBytes &result);

    QThread m_thread;
    // Lives on m_thread.
    Side *m_side;
    QHash<quint64, Answer> m_waiting;
    quint64 m_lastId = 0;
};

} // namespace tessaro
