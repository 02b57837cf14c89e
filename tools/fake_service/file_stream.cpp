#include "file_stream.h"

#include <QFile>
#include <QTcpSocket>

namespace tessaro::fake {

namespace {

constexpr qint64 kChunkBytes = 256 * 1024;
// Enough queued that the socket never waits on the disk, little enough that a slow reader holds no
// large part of the file in memory.
constexpr qint64 kQueuedBytes = 4 * kChunkBytes;

// A child of the socket: it goes with the connection.
class FileStream final : public QObject
{
public:
    FileStream(QTcpSocket &socket, const FilePart &part, std::function<void()> done)
        : QObject(&socket)
        , socket_(socket)
        , file_(part.path)
        , first_(part.first)
        , left_(part.length)
        , done_(std::move(done))
    {
    }

    void start()
    {
        if (!file_.open(QIODevice::ReadOnly) || !file_.seek(first_)) {
            fail();
            return;
        }
        connect(&socket_, &QTcpSocket::bytesWritten, this, &FileStream::fill);
        fill();
    }

private:
    void fill()
    {
        while (left_ > 0 && socket_.bytesToWrite() < kQueuedBytes) {
            const QByteArray chunk = file_.read(std::min(left_, kChunkBytes));
            if (chunk.isEmpty()) {
                fail();
                return;
            }
            socket_.write(chunk);
            left_ -= chunk.size();
        }
        if (left_ > 0)
            return;
        disconnect(&socket_, nullptr, this, nullptr);
        deleteLater();
        done_();
    }

    // A body shorter than its Content-Length must not look whole to the client.
    void fail()
    {
        disconnect(&socket_, nullptr, this, nullptr);
        deleteLater();
        socket_.abort();
    }

    QTcpSocket &socket_;
    QFile file_;
    const qint64 first_;
    qint64 left_;
    std::function<void()> done_;
};

} // namespace

void streamFile(QTcpSocket &socket, const FilePart &part, std::function<void()> done)
{
    (new FileStream(socket, part, std::move(done)))->start();
}

QByteArray readFilePart(const FilePart &part, qint64 limit)
{
    QFile file(part.path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(part.first))
        return {};
    return file.read(std::min(limit, part.length));
}

} // namespace tessaro::fake
