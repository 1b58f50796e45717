#pragma once

#include <string>
#include <vector>

#include "base/Log.h"

namespace undercut {

/// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> errors;  // Exceptions too.
    std::vector<std::string> warnings;
    std::vector<std::string> messages;

private:
    LogListener listener;
};

}  // namespace undercut
