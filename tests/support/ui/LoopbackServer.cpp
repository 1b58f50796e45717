/*
 * Answers HTTP requests through Qt signals, so nothing is received until the event loop runs. Each
 * connection carries one request, which is kept, refused or redirected according to the public
 * fields at that moment.
 */
#include "support/ui/LoopbackServer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace undercut {

LoopbackServer::LoopbackServer() : server(std::make_unique<QTcpServer>()) {
    QObject::connect(server.get(), &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = server->nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
            // Peeking leaves the bytes in the socket, so when a request arrives in pieces each
            // signal sees it from its start. With 60 of 100 body bytes there, the handler returns
            // and waits for more.
            const std::string request = socket->peek(socket->bytesAvailable()).toStdString();
            const std::string lengthHeader = "Content-Length: ";
            const size_t headerEnd = request.find("\r\n\r\n");
            if (headerEnd == std::string::npos) return;
            const std::string body = request.substr(headerEnd + 4);
            if (body.size() < std::stoul(request.substr(request.find(lengthHeader) + lengthHeader.size()))) return;

            const bool isRefused = !refusedText.empty() && body.find(refusedText) != std::string::npos;
            if (!redirectTo.empty()) {
                socket->write(("HTTP/1.1 307 Elsewhere\r\nLocation: " + redirectTo).c_str());
            } else {
                if (!isRefused) bodies.push_back(body);
                socket->write(isRefused ? "HTTP/1.1 500 No" : "HTTP/1.1 200 OK");
            }
            // The leading line break ends the status or Location line written above.
            socket->write("\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
        });
    });
    SetUp(true);
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::GetUrl() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/collect";
}

void LoopbackServer::SetUp(bool isUp) {
    if (!isUp) return server->close();
    if (!server->listen(QHostAddress::LocalHost, static_cast<quint16>(port)))
        throw std::runtime_error("Cannot listen on the loopback address");
    // Port 0 lets the system choose; keeping its choice makes a later SetUp(true) listen at the
    // same URL.
    port = server->serverPort();
}

}  // namespace undercut
