/*
 * Runs the fake service as a child process and talks to it over HTTP in a blocking way. Starting
 * waits for the line on standard output that announces the address, and requests are built from
 * that address. Standard error is collected in one buffer, which serves both the start error and
 * later waits for a message.
 */
#include "fake_process.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRegularExpression>

namespace {

constexpr int kStartLimitMs = 10000;

} // namespace

FakeProcess::~FakeProcess()
{
    // A QProcess must not be destroyed while its child runs, so the child is killed and waited
    // for.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

bool FakeProcess::start(const QStringList &arguments, QString *error)
{
    // Connected before the start, so that early messages are kept for the error text below.
    QObject::connect(&process_, &QProcess::readyReadStandardError, [this] { stderr_ += process_.readAllStandardError(); });
    process_.start(QStringLiteral(FAKE_SERVICE_BINARY), arguments);
    const QDeadlineTimer deadline(kStartLimitMs);
    // Data may arrive as part of a line, so one wait is not enough. The loop ends on a full line,
    // the child's exit or the deadline.
    while (!process_.canReadLine() && process_.state() != QProcess::NotRunning && !deadline.hasExpired())
        process_.waitForReadyRead(int(deadline.remainingTime()));
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    static const QRegularExpression ready(QStringLiteral("^fake_service listening on (http://127\\.0\\.0\\.1:\\d+)$"));
    const auto match = ready.match(line);
    // An early exit or a timeout leaves no matching line and also ends here.
    if (!match.hasMatch()) {
        *error = QStringLiteral("no ready line; got \"%1\", stderr \"%2\"").arg(line, QString::fromUtf8(stderr_ + process_.readAllStandardError()));
        return false;
    }
    baseUrl_ = match.captured(1);
    return true;
}

bool FakeProcess::waitForStderr(const QByteArray &needle)
{
    const QDeadlineTimer deadline(kStartLimitMs);
    // waitForReadyRead() reacts to the current read channel, so it has to be standard error during
    // the wait. It is set back afterwards for reads of standard output.
    process_.setReadChannel(QProcess::StandardError);
    while (!stderr_.contains(needle) && !deadline.hasExpired()) {
        if (process_.waitForReadyRead(int(deadline.remainingTime())))
            stderr_ += process_.readAllStandardError();
    }
    process_.setReadChannel(QProcess::StandardOutput);
    return stderr_.contains(needle);
}

Fetched fetch(QNetworkAccessManager &manager, const QString &url, const FetchOptions &options)
{
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(options.transferTimeoutMs);
    for (const auto &[name, value] : options.headers)
        request.setRawHeader(name, value);
    // Qt reads a custom "HEAD" like any verb and would wait for a body.
    QNetworkReply *reply = options.verb == "HEAD" ? manager.head(request)
                                                  : manager.sendCustomRequest(request, options.verb, options.body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would not signal again, and the loop would never quit.
    if (!reply->isFinished())
        loop.exec();

    Fetched fetched;
    fetched.error = reply->error();
    // If no response arrived, the attribute is empty and the status becomes 0.
    fetched.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        fetched.body = reply->readAll();
    for (const auto &[name, value] : reply->rawHeaderPairs())
        fetched.headers.insert(name.toLower(), value);
    reply->deleteLater();
    return fetched;
}
