#pragma once

#include <vector>

#include "model/people/drivers/DriverStats.h"

namespace undercut {

class Driver;
class GameDriver;
class StaffMember;

/// The player's decisions about people, made by pressing the real controls. Unless it says otherwise, each starts on
/// any screen of the hub that has tabs, and answers every popup that it brings up.
namespace PeopleActions {

/// Stingy offers the least on every term; Generous the most; Fair the cheapest terms that the driver will take, with
/// the one-off fee raised before the wage.
enum class Offer { Stingy, Generous, Fair };

// Drivers.
/// Through the line-up for the player's own, and through the market for the rest.
void OpenDriver(GameDriver& game, const Driver& driver);
/// From the driver's screen, until they are ready to hear an offer.
void OpenTalks(GameDriver& game);
/// Within the talks: makes the offer and closes the driver's answer, leaving whatever follows open.
void MakeOffer(GameDriver& game, Offer offer);
/// Signs a driver who is open to talks in place of the weaker one, or renews one of the player's. False, back on the
/// driver's screen, when they refuse the offer or the team cannot pay.
bool SignDriver(GameDriver& game, const Driver& driver, Offer offer = Offer::Generous);
/// Puts one point on each attribute listed, and leaves the popup open.
void AllotPoints(GameDriver& game, const Driver& driver, const std::vector<DriverAttribute>& attributes);
/// Spends all of a driver's points, on the attributes that count most.
void SpendPoints(GameDriver& game, const Driver& driver);

// Staff.
/// Up to the screen on which the player picks who makes way.
void OpenHiring(GameDriver& game, const StaffMember& candidate);
/// In place of the weakest member. False, back in the market, when the team cannot pay.
bool HireStaff(GameDriver& game, const StaffMember& candidate);
/// For a member whose contract is running out.
void RenewStaff(GameDriver& game, const StaffMember& member);

// The academy.
/// Up to the question about the fee; the academy must be empty.
void AskForScouts(GameDriver& game);
/// Pays the fee and takes the first three candidates.
void ScoutProspects(GameDriver& game);
/// On the report after a weekend: puts every prospect in focus, and goes on.
void FocusOnProspects(GameDriver& game);
/// On the graduation screen: chooses the prospect in a slot, up to the screen on which they ask for a seat.
void ChooseGraduate(GameDriver& game, int slot);
/// The part of that which follows the choice.
void SitThroughReveal(GameDriver& game);

}  // namespace PeopleActions

}  // namespace undercut
