#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStringList>

#include <optional>

// The fake_service binary run as a child process, and a blocking HTTP helper for talking to it.
class FakeProcess
{
public:
    ~FakeProcess();

    // Starts the binary with the arguments and waits for its "listening on" line.
    bool start(const QStringList &arguments, QString *error);
    QString baseUrl() const { return baseUrl_; }
    bool running() const { return process_.state() == QProcess::Running; }
    // Waits until the process has written text containing `needle` to stderr; false at the deadline.
    bool waitForStderr(const QByteArray &needle);

private:
    QProcess process_;
    QString baseUrl_;
    QByteArray stderr_;
};

struct Fetched
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers; // names in lower case
};

struct FetchOptions
{
    QByteArray verb = "GET";
    QByteArray body = {};
    QList<QPair<QByteArray, QByteArray>> headers = {};
    int transferTimeoutMs = 10000;
};

// Sends one request and runs the event loop until it ends.
Fetched fetch(QNetworkAccessManager &manager, const QString &url, const FetchOptions &options = {});
