/*
 * Registers the console's own commands for quitting, help and scenes, and offers a delayed call
 * for other code. Each command is a function from its arguments to a result, with failures
 * returned as error texts instead of thrown. The scene commands share one wrapper, which handles a
 * missing name before the command itself runs.
 */
#include "tools/console/BuiltInCommands.h"

#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "tools/console/ConsoleCommandsDatabase.h"

namespace undercut {

namespace {

using Result = ConsoleCommandResult;

/// A name in a failure, in quotes, so that an empty one, as two blanks in a row give, still reads.
std::string Quoted(const std::string& name, fmt::format_string<std::string> pattern) {
    return fmt::format(pattern, '"' + name + '"');
}

Result DescribeCommand(const std::string& name) {
    try {
        // GetCommand throws for an unknown name, and the exception carries that name into the
        // message.
        const ConsoleCommand command = ConsoleCommandsDatabase::GetCommand(name);
        return Result::Ok(fmt::format("{}: {}\nUsage: {}", command.name, command.description, command.usage));
    } catch (const ConsoleCommandException& unknown) {
        return Result::Error(Quoted(unknown.command, "There is no help for {}."));
    }
}

Result HelpCommand(const ConsoleArguments& arguments) {
    // Only the first argument is used; further ones are ignored.
    if (!arguments.empty()) return DescribeCommand(arguments.front());
    std::string list = "Commands:\n";
    // Read from the database on each call, so commands registered elsewhere are listed too.
    for (const ConsoleCommand& command : ConsoleCommandsDatabase::GetCommands()) {
        list += fmt::format("  {}: {}\n", command.name, command.description);
    }
    return Result::Ok(list + "Type 'help' and a name for its usage.");
}

Result QuitCommand(const ConsoleArguments&) {
    Application::Quit();
    return Result::Ok();
}

Result LoadSceneCommand(const std::string& scene) {
    if (!Scenes::Exists(scene)) return Result::Error(Quoted(scene, "There is no scene {}."));
    // Load puts a scene beside the others, so loading one twice is refused here.
    if (Scenes::IsLoaded(scene)) return Result::Error(Quoted(scene, "{} is loaded already."));
    Scenes::Load(scene);
    return Result::Ok("Loaded " + scene + ".");
}

Result UnloadSceneCommand(const std::string& scene) {
    const GameObject* root = Scenes::Find(scene);
    // Checked before Unload, which would otherwise be asked to remove a scene that must stay. A
    // scene that is not found passes this test and gets the "not loaded" answer below.
    if (root && root->persistent) return Result::Error(Quoted(scene, "The game cannot run without {}."));
    return Scenes::Unload(scene) ? Result::Ok("Unloaded " + scene + ".")
                                 : Result::Error(Quoted(scene, "{} is not loaded."));
}

Result SetActiveSceneCommand(const std::string& scene) {
    return Scenes::SetActive(scene) ? Result::Ok(scene + " is now the active scene.")
                                    : Result::Error(Quoted(scene, "{} is not loaded."));
}

/// Without a scene's name the command describes itself.
void RegisterSceneCommand(const std::string& name, const std::string& description, Result (*run)(const std::string&)) {
    // Everything is captured by value, because the callback is run long after these parameters are
    // gone.
    const auto callback = [=](const ConsoleArguments& arguments) {
        return arguments.empty() ? DescribeCommand(name) : run(arguments.front());
    };
    // The usage is built from the name: "load" gives "load SCENE".
    ConsoleCommandsDatabase::RegisterCommand({name, description, name + " SCENE", callback});
}

// The action is taken by value so that the coroutine owns it throughout the wait; a reference
// could outlive the caller's function object.
Coroutine CallAfter(float seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace

REGISTER_BEHAVIOUR(BuiltInCommands);

// The quit and help commands accept an empty argument list; the scene commands answer it with
// their own description.
void BuiltInCommands::RegisterAll() {
    ConsoleCommandsDatabase::RegisterCommand({"quit", "Ends the game without saving.", "quit", QuitCommand});
    ConsoleCommandsDatabase::RegisterCommand(
        {"help", "Lists the commands, or describes one.", "help [COMMAND]", HelpCommand});
    RegisterSceneCommand("load", "Loads a scene beside the others.", LoadSceneCommand);
    RegisterSceneCommand("unload", "Unloads a scene.", UnloadSceneCommand);
    RegisterSceneCommand("activate", "Makes a loaded scene the active one.", SetActiveSceneCommand);
}

void BuiltInCommands::InvokeAfterDelay(Behaviour& host, std::function<void()> action, float seconds) {
    // A delay of 0 runs the action before this returns, not on a later frame, so callers must be
    // ready for its effects at once. Any other delay returns first and leaves the action to a
    // coroutine on the host.
    if (seconds == 0) return action();
    host.StartCoroutine(CallAfter(seconds, std::move(action)));
}

}  // namespace undercut
