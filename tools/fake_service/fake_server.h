#pragma once

#include "control_api.h"
#include "fixture_store.h"
#include "media_files.h"
#include "request_log.h"
#include "script_book.h"

#include <QAbstractHttpServer>
#include <QPointer>

#include <memory>
#include <vector>

class QHttpServerResponder;
class QTcpSocket;

namespace tessaro::fake {

struct ServiceOptions
{
    QString fixturesDir;
    QString mediaDir;
    QString requestLogPath;
    quint16 port = 0;
};

// The fake service. Built on Qt's low-level server rather than QHttpServer's router: a handler there
// must answer before it returns, and here an answer may come later (delay), never (stall) or not at
// all (drop), which needs the responder and the socket.
class FakeServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    explicit FakeServer(const ServiceOptions &options, QObject *parent = nullptr);
    ~FakeServer() override;

    // Opens the request log and listens on 127.0.0.1; returns false with the reason.
    bool start(QString *error);
    quint16 port() const { return port_; }
    QString baseUrl() const;
    ScriptBook &scripts() { return scripts_; }

signals:
    // A request of the app was logged; its answer follows, at once or later.
    void received(const QString &method, const QString &path);
    // The request's exchange has ended on the service's side: its answer (whole, cut or held) is written,
    // or its connection is dropped or stalled. The app reads it afterwards.
    void answered(const QString &method, const QString &path);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    using Responder = std::shared_ptr<QHttpServerResponder>;
    struct Stalled
    {
        QPointer<QTcpSocket> socket;
        Responder responder;
    };

    void act(const IncomingRequest &request, const std::optional<ScriptStep> &step, Responder responder,
             QPointer<QTcpSocket> socket);
    Reply usualAnswer(const IncomingRequest &request, qint64 *delayMs);
    void stall(Responder responder, QPointer<QTcpSocket> socket);
    void throttle(const Reply &reply, qint64 bytesPerSecond, Responder responder, QPointer<QTcpSocket> socket);
    void closeStalled();

    ServiceOptions options_;
    quint16 port_ = 0;
    FixtureStore fixtures_;
    MediaFiles media_;
    ScriptBook scripts_;
    RequestLog log_;
    ControlApi control_;
    std::vector<Stalled> stalled_;
};

} // namespace tessaro::fake
