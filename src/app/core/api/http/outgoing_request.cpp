#include "core/api/http/outgoing_request.h"

#include <algorithm>

namespace tessaro::http {

namespace {

bool carriesAuthorization(const RequestDescription &request)
{
    return std::any_of(request.headers.begin(), request.headers.end(), [](const auto &header) {
        return header.first.compare("Authorization", Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QNetworkRequest outgoingRequest(const QUrl &url, const RequestDescription &request,
                                const std::optional<QString> &authorization, int idleConnectionMs)
{
    QNetworkRequest built(url);
    built.setRawHeader("Accept", "application/json");
    if (request.body)
        built.setRawHeader("Content-Type", "application/json");
    for (const auto &[name, value] : request.headers)
        built.setRawHeader(name, value);
    if (authorization)
        built.setRawHeader("Authorization", authorization->toUtf8());
    // Qt would carry every header, the session included, to wherever a redirect points.
    const bool stayPut = !request.followRedirects || authorization || carriesAuthorization(request);
    built.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       stayPut ? QNetworkRequest::ManualRedirectPolicy : QNetworkRequest::NoLessSafeRedirectPolicy);
    // One HTTP/2 connection would carry every attempt of a hedged GET, stalled or not.
    built.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Qt's default keeps idle connections for minutes.
    built.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                       std::max(0, (idleConnectionMs + 999) / 1000));
    return built;
}

} // namespace tessaro::http
