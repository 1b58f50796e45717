/*
 * Simulates one race weekend without a window and prints its report as a single line of JSON. The
 * options become the settings of a HeadlessWeekend, which is run once; the faults in its report
 * are logged as errors before the report is printed. An unknown weather or unknown orders throw
 * before anything is simulated.
 */
#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "harness/Commands.h"
#include "support/model/HeadlessWeekend.h"

namespace undercut {

namespace {

// Takes the exact lower-case names only; any other text throws instead of falling back to a
// default.
WeekendOptions::Weather ParseWeather(const std::string& name) {
    if (name == "dry") return WeekendOptions::Weather::Dry;
    if (name == "wet") return WeekendOptions::Weather::Wet;
    if (name == "changeable") return WeekendOptions::Weather::Changeable;
    throw std::invalid_argument("Unknown weather " + name);
}

// Keeps three decimals: 83.45678 becomes 83456.78, is rounded to 83457 and comes out as 83.457.
double ToThousandths(double value) {
    return std::round(value * 1000) / 1000;
}

// The ordered type prints the keys in the order written here, where the plain one would sort them
// by name. Cars keep the order of the report.
nlohmann::ordered_json ToJson(const WeekendReport& report) {
    // Made as an array from the start, so that a report without cars prints an empty list and not
    // null.
    auto cars = nlohmann::ordered_json::array();
    for (const WeekendReport::CarResult& car : report.cars) {
        cars.push_back({{"driver", car.driver},
                        {"team", car.team},
                        {"qualifyingLap", ToThousandths(car.qualifyingLap)},
                        {"grid", car.grid},
                        {"position", car.position},
                        {"laps", car.laps},
                        {"bestLap", ToThousandths(car.bestLap)},
                        {"stops", car.stops},
                        {"retired", car.retired},
                        {"player", car.player},
                        {"lap1Position", car.lap1Position}});
    }
    return {{"laps", report.laps},
            {"miles", ToThousandths(report.miles)},
            {"wet", report.wet},
            {"neutralisations", report.neutralisations},
            {"overtakes", report.overtakes},
            {"simulatedSeconds", ToThousandths(report.simulatedSeconds)},
            {"wallSeconds", ToThousandths(report.wallSeconds)},
            {"cars", cars}};
}

}  // namespace

void RunRaceCommand(const HarnessOptions& options) {
    HeadlessWeekend weekend({.seed = options.GetSeed(),
                             .circuitId = options.GetInt("--circuit", 0),
                             .tier = options.GetInt("--tier", 0),
                             .weather = ParseWeather(options.GetText("--weather", "changeable")),
                             .playerTeamId = options.GetInt("--team", 0)});
    const std::string orders = options.GetText("--orders", "sensible");
    if (orders != "sensible" && orders != "default") throw std::invalid_argument("Unknown orders " + orders);
    // Has to be set before RunWeekend, which plays the whole weekend in one call.
    weekend.ordersPlayerCarsInRace = orders == "sensible";
    const WeekendReport report = weekend.RunWeekend();
    // Faults do not hold back the report, which is printed after them all the same.
    for (const std::string& fault : report.faults) Log::Error(fault);
    fmt::print("{}\n", ToJson(report).dump());
}

}  // namespace undercut
