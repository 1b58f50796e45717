/*
 * Plays a career through the game's screens and prints one JSON line a season on standard output,
 * while money, breaches and the manager's decisions go to standard error. The options that can be
 * refused are read first, so a mistake in them ends the run before a game is started. A
 * CareerPlayer then drives the GameDriver and calls back into hooks set here before the career
 * begins: during a race, back at the hub and at checkpoints. The run ends after the last season,
 * or earlier in the state given by `--stop-in`, where the game is saved.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "client/app/App.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/scene/World.h"
#include "harness/Commands.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/save/SaveSystem.h"
#include "model/season/championship/Championship.h"
#include "support/base/ProcessUsage.h"
#include "support/game/CareerChecker.h"
#include "support/game/CareerPlayer.h"

namespace undercut {

namespace {

/// The size of the career's main file, as last saved.
std::uintmax_t GetSaveBytes() {
    const SaveSystem& saves = *App::get_Instance().saveSystem;
    // With an error code, file_size does not throw when there is no file; it returns the largest
    // number instead, which would look like a huge save. Zero stands for "no size" in the report.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(saves.GetSlotPath(saves.currentSlot), error);
    return error ? 0 : size;
}

/// The states in which the game menu may save, by the names that `--stop-in` takes.
std::optional<GameStateId> FindStopState(const std::string& name) {
    static const std::map<std::string, GameStateId, std::less<>> kStates{
        {"hub", GameStateId::Management},          {"qualifying", GameStateId::RaceGame},
        {"strategy", GameStateId::SessionPrepare}, {"race", GameStateId::SessionRun},
        {"results", GameStateId::WeekendEnd},      {"summary", GameStateId::WeekendSummary},
        {"season-end", GameStateId::SeasonEnd},    {"off-season", GameStateId::OffSeason}};
    // An option that was not given arrives as an empty text and means no stop at all, whereas an
    // unknown name throws.
    if (name.empty()) return std::nullopt;
    const auto found = kStates.find(name);
    if (found == kStates.end()) throw std::invalid_argument("--stop-in takes no state named " + name);
    return found->second;
}

/// With the 3D view drawn, at the fastest speed.
void DrawRaceFrames(GameDriver& game, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Both settings are made again before each step, so that a popup opened or a speed changed
        // by the last one does not carry over into this one.
        PopupLayer::Current().HideAll();
        Game::Current().clock->SetSpeed(GameClock::kFastestSpeedIndex);
        World::Step();
        game.Draw();
    }
}

}  // namespace

void RunCareerCommand(const HarnessOptions& options) {
    const int seasons = options.GetInt("--seasons", 1);
    const std::string managerName = options.GetText("--manager", "idle");
    if (managerName != "idle" && managerName != "keen")
        throw std::invalid_argument("--manager is idle or keen, not " + managerName);
    const auto manager = managerName == "keen" ? CareerPlayer::Manager::Keen : CareerPlayer::Manager::Idle;

    const std::optional<GameStateId> stopState = FindStopState(options.GetText("--stop-in"));

    const int raceFrames = options.GetInt("--race-frames", 0);
    const GameDriverOptions driverOptions = options.GetDriverOptions();
    // The window is offscreen when no display is set, and then there is no 3D view to draw.
    if (raceFrames > 0 && driverOptions.window.offscreen)
        throw std::invalid_argument("--race-frames draws: run it on a display, or under xvfb-run");

    GameDriver game(driverOptions);
    CareerPlayer player(game, manager);
    if (raceFrames > 0) {
        // A line a weekend, for watching memory over many track loads.
        auto weekend = std::make_shared<nlohmann::ordered_json>();
        // Both hooks hold the same JSON object. This one replaces it whole, so no figure of the
        // last weekend lingers; the hook at the hub adds its memory figures and prints it. The
        // event index counts from zero, so index 0 is told as weekend 1.
        player.duringRace = [&game, raceFrames, weekend] {
            DrawRaceFrames(game, raceFrames);
            *weekend = {{"weekend", Game::PlayerChampionship().currentEventIndex + 1},
                        {"year", Game::Current().clock->GetYear()},
                        {"raceResidentMb", ProcessUsage::ResidentMb()}};
        };
        player.backAtHub = [weekend] {
            (*weekend)["hubResidentMb"] = ProcessUsage::ResidentMb();
            (*weekend)["peakResidentMb"] = ProcessUsage::PeakResidentMb();
            fmt::print("{}\n", weekend->dump());
            std::fflush(stdout);
        };
    }
    // Every rule that a week breaks is told once, and fails the run at its end.
    CareerChecker checker;
    // Without `--check yes` no hook fills this set, so the test at the end passes.
    std::set<std::string> breaches;
    // Counts distinct texts: the same text found in ten weeks counts once, while two texts that
    // differ in a single figure count as two.
    const auto failOnBreaches = [&breaches] {
        if (!breaches.empty()) throw std::runtime_error(fmt::format("The career broke {} rules", breaches.size()));
    };
    if (options.GetText("--check") == "yes") {
        player.atCheckpoint = [&checker, &breaches] {
            for (std::string& breach : checker.Check()) {
                // `second` is true only when the text was not in the set yet, which keeps a
                // lasting breach from being printed at every checkpoint.
                if (breaches.insert(breach).second)
                    fmt::print(stderr, "breach in {}: {}\n", Game::Current().clock->GetDate().ToString(), breach);
            }
        };
    }
    // Started once, after the driver is up, so `wallSeconds` grows from season to season and
    // leaves out the start of the game.
    const Stopwatch stopwatch;
    options.GetText("--resume") == "yes" ? player.ResumeCareer() : player.StartCareer();
    // After a weekend has been played, and where the game menu can be reached.
    const auto stop = [&] {
        // Without `--stop-in` the first test fails and the season is played out. The tests run
        // from left to right, so the controls on screen are gone through only when the state, the
        // popups and the calendar already allow a stop.
        return stopState && GameStateManager::CurrentId() == *stopState && !GameDriver::FindTopPopup() &&
               Game::PlayerChampionship().currentEventIndex > 0 &&
               std::ranges::any_of(game.Controls(),
                                   [](const UiControl& control) { return control.name == "menuButton"; });
    };
    // With `--seasons 3` the first two seasons get no stop condition, so a matching state in them
    // is passed by; only the third can end early.
    for (int season = 1; season <= seasons; ++season) {
        // The career is saved in the last season asked for, so a later run can go on from there.
        const std::optional<CareerPlayer::SeasonReport> played =
            season == seasons ? player.PlaySeason(stop) : player.PlaySeason();
        if (!played) {
            // In these two states the game runs on before it is saved, so the save does not hold
            // the very moment at which the stop was met. This has to come before SaveFromMenu.
            if (stopState == GameStateId::SessionRun || stopState == GameStateId::RaceGame) game.FastForward(300);
            player.SaveFromMenu();
            fmt::print("{}\n", nlohmann::ordered_json{{"savedIn", options.GetText("--stop-in")}}.dump());
            // An early stop prints no season line, but breaches found on the way still fail the
            // run.
            return failOnBreaches();
        }
        const CareerPlayer::SeasonReport& report = *played;
        const nlohmann::ordered_json line{{"year", report.year},
                                          {"tier", report.tier},
                                          {"position", report.position},
                                          {"balance", report.balance},
                                          {"teamPoints", report.teamPoints},
                                          {"standingsAddUp", report.standingsAddUp},
                                          {"saveBytes", GetSaveBytes()},
                                          {"residentMb", ProcessUsage::ResidentMb()},
                                          {"peakResidentMb", ProcessUsage::PeakResidentMb()},
                                          {"wallSeconds", stopwatch.Seconds()}};
        // Kept off standard output, where a reader expects one JSON object on each line.
        fmt::print(stderr, "money {}\n", nlohmann::json(report.money).dump());
        for (const std::string& team : report.field) fmt::print(stderr, "field {}\n", team);
        fmt::print("{}\n", line.dump());
        // Output to a pipe or file is held back in a buffer; flushing lets a long run be followed
        // season by season.
        std::fflush(stdout);
    }
    if (manager == CareerPlayer::Manager::Keen) {
        for (const auto& [decision, count] : player.GetDecisions()) fmt::print(stderr, "{}: {}\n", decision, count);
    }
    // Comes last, so that the figures of every season are out before a breach throws.
    failOnBreaches();
}

}  // namespace undercut
