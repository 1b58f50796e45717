/*
 * Lists the possible stint plans and works out what each would cost over a given distance.
 * CreateTable only fills in the options; Evaluate must run before the cost, the coverage or the
 * first set mean anything. GetTotalTime then adds the time lost in stops to the tyre cost.
 */
#include "model/race/pit/TyreStrategy.h"

#include "base/MathUtility.h"
#include "base/RandomUtil.h"
#include "model/race/pit/PitStrategy.h"
#include "model/race/session/RaceSession.h"
#include "model/race/tyres/TyreSet.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace undercut {

namespace {

// One digit a stint, naming its TyreOption. Among plans of equal time the earlier one is preferred.
constexpr std::array kTwoOptionPlans{"0", "1", "00", "11", "01", "10", "011", "110", "101", "010", "001", "100"};
constexpr std::array kThirdOptionPlans{"2",   "22",  "02",  "20",  "12",  "21",  "012", "021",
                                       "201", "210", "102", "120", "002", "200", "020", "202",
                                       "022", "220", "112", "121", "211", "122", "212", "221"};

// The digit becomes the enumerator of that value, so the plans depend on the numeric order of
// TyreOption.
TyreStrategy ReadStintPlan(std::string_view plan) {
    std::vector<TyreOption> options;
    for (const char digit : plan) options.push_back(static_cast<TyreOption>(digit - '0'));
    return TyreStrategy(std::move(options));
}

}  // namespace

std::vector<TyreStrategy> TyreStrategy::CreateTable(int dryOptionCount) {
    std::vector<TyreStrategy> table;
    std::ranges::transform(kTwoOptionPlans, std::back_inserter(table), ReadStintPlan);
    if (dryOptionCount == 3) std::ranges::transform(kThirdOptionPlans, std::back_inserter(table), ReadStintPlan);
    return table;
}

TyreStrategy::TyreStrategy(std::vector<TyreOption> stintOptions) : options(std::move(stintOptions)) {}

void TyreStrategy::Evaluate(const PitStrategy& owner, float distance) {
    const float lapMetres = RaceSession::Current().GetLapMetres();
    total = 0;
    for (const TyreOption option : options) {
        const std::shared_ptr<TyreSet> tyres = owner.CreateTyreSet(option);
        // Over 100 km, sets good for 60 and 50 km run 60 and 40 and cover the race; sets good for
        // 60 and 30 leave 10 km uncovered.
        const float stint = std::min(distance, tyres->GetRemainingDistance());
        total += tyres->PredictCost(stint, lapMetres);
        distance -= stint;
    }
    coversRace = MathUtility::IsZero(distance);

    // The first two of three stints may be run either way round.
    firstTyres = owner.CreateTyreSet(options.at(options.size() > 2 ? RandomUtil::Range(0, 2) : 0));
}

float TyreStrategy::GetTotalTime() const {
    // Three stints mean two stops, or 52 seconds. The options must not be empty, as the unsigned
    // size would wrap round.
    return total + static_cast<float>(options.size() - 1) * kStopTime;
}

}  // namespace undercut
