#include <nlohmann/json.hpp>

#include "harness/Commands.h"
#include "support/game/Monkey.h"

namespace undercut {

void RunMonkeyCommand(const HarnessOptions& options) {
    const int taps = options.GetInt("--taps", 1000);
    GameDriverOptions driverOptions = options.GetDriverOptions();
    driverOptions.tutorial = true;  // A new career offers it, and random taps may take it.
    GameDriver game(driverOptions);
    Monkey monkey(game, options.GetSeed());
    for (int tap = 1; tap <= taps; ++tap) {
        monkey.Act();
        if (tap % 1000 == 0) fmt::print(stderr, "{} taps, {} screens\n", tap, monkey.screensSeen.size());
    }
    constexpr int kLongStay = 150;  // Actions in a row; a screen that keeps the monkey this long may have no way out.
    std::map<std::string, int> longStays;
    for (const auto& [screen, stay] : monkey.longestStays)
        if (stay >= kLongStay) longStays.emplace(screen, stay);
    const nlohmann::ordered_json report{{"taps", taps},
                                        {"screensSeen", monkey.screensSeen},
                                        {"longStays", longStays},
                                        {"errors", game.log.errors.size()},
                                        {"stalls", monkey.stalls}};
    fmt::print("{}\n", report.dump());
}

}  // namespace undercut
