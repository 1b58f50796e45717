/*
 * Assembles a venue from its plan. The constructor builds the pits once, since they depend on the
 * plan alone, and SetLayout then builds what changes with the variant: the racing line, the pit
 * junction indices, the grid and the exit paths. The pits must come first, because the junctions
 * are found from the ends of the pit entry and exit. Teams are tied to garages separately, through
 * AssignGarage, and looked up by team id.
 */
#include "model/race/track/TrackLayouts.h"

#include "base/Log.h"
#include "base/RandomUtil.h"
#include "model/race/track/TrackPathUtility.h"

namespace undercut {
namespace {

constexpr int kPitApproachPoints = 10;

// Metres.
constexpr float kGridSpacing = 12;  // Two car lengths.
constexpr float kGridStagger = 3.75f;
constexpr float kExitMinApproach = 100;  // Cars go straight on only at a tight bend after a real straight.
constexpr float kExitMaxRadius = 120;
constexpr float kExitLeadIn = 30;
constexpr float kExitClearance = 32;  // From the road to where the car comes to rest.

Vector3 OnGround(Vector2 planPoint) {
    return {planPoint.x, 0, planPoint.y};
}

/// Cars cross the start line along +x.
Vector3 Towards(TrackPlan::Side side) {
    return side == TrackPlan::Side::Left ? Vector3::Forward : -Vector3::Forward;
}

}  // namespace

std::unique_ptr<TrackLayouts> TrackLayouts::Load(std::string_view sceneName, int variant) {
    return std::make_unique<TrackLayouts>(TrackPlan::Load(sceneName), variant);
}

TrackLayouts::TrackLayouts(TrackPlan venuePlan, int variant) : plan(std::move(venuePlan)) {
    BuildPits();
    SetLayout(variant);
}

void TrackLayouts::BuildPits() {
    const Vector3 forward = Vector3::Right;
    const Vector3 outward = Towards(plan.pitSide);
    const Vector3 middle = outward * PitLaneOffset;
    const Vector3 laneStart = middle - forward * PitLaneReach, laneEnd = middle + forward * PitLaneReach;
    // The three pit paths share their end points and all head along +x, so a car passes from one
    // to the next without a jump or a kink.
    pitEntry = TrackPath::Connect(forward * -TrackPlan::PitStraightReach, forward, laneStart, forward);
    pitLane = TrackPath::Connect(laneStart, forward, laneEnd, forward);
    pitExit = TrackPath::Connect(laneEnd, forward, forward * TrackPlan::PitStraightReach, forward);
    constexpr int middleGarage = GarageCount / 2;  // The garages lie either side of it.
    for (int i = 0; i < GarageCount; ++i) {
        // With 11 garages the middle index is 5, so they stand from -120 to +120 metres, within
        // the 170 metres that the lane reaches to either side.
        const float along = static_cast<float>(i - middleGarage) * TeamGarage::Width;
        garages.emplace_back(middle + forward * along, forward, outward).AlignWith(pitLane);
    }
}

void TrackLayouts::SetLayout(int variant) {
    if (variant < 0 || variant >= plan.GetLayoutCount()) variant = 0;
    // layoutIndex starts at -1, so the constructor's call gets past this test even for layout 0.
    if (variant == layoutIndex) return;
    layoutIndex = variant;

    std::vector<Vector3> centreLine;
    for (Vector2 point : plan.GetOutline(variant)) centreLine.push_back(OnGround(point));
    // Point indices taken from the previous racing line lose their meaning here, so everything
    // below is worked out again.
    racingLine = TrackPath(PathKind::Closed, std::move(centreLine));

    pitEntryIndex = TrackPathUtility::FindIndexAhead(racingLine, pitEntry.points.front().position);
    pitExitIndex = TrackPathUtility::FindIndexAhead(racingLine, pitExit.points.back().position);
    // The subtraction can go below zero when the pit entry lies near the start of the point list;
    // StepIndex wraps it round the closed line.
    pitApproachIndex = racingLine.StepIndex(pitEntryIndex - kPitApproachPoints);
    BuildGrid();
    BuildExitPaths();
}

Vector3 TrackLayouts::GetGridPosition(const TrackPlan& plan, int position) {
    // Odd positions stand on the pole side and even ones opposite. Position 1 is 12 metres behind
    // the start line and position 2 is 24 metres behind it, 7.5 metres across from the first.
    const Vector3 stagger = Towards(plan.poleSide) * (position % 2 == 1 ? kGridStagger : -kGridStagger);
    return Vector3::Right * (-kGridSpacing * static_cast<float>(position)) + stagger;
}

void TrackLayouts::BuildGrid() {
    for (int i = 0; i < GridSlotCount; ++i) gridSlots[i] = {GetGridPosition(plan, i + 1), Vector3::Right};
}

void TrackLayouts::BuildExitPaths() {
    exitPaths.clear();
    for (const TrackPlan::Stretch& stretch : plan.layouts[layoutIndex]) {
        const float radius = stretch.bend.radius;
        if (stretch.straightLength < kExitMinApproach || radius > kExitMaxRadius) continue;

        const Vector3 direction = OnGround(stretch.direction);
        // Going straight on from the turn-in follows the tangent of the bend, so by Pythagoras
        // this is how far a car travels until it is kExitClearance outside the arc. A radius of
        // 105 gives the root of 137² - 105², which is 88 metres.
        const float overrun = std::sqrt(Math::Square(radius + kExitClearance) - Math::Square(radius));
        const Vector3 start = OnGround(stretch.turnIn) - direction * kExitLeadIn;
        const Vector3 end = OnGround(stretch.turnIn) + direction * overrun;
        // After a mere kink, or beside another part of the lap, the car would stop on the road.
        const Vector3 nearestRoad =
            racingLine.GetPoint(TrackPathUtility::FindNearestPointIndex(racingLine, 0, end)).position;
        // An end less than 30 metres from the nearest racing-line point is dropped, which allows 2
        // metres below the intended clearance.
        if (Vector3::Distance(end, nearestRoad) < kExitClearance - 2) continue;

        ExitPath& exit = exitPaths.emplace_back();
        exit.path = TrackPath::Connect(start, direction, end, direction);
        exit.startIndex = TrackPathUtility::FindJoinIndex(exit.path, racingLine, false);
        exit.reportPoint = TrackPathUtility::FindDivergencePoint(exit.path, racingLine);
    }
}

const GridSlot& TrackLayouts::GetGridSlot(int position) const {
    // Positions run from 1 to 20; any other makes at() throw.
    return gridSlots.at(position - 1);
}

void TrackLayouts::ClearGarages() {
    garageByTeam.clear();
}
void TrackLayouts::AssignGarage(int index, int teamId) {
    // Assigning a team again replaces its garage. The index is not checked until GetTeamGarage
    // looks it up, where at() throws for a bad one.
    garageByTeam[teamId] = index;
}

const TeamGarage* TrackLayouts::GetTeamGarage(int teamId) const {
    const auto found = garageByTeam.find(teamId);
    if (found != garageByTeam.end()) return &garages.at(found->second);
    Log::Error("Team ", teamId, " has no garage at ", plan.name);
    return nullptr;
}

int TrackLayouts::PickExitPath(int requested) const {
    // Callers ask HasEnabledExitPath first, as there is nothing to pick from an empty list. A
    // requested index is passed through unchecked, and GetExitPath throws if it is out of range.
    return requested == AnyExitPath ? RandomUtil::Range(0, static_cast<int>(exitPaths.size())) : requested;
}

}  // namespace undercut
