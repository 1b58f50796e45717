/*
 * Posts form data to a server on this machine and hands back a request that is filled in later.
 * The caller watches `isDone`, which the event loop sets once the reply has finished.
 */
#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "engine/platform/WebRequest.h"

namespace undercut {

std::shared_ptr<const WebRequest> WebRequest::PostForm(const std::string& url, const std::string& body) {
    if (!IsOnThisMachine(url)) {
        // A refused address comes back already done with its error, and nothing is sent.
        return std::make_shared<const WebRequest>(WebRequest{true, url + " is not on this machine"});
    }
    static auto* network = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest message(QUrl(QString::fromStdString(url)));
    message.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // A stalled transfer is aborted after Qt's default time, so the request still ends, with an
    // error.
    message.setTransferTimeout();
    // A redirect could lead to another machine, so none is followed.
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    auto request = std::make_shared<WebRequest>();
    QNetworkReply* reply = network->post(message, QByteArray::fromStdString(body));
    // The handler holds a share of the request, so it stays valid even if the caller drops its
    // own.
    QObject::connect(reply, &QNetworkReply::finished, [request, reply] {
        if (reply->error() != QNetworkReply::NoError) {
            request->error = reply->errorString().toStdString();
        } else if (reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) {
            // Qt reports no error for a redirect it does not follow, so it is recognised by its
            // target.
            request->error = "The answer was a redirect, which is not followed";
        }
        request->isDone = true;
        reply->deleteLater();
    });
    return request;
}

bool WebRequest::IsOnThisMachine(const std::string& url) {
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty()) return false;
    const QString host = address.host();
    // No name is looked up: a host that is neither "localhost" nor a numeric address gives a null
    // address, which is not loopback.
    return host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

}  // namespace undercut
