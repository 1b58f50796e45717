/*
 * Wraps a program's body so that its exceptions become messages and exit codes.
 */
#include "base/CommandLine.h"

#include <fmt/format.h>

#include <cstdlib>

namespace undercut {

int RunProgram(std::string_view name, int argc, char** argv, const std::function<int(std::span<char*>)>& body) {
    try {
        return body({argv + 1, argv + argc});
    } catch (const UsageError& error) {
        // Caught ahead of `std::exception`, its base class, which would otherwise take usage
        // errors too and end with code 1.
        fmt::print(stderr, "{}: {}\nTry '{} --help'.\n", name, error.what(), name);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace undercut
