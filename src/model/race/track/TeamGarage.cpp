/*
 * Lays out a garage's ways in and out as open paths for one assumed driving direction, and turns
 * them round when the pit lane runs the other way. The constructor builds the paths, AlignWith
 * compares directions, and Switch exchanges each way in with its way out.
 */
#include "model/race/track/TeamGarage.h"

#include <utility>

#include "base/Assert.h"

namespace undercut {
namespace {

// Metres.
constexpr float kBoxApproach = 24;  // Along the lane, from leaving it to the box and from the box back.
constexpr float kBayApproach = 18;
constexpr float kBayDepth = 20;  // From the lane to where a car stops in its bay.
constexpr float kBayRear = 28;

// The exchange alone would leave both paths running backwards, so their curves are reversed too.
// Build then remakes the points from the reversed curves, without corner analysis.
void SwapAndReverse(TrackPath& in, TrackPath& out) {
    std::swap(in, out);
    for (TrackPath* path : {&in, &out}) {
        path->ReverseCurves();
        path->Build(false);
    }
}

}  // namespace

TeamGarage::TeamGarage(Vector3 lanePosition, Vector3 forward, Vector3 outward) : lanePosition(lanePosition) {
    const Vector3 box = lanePosition + outward * BoxOffset;
    garagePathA = TrackPath::Connect(lanePosition - forward * kBoxApproach, forward, box, forward);
    garagePathB = TrackPath::Connect(box, forward, lanePosition + forward * kBoxApproach, forward);
    for (int seat = 0; seat < Seats; ++seat) {
        // The two doors lie 6 metres before and after the lane position, a quarter of the width
        // each.
        const Vector3 door = lanePosition + forward * (seat == 0 ? -Width / 4 : Width / 4);
        boxPathsA[seat] =
            TrackPath::Connect(door - forward * kBayApproach, forward, door + outward * kBayDepth, outward);
        boxPathsB[seat] =
            TrackPath::Connect(door + outward * kBayRear, -outward, door + forward * kBayApproach, forward);
    }
}

const TrackPath& TeamGarage::GetBoxPathA(int seat) const {
    return boxPathsA.at(seat);
}
const TrackPath& TeamGarage::GetBoxPathB(int seat) const {
    return boxPathsB.at(seat);
}

void TeamGarage::AlignWith(const TrackPath& pitLane) {
    GameUtility::AssertMessage(!garagePathA.points.empty(), "A garage has no path to its pit box");
    // A negative dot product means that the tangents are more than 90 degrees apart.
    if (Vector3::Dot(pitLane.GetPoint(0).tangent, garagePathA.GetPoint(0).tangent) < 0) Switch();
}

void TeamGarage::Switch() {
    SwapAndReverse(garagePathA, garagePathB);
    for (int seat = 0; seat < Seats; ++seat) SwapAndReverse(boxPathsA[seat], boxPathsB[seat]);
}

}  // namespace undercut
