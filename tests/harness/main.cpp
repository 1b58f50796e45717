/*
 * Looks up the first argument in a table of commands and runs the match with the remaining
 * arguments. Whether the run failed is read from the log: exceptions and missing texts are logged
 * as errors, and a listener turns these into exit code 1. A missing or unknown command prints the
 * usage and gives 2.
 */
#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "base/Log.h"
#include "harness/Commands.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

// The usage text is more than help: HarnessOptions receives it together with the arguments.
struct Command {
    std::string_view name;
    std::string_view usage;
    void (*run)(const HarnessOptions&);
};

constexpr Command kCommands[] = {
    {"race", "[--circuit ID] [--tier 0|1|2] [--weather dry|wet|changeable] [--team ID] [--orders sensible|default]",
     RunRaceCommand},
    {"career",
     "[--seasons N] [--manager idle|keen] [--data-dir DIR] [--stop-in STATE] [--resume yes] [--race-frames N] [--check "
     "yes]",
     RunCareerCommand},
    {"gallery", "[--out DIR] [--language NAME] [--size WxH] [--only AREA]", RunGalleryCommand},
    {"monkey", "[--taps N] [--data-dir DIR] [--language NAME] [--size WxH]", RunMonkeyCommand},
    {"bench", "[--size WxH] [--track NAME]", RunBenchCommand},
};

int PrintUsage() {
    for (const Command& command : kCommands)
        fmt::print(stderr, "usage: undercut-harness {} {} [--seed N]\n", command.name, command.usage);
    return 2;
}

int RunHarness(std::span<char*> arguments) {
    if (arguments.empty()) return PrintUsage();
    const Command* command = std::ranges::find(kCommands, arguments.front(), &Command::name);
    if (command == std::end(kCommands)) return PrintUsage();

    // Declared before the listener, which refers to it; the connection below comes last and is
    // therefore destroyed first.
    std::atomic<bool> failed = false;
    const LogListener errors([&](const LogEntry& entry) {
        if (entry.type != LogType::Message && entry.type != LogType::Warning) failed = true;
    });
    const Connection missingTexts =
        Localisation::textMissing.Connect([](std::string_view key) { Log::Error("No text for ", key); });
    try {
        command->run(HarnessOptions(arguments.subspan(1), command->usage));
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
    }
    return failed ? 1 : 0;
}

}  // namespace

}  // namespace undercut

int main(int argc, char** argv) {
    // Drops the program's name, so the command comes first.
    return undercut::RunHarness(std::span(argv, argc).subspan(1));
}
