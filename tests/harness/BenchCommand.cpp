#include <cmath>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/Time.h"
#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/scene/World.h"
#include "harness/Commands.h"
#include "model/database/GameDatabase.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/save/SaveSystem.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/CircuitList.h"
#include "support/base/ProcessUsage.h"
#include "support/game/GameDriver.h"
#include "support/model/Career.h"
#include "support/model/HeadlessWeekend.h"

namespace undercut {

namespace {

constexpr double kMillisecondsPerSecond = 1000;

double Measure(const std::function<void()>& work) {
    const Stopwatch stopwatch;
    work();
    return stopwatch.Seconds();
}

/// The work of a scene switch, from the end of its fade to the first picture of its target.
double MeasureSwitch(GameDriver& game, GameStateId state) {
    SceneLoadGameMode::SwitchToGame(state);
    game.WaitFor([] { return !UiManager::get_Instance().IsOverlayVisible(); }, "the fade");
    const double seconds = Measure([&] {
        game.WaitFor(App::IsInGame, "the switch");
        game.Draw();
    });
    game.Settle();
    game.AnswerPopups();
    return seconds;
}

double MeasureIdleCpuPercent(GameDriver& game) {
    constexpr int kFrames = 5 * Time::TargetFrameRate;
    game.StepSeconds(5);  // Until the hub's gauges have filled.
    game.Draw();
    const double cpuBefore = ProcessUsage::CpuSeconds();
    const double seconds = Measure([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::duration<float>(Time::FrameSeconds));
        }
    });
    return 100 * (ProcessUsage::CpuSeconds() - cpuBefore) / seconds;
}

/// The first layout of the venue whose track file is `name`; without a name, none.
std::optional<int> FindTrackLayout(const std::string& name) {
    if (name.empty()) return std::nullopt;
    for (const CircuitDefinition& row : GameDatabase::Get().circuitTable.rows) {
        if (row.sceneName == name) return row.id;
    }
    throw std::invalid_argument("There is no track " + name);
}

/// At the fastest speed. While `dragging`, the player swings the camera to and fro by dragging across the picture.
double MeasureRaceFrameP99(GameDriver& game, bool dragging) {
    constexpr size_t kFrames = 600;
    constexpr int kSwingFrames = 60;
    const Vector2 middle{640, 400}, swing{160, 0};  // Canvas units: over the picture, clear of the panels.
    std::vector<double> frames, processorTimes, mainThreadTimes;
    const double cpuBefore = ProcessUsage::CpuSeconds();
    if (dragging) game.PressPointer(middle);
    while (frames.size() < kFrames) {
        PopupLayer::Current().HideAll();
        Game::Current().clock->SetSpeed(GameClock::kFastestSpeedIndex);
        const float phase = Math::TwoPi * static_cast<float>(frames.size() % kSwingFrames) / kSwingFrames;
        if (dragging) game.MoveHeldPointer(middle + swing * std::sin(phase));
        const double processorBefore = ProcessUsage::CpuSeconds();
        const double mainThreadBefore = ProcessUsage::ThreadCpuSeconds();
        frames.push_back(Measure([&] {
            World::Step();
            game.Draw();
        }));
        processorTimes.push_back(ProcessUsage::CpuSeconds() - processorBefore);
        mainThreadTimes.push_back(ProcessUsage::ThreadCpuSeconds() - mainThreadBefore);
    }
    if (dragging) game.ReleasePointer(middle);
    // The processor time of a frame, on all threads, changes less than its length while other work shares the cores.
    const double cpuPerFrame = (ProcessUsage::CpuSeconds() - cpuBefore) / kFrames;
    std::ranges::sort(frames);
    fmt::print(stderr, "median {} frame: {:.1f} ms, {:.1f} ms of processor time\n", dragging ? "dragged" : "race",
               frames[kFrames / 2] * kMillisecondsPerSecond, cpuPerFrame * kMillisecondsPerSecond);
    // Over the overview only the frames in which the scenery steps draw a new 3D picture, a third of them: the 30th
    // percentile is a frame that shows the last picture again, the 85th one that draws a new one. While the camera is
    // dragged every frame draws one.
    std::ranges::sort(processorTimes);
    std::ranges::sort(mainThreadTimes);
    const auto percentile = [](const std::vector<double>& times, size_t share) {
        return times[times.size() * share / 100] * kMillisecondsPerSecond;
    };
    fmt::print(stderr,
               "  processor time of a frame, 30th / 85th percentile: {:.1f} / {:.1f} ms, {:.1f} / {:.1f} ms of it on "
               "the main thread\n",
               percentile(processorTimes, 30), percentile(processorTimes, 85), percentile(mainThreadTimes, 30),
               percentile(mainThreadTimes, 85));
    return frames[kFrames * 99 / 100];
}

