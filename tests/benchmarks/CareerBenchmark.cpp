/*
 * Times three operations on whole careers: creating one, saving one after ten seasons and loading
 * it again. The saving and loading cases share a fixture that plays and saves the career before
 * the timed loop begins, and each of their iterations waits for the save system to finish.
 */
#include <benchmark/benchmark.h>

#include "model/save/SaveSystem.h"
#include "support/base/TemporaryDirectory.h"
#include "support/model/Career.h"

namespace undercut {
namespace {

/// A career at the end of its tenth season, saved once.
struct SavedTenthSeason {
    SavedTenthSeason() {
        Career::Start();
        Career::FinishSeason();
        // The first season is finished above, so the loop plays nine more.
        for (int season = 2; season <= 10; ++season) {
            Career::PlayOffSeason();
            Career::FinishSeason();
        }
        saves.currentSlot = SaveSlot::First;
        saves.SaveGame();
        saves.FinishNow();
    }
    ~SavedTenthSeason() { Game::Destroy(); }

    TemporaryDirectory directory;
    // Must stay below directory, whose path it takes; it is also destroyed first, while the
    // directory still exists.
    SaveSystem saves{directory.path};
};

// The budget is 500 ms.
void CreateCareer(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) Career::Start();
    Game::Destroy();
}
BENCHMARK(CreateCareer)->Unit(benchmark::kMillisecond);

// The budget is 300 ms for each of these, the worker's share included.
void SaveTenthSeason(benchmark::State& state) {
    SavedTenthSeason career;
    for ([[maybe_unused]] auto iteration : state) {
        career.saves.SaveGame();
        career.saves.FinishNow();
    }
    state.counters["fileBytes"] =
        static_cast<double>(std::filesystem::file_size(career.saves.GetSlotPath(SaveSlot::First)));
}
BENCHMARK(SaveTenthSeason)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void LoadTenthSeason(benchmark::State& state) {
    SavedTenthSeason career;
    for ([[maybe_unused]] auto iteration : state) {
        career.saves.LoadGame(SaveSlot::First);
        career.saves.FinishNow();
    }
    // Without a game the timings would describe a failed load, so the run is reported as an error.
    if (!Game::HasGame()) state.SkipWithError("The saved game did not load.");
}
BENCHMARK(LoadTenthSeason)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace undercut
