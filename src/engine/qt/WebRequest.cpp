#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "engine/platform/WebRequest.h"

namespace undercut {

std::shared_ptr<const WebRequest> WebRequest::PostForm(const std::string& url, const std::string& body) {
    static auto* network = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest message(QUrl(QString::fromStdString(url)));
    message.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    message.setTransferTimeout();

    auto request = std::make_shared<WebRequest>();
    QNetworkReply* reply = network->post(message, QByteArray::fromStdString(body));
    QObject::connect(reply, &QNetworkReply::finished, [request, reply] {
        if (reply->error() != QNetworkReply::NoError) request->error = reply->errorString().toStdString();
        request->isDone = true;
        reply->deleteLater();
    });
    return request;
}

}  // namespace undercut
