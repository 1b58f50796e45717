#pragma once

#include "base/Ref.h"
#include "model/car/CarPartType.h"
#include "model/car/TeamCars.h"

#include <array>
#include <compare>
#include <functional>
#include <memory>
#include <optional>

namespace undercut {

class CarPart;

/// Tries a new part, or a swap of the old ones, on the player's real cars until it is confirmed or cancelled.
class PartFitting {
public:
    enum class Mode { BoughtOffer = 0, NewPart = 1, Swap = 2 };

    /// A `NewPart` is a finished design or a gift.
    PartFitting(Mode source, std::shared_ptr<CarPart> newPart);
    /// Only exchanges the cars' parts of that type.
    explicit PartFitting(CarPartType swappedType);

    // Trying things out.
    /// False for a swap, and for a part that the rules have made standard since: every team runs the same one.
    bool CanFitNewPart() const;
    void ChooseSeat(std::optional<int> newSeat);
    void ToggleSwap();
    /// Whether the car in that seat is better off than at the start: by level, or else by condition.
    bool IsImprovement(int carSeat) const;
    /// Whether it is worse off by the same measure; a part as good as the old one is neither.
    bool IsWorse(int carSeat) const;

    // Ending it. `onPosted` runs when the post about the change is closed.
    bool CanConfirm() const { return !ended && (mode == Mode::Swap || seat.has_value()); }
    void Confirm(std::function<void()> onPosted);
    /// Gives the cars their own parts back, unless it was confirmed. A bought part is lost with its price.
    void Cancel();
    /// Asks the player to sell the new part instead of fitting it; the caller then cancels.
    void OfferToSell(std::function<void()> onSold) const;

    Mode GetMode() const { return mode; }
    CarPartType GetType() const { return type; }
    /// Null for a swap.
    const CarPart* GetPart() const { return part.get(); }
    std::optional<int> GetSeat() const { return seat; }
    bool IsSwapped() const { return swapped; }

private:
    void Apply() const;
    /// What the new part takes the place of in that seat: after a swap, the other car's own part.
    const CarPart& GetReplacedPart(int carSeat) const;
    /// The part of the type on that car now against the one it had at the start: by level, then by condition.
    std::strong_ordering CompareWithStart(int carSeat) const;

    Mode mode = Mode::Swap;
    CarPartType type;
    std::shared_ptr<CarPart> part;
    Ref<TeamCars> cars;
    std::array<std::shared_ptr<CarPart>, TeamCars::kCarCount> originals;
    std::optional<int> seat;  // Of the car that gets the new part.
    bool swapped = false;
    bool ended = false;
};

}  // namespace undercut
