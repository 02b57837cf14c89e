#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QHttpServerRequest;
class QTcpSocket;

namespace tessaro::fake {

using QueryItems = QList<QPair<QString, QString>>;
using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One request, copied out of Qt's parser so that a delayed answer can still read it.
struct IncomingRequest
{
    QString method;      // upper case: "GET", "HEAD", "POST", ...
    QString path;        // percent-decoded
    QByteArray rawQuery; // as sent, without the "?"
    QueryItems query;    // form-decoded, in the order sent
    HeaderList headers;  // names as sent
    QByteArray body;
    quint16 clientPort = 0;

    static IncomingRequest from(const QHttpServerRequest &request, const QTcpSocket &socket);

    // First value of a header, by case-insensitive name; empty when absent.
    QByteArray header(QByteArrayView name) const;
    bool isHead() const { return method == QLatin1String("HEAD"); }
};

// Reads a query as a form-reading server does: pairs split at "&", "+" as a blank, then percent-decoding.
QueryItems decodeFormQuery(const QByteArray &raw);

} // namespace tessaro::fake
