/*
 * Keeps the console's commands in one table shared by the whole program, under lower-cased names,
 * so that each lookup lowers its name first. Running a command looks it up, calls its callback and
 * turns a standard exception into a failed result.
 */
#include "tools/console/ConsoleCommandsDatabase.h"

#include <map>

#include "base/Strings.h"

namespace undercut {

namespace {

/// Keyed in lower case.
std::map<std::string, ConsoleCommand>& CommandTable() {
    // Built on the first call, so commands can be registered during the start-up of other static
    // objects too.
    static std::map<std::string, ConsoleCommand> table;
    return table;
}

}  // namespace

ConsoleCommandException::ConsoleCommandException(std::string_view unknownName)
    : std::runtime_error("There is no command \"" + Strings::ToUpper(unknownName) + "\"; try 'help'."),
      command(Strings::ToUpper(unknownName)) {}

namespace ConsoleCommandsDatabase {

void RegisterCommand(ConsoleCommand command) {
    if (Strings::Trim(command.description).empty()) command.description = "No description.";
    if (Strings::Trim(command.usage).empty()) command.usage = "No usage given.";
    // Taken before the move below, which may leave command.name empty.
    const std::string key = Strings::ToLower(command.name);
    CommandTable()[key] = std::move(command);
}

bool UnregisterCommand(std::string_view name) {
    return CommandTable().erase(Strings::ToLower(name)) > 0;
}

bool HasCommand(std::string_view name) {
    return CommandTable().contains(Strings::ToLower(name));
}

ConsoleCommand GetCommand(std::string_view name) {
    if (!HasCommand(name)) throw ConsoleCommandException(name);
    return CommandTable().at(Strings::ToLower(name));
}

std::optional<ConsoleCommand> TryGetCommand(std::string_view name) {
    return HasCommand(name) ? std::optional(GetCommand(name)) : std::nullopt;
}

std::vector<ConsoleCommand> GetCommands() {
    std::vector<ConsoleCommand> commands;
    for (const auto& [key, command] : CommandTable()) commands.push_back(command);
    return commands;
}

ConsoleCommandResult ExecuteCommand(std::string_view name, const ConsoleArguments& arguments) {
    try {
        // GetCommand returns a copy, so the callback may unregister or replace its own command
        // while it runs. An empty callback throws std::bad_function_call, which ends as a failed
        // result too.
        return GetCommand(name).callback(arguments);
    } catch (const std::exception& exception) {
        return ConsoleCommandResult::Error(exception.what());
    }
}

}  // namespace ConsoleCommandsDatabase

}  // namespace undercut
