#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace undercut {

struct ConsoleCommandResult {
    static ConsoleCommandResult Ok(std::string message = {}) { return {true, std::move(message)}; }
    static ConsoleCommandResult Error(std::string message) { return {false, std::move(message)}; }
    std::string_view GetVerdict() const { return succeeded ? "Done" : "Failed"; }

    bool succeeded = false;
    std::string message;
};

using ConsoleArguments = std::vector<std::string>;
using ConsoleCommandCallback = std::function<ConsoleCommandResult(const ConsoleArguments&)>;

struct ConsoleCommand {
    std::string name;
    std::string description;
    std::string usage;
    ConsoleCommandCallback callback;
};

class ConsoleCommandException : public std::runtime_error {
public:
    explicit ConsoleCommandException(std::string_view unknownName);

    std::string command;  // In upper case.
};

/// The console's commands, by name in any case.
namespace ConsoleCommandsDatabase {

/// Replaces one of the same name. A blank description or usage gets a default.
void RegisterCommand(ConsoleCommand command);
bool UnregisterCommand(std::string_view name);

bool HasCommand(std::string_view name);
/// Throws `ConsoleCommandException` for an unknown name.
ConsoleCommand GetCommand(std::string_view name);
std::optional<ConsoleCommand> TryGetCommand(std::string_view name);
/// In order of name.
std::vector<ConsoleCommand> GetCommands();

/// Never throws: an unknown name or an exception gives a failed result.
ConsoleCommandResult ExecuteCommand(std::string_view name, const ConsoleArguments& arguments);

}  // namespace ConsoleCommandsDatabase

}  // namespace undercut
