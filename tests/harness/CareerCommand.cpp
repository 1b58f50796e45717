#include <filesystem>
#include <nlohmann/json.hpp>

#include "client/app/App.h"
#include "harness/Commands.h"
#include "model/save/SaveSystem.h"
#include "support/base/ProcessUsage.h"
#include "support/game/CareerPlayer.h"

namespace undercut {

namespace {

/// The size of the career's main file, as last saved.
std::uintmax_t GetSaveBytes() {
    const SaveSystem& saves = *App::get_Instance().saveSystem;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(saves.GetSlotPath(saves.currentSlot), error);
    return error ? 0 : size;
}

}  // namespace

void RunCareerCommand(const HarnessOptions& options) {
    const int seasons = options.GetInt("--seasons", 1);
    const std::string managerName = options.GetText("--manager", "idle");
    if (managerName != "idle" && managerName != "keen")
        throw std::invalid_argument("--manager is idle or keen, not " + managerName);
    const auto manager = managerName == "keen" ? CareerPlayer::Manager::Keen : CareerPlayer::Manager::Idle;

    GameDriver game(options.GetDriverOptions());
    CareerPlayer player(game, manager, options.GetSeed());
    const Stopwatch stopwatch;
    player.StartCareer();
    for (int season = 1; season <= seasons; ++season) {
        const CareerPlayer::SeasonReport report = player.PlaySeason();
        const nlohmann::ordered_json line{{"year", report.year},
                                          {"tier", report.tier},
                                          {"position", report.position},
                                          {"balance", report.balance},
                                          {"teamPoints", report.teamPoints},
                                          {"saveBytes", GetSaveBytes()},
                                          {"residentMb", ProcessUsage::ResidentMb()},
                                          {"wallSeconds", stopwatch.Seconds()}};
        fmt::print(stderr, "money {}\n", nlohmann::json(report.money).dump());
        for (const std::string& team : report.field) fmt::print(stderr, "field {}\n", team);
        fmt::print("{}\n", line.dump());
        std::fflush(stdout);
    }
    if (manager == CareerPlayer::Manager::Keen) {
        for (const auto& [decision, count] : player.GetDecisions()) fmt::print(stderr, "{}: {}\n", decision, count);
    }
}

}  // namespace undercut
