/*
 * Keeps one RankingList for each part type and passes every query to the list of that type. Build
 * has to fill the lists from a championship before the other calls have cars to work on.
 */
#include "model/car/rankings/PartRanking.h"

#include "base/Lists.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/people/team/Team.h"

namespace undercut {

namespace {

// The type is captured by copy because the returned measure outlives this call; a reference to the
// parameter would dangle.
RankingList::Measure LevelOfPart(CarPartType type) {
    return [type](const Car& car) { return static_cast<float>(car.GetPart(type).level); };
}

}  // namespace

void PartRanking::Build(const Championship& championship) {
    for (CarPartType type : kCarPartTypes) At(lists, type).Build(championship, LevelOfPart(type));
}

void PartRanking::Refresh() {
    for (CarPartType type : kCarPartTypes) At(lists, type).RefreshValues(LevelOfPart(type));
}

void PartRanking::UpdateCarPart(const Team& team, int carIndex, int level, CarPartType type) {
    // The level comes from the caller and not from the car, so it has to match the fitted part;
    // the next Refresh replaces it with the car's own level.
    At(lists, type).SetValue(team.id, carIndex, static_cast<float>(level));
}

int PartRanking::GetEntryCount(CarPartType type) const {
    return GetList(type).GetCount();
}

const RankingEntry* PartRanking::GetEntry(int index, CarPartType type) const {
    return GetList(type).GetEntry(index);
}

Rank PartRanking::GetRank(const Team& team, int carIndex, CarPartType type) const {
    return GetList(type).GetRank(team, carIndex);
}

Rank PartRanking::GetRankForDriver(const Person& driver, CarPartType type) const {
    return GetList(type).GetRankForDriver(driver);
}

const RankingList& PartRanking::GetList(CarPartType type) const {
    return At(lists, type);
}

}  // namespace undercut
