#pragma once

#include <memory>
#include <string>
#include <vector>

class QTcpServer;

namespace undercut {

/// An HTTP server on the loopback address that keeps the body of every request. The window's frames run it.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string GetUrl() const;
    /// While it is down, connections are refused.
    void SetUp(bool isUp);

    std::vector<std::string> bodies;
    std::string refusedText;  // A request whose body holds this gets an error, and is not kept.
    std::string redirectTo;   // Unless empty, every request is sent there, and is not kept.

private:
    std::unique_ptr<QTcpServer> server;
    int port = 0;
};

}  // namespace undercut
