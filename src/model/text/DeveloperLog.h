#pragma once

#include <string>

namespace undercut {

/// Where the model's developer checks write their findings: the developer console, reached as a Service.
class DeveloperLog {
public:
    virtual ~DeveloperLog() = default;

    /// To the console, and the program's log with it.
    virtual void Write(const std::string& line) = 0;

    /// Through the service, or to the program's log alone when there is none, as without a window.
    static void Line(const std::string& line);
};

}  // namespace undercut
