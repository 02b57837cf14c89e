#include "fake_server.h"

#include "file_stream.h"
#include "reply_source.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QTimer>

namespace tessaro::fake {

namespace {

const QString kApiPrefix = QStringLiteral("/wp-json/");
constexpr int kThrottleTickMs = 50;

// The request as a rule with a range tamper wants the usual answer to see it.
IncomingRequest tampered(const IncomingRequest &request, const std::optional<ScriptStep> &step)
{
    if (!step || step->range == RangeTamper::None)
        return request;
    IncomingRequest changed = request;
    const QByteArray range = request.header("Range");
    changed.headers.removeIf([](const auto &header) { return header.first.compare("Range", Qt::CaseInsensitive) == 0; });
    if (step->range == RangeTamper::Shift && range.startsWith("bytes=")) {
        const qsizetype dash = range.indexOf('-');
        bool ok = false;
        const qint64 start = range.mid(6, dash - 6).toLongLong(&ok);
        if (ok)
            changed.headers.append({"Range", "bytes=" + QByteArray::number(start + step->shiftBytes) + '-'});
    }
    return changed;
}

} // namespace

FakeServer::FakeServer(const ServiceOptions &options, QObject *parent)
    : QAbstractHttpServer(parent)
    , options_(options)
    , fixtures_(options.fixturesDir)
    , media_(options.mediaDir)
    , control_(scripts_, log_, [this] { closeStalled(); })
{
}

FakeServer::~FakeServer() = default;

bool FakeServer::start(QString *error)
{
    if (!log_.open(options_.requestLogPath, error))
        return false;
    port_ = listen(QHostAddress::LocalHost, options_.port);
    if (port_ == 0) {
        *error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(options_.port);
        return false;
    }
    fixtures_.setBaseUrl(baseUrl());
    return true;
}

QString FakeServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

bool FakeServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // A reply's head and body leave in two writes; with Nagle's rule the body would wait for the
    // client's delayed acknowledgement of the head, about 40 ms on a connection in use.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const IncomingRequest incoming = IncomingRequest::from(request, *socket);
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    if (ControlApi::handles(incoming)) {
        writeReply(*responder, control_.answer(incoming), incoming.isHead());
        return true;
    }
    const std::optional<ScriptStep> step = scripts_.take(incoming);
    log_.record(incoming, step ? actionName(step->action) : QString());
    emit received(incoming.method, incoming.path);
    act(incoming, step, responder, socket);
    return true;
}

void FakeServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Every request is handled above; this only satisfies the base class.
    QHttpServerResponder responder = makeResponder(request, socket);
    writeReply(responder, errorReply(404, QStringLiteral("rest_no_route"), request.url().path()), false);
}

Reply FakeServer::usualAnswer(const IncomingRequest &request, qint64 *delayMs)
{
    if (MediaFiles::handles(request))
        return media_.answer(request);
    if (request.path.startsWith(kApiPrefix)) {
        if (auto answer = fixtures_.answer(request)) {
            *delayMs += answer->delayMs;
            return answer->reply;
        }
    }
    return errorReply(404, QStringLiteral("rest_no_route"),
                      QStringLiteral("No fixture route matches %1 %2").arg(request.method, request.path));
}

