#pragma once

#include <memory>
#include <string>

namespace undercut {

/// An HTTP request that is under way or over. It needs a window, whose frames carry it along.
/// The game sends nothing over the network: only this machine's own addresses are ever asked.
struct WebRequest {
    /// The request goes on even if the result is not kept. One to another machine fails at once, and one that is
    /// answered with a redirect fails without following it.
    static std::shared_ptr<const WebRequest> PostForm(const std::string& url, const std::string& body);
    /// Whether the address names this machine: `localhost` or a loopback address.
    static bool IsOnThisMachine(const std::string& url);

    bool isDone = false;
    std::string error;  // Empty after a success.
};

}  // namespace undercut
