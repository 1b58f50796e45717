#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class Driver;
class Person;
class PipBar;
class PortraitHolder;
class StaffMember;
class TeamLogo;

/// Shows a driver, a staff member, a prospect or the player, with the buttons that act on them. Every field is
/// optional, so that any layout can carry one.
class PersonCard : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetPerson(Person& shown);
    Person* GetPerson() const;
    void Clear() { person = nullptr; }

    /// Draws the eye to a newcomer.
    void TriggerAnimation();
    /// Draws the eye to a renewed contract.
    void TriggerSecondAnimation();

private:
    void ShowIdentity();
    void ShowDriver(Driver& driver);
    void ShowDriverContract(const Driver& driver);
    void ShowStaff(const StaffMember& member);
    void ShowPersonScreen();
    void RequestContract();
    void RequestRelease();

    // Who it is.
    Ref<Label> nameText, lastNameText, ageText, nationalityText, teamText, championshipText;
    Ref<PortraitHolder> portrait;
    Ref<TeamLogo> teamLogo;
    Ref<Graphic> teamTint;

    // How good they are.
    Ref<Image> ratingFill, potentialFill;
    Ref<Label> growthText;
    Ref<PipBar> marketabilityPips;
    Ref<Label> positionText, racesText, winsText, podiumsText, retirementsText, pointsText;
    Ref<GameObject> improvementMarker, retirementMarker;

    // Their contract.
    Ref<Label> teamStatusText, wageText, termText, releaseCostText, feeText, availabilityText;
    Ref<GameObject> interimMarker, expiringMarker, lockMarker;
    Ref<Label> expiringText;  // A driver's contract runs by seasons, a staff member's by races.

    Ref<Button> detailsButton, attributesButton, contractButton, releaseButton, editButton;
    Ref<Label> contractLabel;
    Ref<Animator> arrivalAnimator, renewalAnimator;

    Ref<Person> person;
};

}  // namespace undercut
