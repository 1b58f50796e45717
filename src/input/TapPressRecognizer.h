#pragma once

#include <array>
#include <memory>

#include "input/PointerRecognizer.h"
#include "input/PressCharge.h"

namespace undercut {

/// Finds taps, long presses and charges, of single pointers and of fingers that land together.
class TapPressRecognizer : public PointerRecognizer {
public:
    /// Canvas units that a single pointer may move from where its running charge began before the charge ends.
    static constexpr float chargeMoveTolerance = 10;

    void Wire(Fields& fields) override;
    void SetChargeMode(ChargeMode mode) { charge.mode = mode; }

    // Distances are canvas units and times are seconds.
    bool tapCounting = false;
    float tapMoveTolerance = 5;
    float maxTapTime = 0.2f;
    float longPressTime = 0.8f;
    float multiTapInterval = 0.35f;
    float multiTapDistance = 20;
    int tapsPerSeries = 2;
    float groupDistance = 200;
    PressCharge::Settings charge;

protected:
    void Start() override;
    void Update() override;

private:
    /// A run of quick taps on one spot.
    struct TapCounterSlot {
        int tapCount = 0;
        float lastTapTime = -1;
        Vector2 lastTapPosition;
        int fingerCount = 1;
    };

    /// Fingers that went down together.
    struct TouchTrail {
        std::vector<Pointer> fingers;
        std::vector<Vector2> positions;  // Where each landed.
        float startTime = 0;
    };

    Coroutine TrackPress(Pointer pointer);
    void OnTap(Pointer pointer, Vector2 pressPosition, Vector2 endPosition);

    void OfferToTrail(Pointer finger);
    Coroutine TrackTrail(std::shared_ptr<TouchTrail> trail);
    void OnMultiFingerTap(const std::vector<Vector2>& positions, const std::vector<int>& fingerIds);

    bool IsRunning(const TapCounterSlot& slot) const;
    bool Continues(const TapCounterSlot& slot, Vector2 position, int fingerCount) const;
    /// Returns the tap's place in its run.
    int CountTap(TapCounterSlot& slot, Vector2 position, int fingerCount) const;

    std::array<TapCounterSlot, 5> touchSlots;  // By finger.
    std::array<TapCounterSlot, 2> mouseSlots;  // By button.
    std::array<TapCounterSlot, 5> multiFingerSlots;
    std::vector<std::weak_ptr<TouchTrail>> trails;  // Each is owned by its coroutine.
};

}  // namespace undercut
