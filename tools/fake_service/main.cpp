/*
 * Starts the service from the command line: it checks the options, builds the server, loads any
 * start script, and then listens and prints the address. Faults found here go to stderr with exit
 * code 2 before that line is printed, so a reader that sees the address can connect.
 */
#include "fake_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "fake_service: %s\n", message.toUtf8().constData());
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace tessaro::fake;

    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fake_service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the video service's REST API, for development and tests."));
    parser.addHelpOption();
    const QCommandLineOption fixtures(QStringLiteral("fixtures"), QStringLiteral("Folder holding routes.json and its body files."), QStringLiteral("DIR"));
    const QCommandLineOption media(QStringLiteral("media"), QStringLiteral("Folder served under /media/."), QStringLiteral("DIR"));
    const QCommandLineOption requestLog(QStringLiteral("request-log"), QStringLiteral("File that receives one JSON line per request."), QStringLiteral("FILE"));
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Script rules applied from the start."), QStringLiteral("FILE"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1; 0 picks a free one."), QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({fixtures, media, requestLog, script, port});
    // Ends the program itself after --help or on an unknown option, so neither reaches the checks
    // below.
    parser.process(application);

    ServiceOptions options;
    options.fixturesDir = parser.value(fixtures);
    options.mediaDir = parser.value(media);
    options.requestLogPath = parser.value(requestLog);
    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    // The range is checked before the cast to 16 bits, where 65536 would wrap to 0 and quietly ask
    // for a free port. Text such as "abc" or "-1" already fails the conversion.
    if (!portOk || portNumber > 65535)
        return fail(QStringLiteral("--port must be a number from 0 to 65535"));
    options.port = quint16(portNumber);
    // Both folders are optional; an empty value means the option was not given and is passed on as
    // it is.
    for (const QString &dir : {options.fixturesDir, options.mediaDir}) {
        if (!dir.isEmpty() && !QFileInfo(dir).isDir())
            return fail(QStringLiteral("%1 is not a folder").arg(dir));
    }

    FakeServer server(options);
    // Rules go in before the server listens, so the very first request can already meet them.
    if (parser.isSet(script)) {
        QFile file(parser.value(script));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
        try {
            server.scripts().add(parseJson(file.readAll(), file.fileName()));
        } catch (const FixtureError &error) {
            return fail(QString::fromUtf8(error.what()));
        }
    }

    QString error;
    if (!server.start(&error))
        return fail(error);
    // Scripts read this one line to learn the port.
    std::printf("fake_service listening on %s\n", server.baseUrl().toUtf8().constData());
    // Output to a pipe is usually buffered in blocks; without the flush a waiting script might not
    // see the line while the event loop runs.
    std::fflush(stdout);
    return application.exec();
}
