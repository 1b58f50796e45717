#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace undercut {

/// A mistake in a program's arguments; the program then says how to ask for help.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs a program's body on its arguments (the program's own name left out). A usage error ends it with code 2 and
/// any other exception with code 1, each said on standard error under the program's name.
int RunProgram(std::string_view name, int argc, char** argv, const std::function<int(std::span<char*>)>& body);

}  // namespace undercut
