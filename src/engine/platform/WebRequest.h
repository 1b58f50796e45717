#pragma once

#include <memory>
#include <string>

namespace undercut {

/// An HTTP request that is under way or over. It needs a window, whose frames carry it along.
struct WebRequest {
    /// The request goes on even if the result is not kept.
    static std::shared_ptr<const WebRequest> PostForm(const std::string& url, const std::string& body);

    bool isDone = false;
    std::string error;  // Empty after a success.
};

}  // namespace undercut
