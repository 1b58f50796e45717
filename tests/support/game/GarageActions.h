#pragma once

#include "model/car/CarPartType.h"
#include "model/car/upgrades/UpgradeId.h"
#include "support/game/GameDriver.h"

#include <array>

namespace undercut {

class PartOffer;
class SponsorDeal;

/// The presses with which a player improves the cars and pays for it. Each starts from any screen that has the hub's
/// tabs and ends on one, except that an `Ask...` stops at the question that the whole action would confirm.
namespace GarageActions {

enum class DesignRole { Level, Condition };
using DesignRoles = std::array<DesignRole, 3>;  // By staff slot.

/// Goes to a screen of the cars section by its tabs.
void OpenCarsTab(GameDriver& game, std::string_view screenName);
/// Turns down the payment that is being asked for.
void Decline(GameDriver& game);

void AskToBuyPart(GameDriver& game, const PartOffer& offer);
void BuyAndFitPart(GameDriver& game, const PartOffer& offer, int seat);
/// On the fitting screen.
void FitPart(GameDriver& game, int seat);

/// Stops on the design screen.
void OpenDesign(GameDriver& game, CarPartType type);
/// On the design screen. The lead counts only once leads are unlocked.
void AssignStaff(GameDriver& game, const DesignRoles& roles, int leadSlot = 0);
void DesignPart(GameDriver& game, CarPartType type, const DesignRoles& roles, int leadSlot = 0);
/// From the design's result, or from anywhere while one is waiting.
void FitFinishedDesign(GameDriver& game, int seat);

/// Stops on the fitting screen, with the parts exchanged but not yet confirmed.
void TrySwap(GameDriver& game, CarPartType type, int seat = 0);
void SwapParts(GameDriver& game, CarPartType type);

void AskToBuyUpgrade(GameDriver& game, UpgradeId id);
void BuyUpgrade(GameDriver& game, UpgradeId id);

/// Raises next year's car's development points per weekend by that many paid levels, or fewer once the cap is in
/// reach. Returns the levels bought.
int InvestInNextCar(GameDriver& game, int levels);

/// An offer without money is signed at once.
void AskToSignSponsor(GameDriver& game, const SponsorDeal& offer);
void SignSponsor(GameDriver& game, const SponsorDeal& offer);

}  // namespace GarageActions

}  // namespace undercut
