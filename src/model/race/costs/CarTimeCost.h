#pragma once

namespace undercut {

class CarStatBlock;
class TrackLayouts;
struct TrackCorner;

/// The two cars between which every car of a championship lies, and the corner speeds that follow from them.
class CarTimeCost {
public:
    /// The speed, in metres per second, at which a car with a performance record takes a corner.
    static float Evaluate(const CarStatBlock& record, const TrackCorner& corner);
    static float EstimateLapSeconds(const CarStatBlock& record, const TrackLayouts& layouts);

    /// Derives both cars from the tuning document for a championship tier on the current layout. The estimates in it
    /// read the weakest car that the last range left, so the result depends on the range before it.
    static void ComputeRange(int tier, const TrackLayouts& layouts);
    /// Puts back a range that a saved game was left with.
    static void RestoreRange(const CarStatBlock& reference, const CarStatBlock& weakest);
    static const CarStatBlock& GetReference();
    static const CarStatBlock& GetWeakest();
};

}  // namespace undercut