void FakeServer::act(const IncomingRequest &request, const std::optional<ScriptStep> &step, Responder responder,
                     QPointer<QTcpSocket> socket)
{
    qint64 delayMs = step ? step->delayMs : 0;
    const ScriptAction action = step ? step->action : ScriptAction::Delay;

    // The reply is made now, so a fixture's own delay adds to the script's.
    Reply reply;
    if (action == ScriptAction::Respond) {
        try {
            reply = replyFromEntry(step->entry, fixtures_.context(), QStringLiteral("script rule for %1").arg(request.path));
        } catch (const FixtureError &error) {
            reportFixtureError(QString::fromUtf8(error.what()));
            reply = errorReply(500, QStringLiteral("fixture_error"), QString::fromUtf8(error.what()));
        }
    } else if (action != ScriptAction::Stall && action != ScriptAction::Drop) {
        reply = usualAnswer(tampered(request, step), &delayMs);
    }

    const bool head = request.isHead();
    const qint64 cutBytes = step ? step->cutBytes : 0;
    const qint64 bytesPerSecond = step ? step->bytesPerSecond : 0;
    // A file part streams only in the usual answer; the faults write from memory what they send of it.
    if (reply.file && action != ScriptAction::Delay) {
        const bool cutShort = action == ScriptAction::Cut || (action == ScriptAction::Hold && !step->resumeMs);
        reply.body = readFilePart(*reply.file, cutShort ? cutBytes : reply.file->length);
        reply.file.reset();
    }
    const std::optional<qint64> resumeMs = step ? step->resumeMs : std::nullopt;
    auto finish = [this, action, reply, head, cutBytes, resumeMs, bytesPerSecond, responder, socket, method = request.method,
                   path = request.path] {
        if (!socket)
            return;
        switch (action) {
        case ScriptAction::Delay:
        case ScriptAction::Respond:
            // A body goes to the socket as the array itself, which its buffer then shares (the responder
            // would copy it); a media file goes as it is read.
            writeReply(*responder, reply, head, 0);
            if (head)
                break;
            if (reply.file) {
                streamFile(*socket, *reply.file, [this, method, path] { emit answered(method, path); });
                return;
            }
            socket->write(reply.body);
            break;
        case ScriptAction::Cut:
            writeReply(*responder, reply, head, cutBytes);
            socket->disconnectFromHost();
            break;
        case ScriptAction::Hold:
            writeReply(*responder, reply, head, cutBytes);
            if (head || !resumeMs) {
                stall(responder, socket);
                break;
            }
            // The responder lives as long as the body is still on its way, as for a throttle.
            QTimer::singleShot(std::chrono::milliseconds(*resumeMs), Qt::PreciseTimer, socket.data(),
                               [socket, responder, rest = reply.body.mid(cutBytes)] { socket->write(rest); });
            break;
        case ScriptAction::Throttle:
            if (head)
                writeReply(*responder, reply, head);
            else
                throttle(reply, bytesPerSecond, responder, socket);
            break;
        case ScriptAction::Stall:
            stall(responder, socket);
            break;
        case ScriptAction::Drop:
            socket->abort();
            break;
        }
        emit answered(method, path);
    };
    if (delayMs == 0)
        finish();
    else
        QTimer::singleShot(std::chrono::milliseconds(delayMs), Qt::PreciseTimer, this, finish);
}

void FakeServer::stall(Responder responder, QPointer<QTcpSocket> socket)
{
    stalled_.push_back({socket, responder});
    connect(socket.data(), &QTcpSocket::disconnected, this, [this, raw = socket.data()] {
        std::erase_if(stalled_, [raw](const Stalled &entry) { return !entry.socket || entry.socket == raw; });
    });
}

void FakeServer::throttle(const Reply &reply, qint64 bytesPerSecond, Responder responder, QPointer<QTcpSocket> socket)
{
    // The status line, headers and the first tick's bytes through the responder; the rest straight to the
    // socket, a tick's worth at a time, so the client sees a slow but steady body.
    const qint64 perTick = std::max<qint64>(1, bytesPerSecond * kThrottleTickMs / 1000);
    writeReply(*responder, reply, false, perTick);
    auto sent = std::make_shared<qint64>(std::min<qint64>(perTick, reply.body.size()));
    auto timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [timer, socket, sent, perTick, body = reply.body, responder] {
        if (!socket || *sent >= body.size()) {
            timer->deleteLater();
            return;
        }
        // Nothing more is queued while the client reads slower than the throttle.
        if (socket->bytesToWrite() > perTick * 4)
            return;
        const qint64 length = std::min<qint64>(perTick, body.size() - *sent);
        socket->write(body.constData() + *sent, length);
        *sent += length;
    });
    timer->start(kThrottleTickMs);
}

void FakeServer::closeStalled()
{
    std::vector<Stalled> stalled;
    stalled.swap(stalled_);
    for (const Stalled &entry : stalled) {
        if (entry.socket)
            entry.socket->abort();
    }
}

} // namespace tessaro::fake
