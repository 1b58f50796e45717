/*
 * Lets the player share out a driver's points over the attributes. ShowFor sets the driver and
 * Reset copies the attributes and the balance; the steppers then work on the copies while OnStep
 * counts the points down. Confirm hands the differences to the driver's development, whereas
 * Cancel only has to hide the panel.
 */
#include "client/screens/management/drivers/ImprovementPointsPopup.h"

#include "base/Lists.h"
#include "client/screens/management/drivers/DriverScreens.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "client/widgets/people/PersonCard.h"
#include "client/widgets/people/ValueStepper.h"
#include "model/people/drivers/Driver.h"

namespace undercut {

REGISTER_BEHAVIOUR(ImprovementPointsPopup);

void ImprovementPointsPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, personCard, attributes, developmentGauge, pointsLeftText, confirmButton, resetButton, cancelButton);
    confirmButton->OnClick(*this, [this] { Confirm(); });
    resetButton->OnClick(*this, [this] { Reset(); });
    cancelButton->OnClick(*this, [this] { Hide(); });
    for (const auto& stepper : attributes->steppers) stepper->onChanged = [this] { OnStep(); };
}

void ImprovementPointsPopup::ShowFor(Driver& shown) {
    driver = shown;
    ShowPanel();
    personCard->SetPerson(shown);
    developmentGauge->SetValue(false, false, true, true, shown.development.pool, DriverDevelopment::kMaximum);
    Reset();
}

void ImprovementPointsPopup::Reset() {
    pointsLeft = driver->development.points;
    for (DriverAttribute attribute : kDriverAttributes) {
        At(copies, attribute) = driver->stats.GetAttribute(attribute);
        At(attributes->steppers, attribute)->Bind(TextKeyOf(attribute), At(copies, attribute));
    }
    ShowPointsLeft();
}

// The count only falls here: a step costs one point, and getting it back takes a Reset of them
// all.
void ImprovementPointsPopup::OnStep() {
    // Each stepper counts its own steps beside its button; the gains show on the profile once confirmed.
    --pointsLeft;
    ShowPointsLeft();
}

void ImprovementPointsPopup::ShowPointsLeft() {
    GameUtility::SetNumberText(pointsLeftText, pointsLeft);
    attributes->SetAlternateState(pointsLeft > 0);
    // Needs at least one point spent: with 3 left of 5 it can be pressed, with 5 of 5 it cannot.
    resetButton->SetInteractable(pointsLeft < driver->development.points);
}

void ImprovementPointsPopup::Confirm() {
    // Taken before the points are spent, as the gains are measured against the attributes that the
    // spending is to raise.
    const std::vector<int> gains = GetGains();
    driver->development.SpendOn(gains);
    Hide();
    if (auto* screen = UiManager::get_Instance().GetCurrent<DriverDetailScreen>()) screen->ShowGains(gains);
}

std::vector<int> ImprovementPointsPopup::GetGains() const {
    std::vector<int> gains;
    for (DriverAttribute attribute : kDriverAttributes) {
        // Untouched attributes give 0, so the list has an entry for each attribute. A copy that
        // rounds to 64 against a driver's 62 gives 2.
        gains.push_back(At(copies, attribute).GetRoundedValue() -
                        driver->stats.GetAttribute(attribute).GetRoundedValue());
    }
    return gains;
}

}  // namespace undercut