/// On standard error, for finding the phase in which the peak is reached.
void PrintResidentMemory(std::string_view phase) {
    fmt::print(stderr, "after {}: {:.0f} MB resident, {:.0f} MB at most so far\n", phase, ProcessUsage::ResidentMb(),
               ProcessUsage::PeakResidentMb());
}

double MeasureRaceSpeed(std::uint32_t seed, std::optional<int> layout) {
    HeadlessWeekend weekend({.seed = seed, .circuitId = layout.value_or(0)});
    WeekendReport report;
    const double seconds = Measure([&] { report = weekend.RunWeekend(); });
    return report.simulatedSeconds / seconds;
}

}  // namespace

void RunBenchCommand(const HarnessOptions& options) {
    const GameDriverOptions driverOptions = options.GetDriverOptions();
    if (driverOptions.window.offscreen)
        throw std::invalid_argument("The benchmark draws: run it on a display, or under xvfb-run");
    const std::optional<int> layout = FindTrackLayout(options.GetText("--track"));
    nlohmann::ordered_json report;
    std::optional<GameDriver> game;
    report["menuSeconds"] = Measure([&] { game.emplace(driverOptions).Draw(); });

    SaveSystem& saves = *App::get_Instance().saveSystem;
    saves.ResetSlot(SaveSlot::First);
    const double creation = Measure([&] { Career::Start(options.GetSeed()); });
    if (layout) Game::PlayerChampionship().ReduceCalendarTo(Required(Game::Current().circuits->FindById(*layout)));
    report["newCareerSeconds"] = creation + MeasureSwitch(*game, GameStateId::Management);
    const double idleCpuPercent = MeasureIdleCpuPercent(*game);
    PrintResidentMemory("the hub");
    report["trackLoadSeconds"] = MeasureSwitch(*game, GameStateId::RaceWeekend);
    fmt::print(stderr, "track load: {:.3f} s\n", report["trackLoadSeconds"].get<double>());

    game->WaitFor([] { return GameStateManager::CurrentId() == GameStateId::RaceSetup; }, "qualifying");
    game->Settle();
    game->Open(Screens::kRace);
    game->SkipToRace();
    PrintResidentMemory("qualifying");
    report["raceFrameMsP99"] = MeasureRaceFrameP99(*game, false) * kMillisecondsPerSecond;
    PrintResidentMemory("the race frames");
    report["raceDragFrameMsP99"] = MeasureRaceFrameP99(*game, true) * kMillisecondsPerSecond;
    PrintResidentMemory("the dragged frames");

    // In mid-race, when a saved game is at its largest.
    const double saveSeconds = Measure([&] {
        saves.SaveGame();
        saves.FinishNow();
    });
    const double loadSeconds = Measure([&] {
        saves.LoadGame(SaveSlot::First);
        saves.FinishNow();
    });
    PrintResidentMemory("saving and loading");
    game.reset();

    report["raceTimesRealTime"] = MeasureRaceSpeed(options.GetSeed(), layout);
    report["saveMs"] = saveSeconds * kMillisecondsPerSecond;
    report["loadMs"] = loadSeconds * kMillisecondsPerSecond;
    report["idleCpuPercent"] = idleCpuPercent;
    report["peakResidentMb"] = ProcessUsage::PeakResidentMb();
    fmt::print("{}\n", report.dump(1));
}

}  // namespace undercut
