#pragma once

#include <optional>
#include <vector>

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"
#include "model/people/market/ContractTalks.h"

namespace undercut {

class OfferSlider;
class PersonCard;

/// Asks whether the player really wants to leave the talks with a driver, and if so posts the news and goes back.
void ConfirmWalkingAway(Driver& driver);

/// The talks with the driver who is the screen's data, about a renewal or a seat.
class ContractOfferScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    /// Submits the offer.
    bool ReturnFalseHook() override;
    bool GoHomeOnBack() override;
    void IdentityHook(ScreenBase& next) override;

private:
    void ShowRating();
    void ShowTeamDrivers();
    void ShowAttempts();
    void RefreshContinue();
    void OnAccepted();
    void OnRefused();
    void FailTalks();

    Ref<PersonCard> personCard;
    std::vector<Ref<PersonCard>> teamCards;
    Ref<OfferSlider> offerPanel;
    Ref<Label> headingText;
    Ref<GameObject> attemptMarkers;

    std::optional<ContractTalks> talks;  // The latest; they go on after a visit to the options or a save.
    bool offerChanged = false;           // Since the driver last heard it.
    bool leftForSave = false;            // The save shows the screen again when it is done.
};

}  // namespace undercut
