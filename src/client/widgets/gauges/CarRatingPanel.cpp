/*
 * Reads two normalised ratings from the first car of the player's team and shows each as a slider,
 * a percentage and a coloured word. OnEnable is the only trigger, so a change to the car shows
 * when the panel is next enabled.
 */
#include "client/widgets/gauges/CarRatingPanel.h"

#include "client/ui/UiUtility.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "model/car/Car.h"
#include "model/game/Game.h"
#include "model/people/team/Team.h"
#include "text/ColourUtility.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarRatingPanel);

void CarRatingPanel::Wire(Fields& fields) {
    WIRE(fields, tyres, fuel);
}
void CarRatingPanel::Rating::Wire(Fields& fields) {
    WIRE(fields, bar, word, percentage, graphic);
}

void CarRatingPanel::SetRatingLabel(Label* word, Graphic* graphic, float rating) {
    constexpr float kMediumFrom = 0.33f;
    constexpr float kHighFrom = 0.66f;
    constexpr std::array kKeys = {"Widget.Rating.Low", "Widget.Rating.Medium", "Widget.Rating.High"};
    // A limit belongs to the band above it: exactly 0.33 is medium and exactly 0.66 is high.
    const int band = rating < kMediumFrom ? 0 : rating < kHighFrom ? 1 : 2;
    LocalisedText::SetText(kKeys[band], word);
    // The colour moves in the same three steps as the word, at 0, 0.5 and 1 on the scale.
    GameUtility::SetColour(graphic, GameUtility::GetScaleColour(static_cast<float>(band) / 2, 1));
}

void CarRatingPanel::OnEnable() {
    const Team* team = Game::HasGame() ? Game::FindPlayerTeam() : nullptr;
    if (!team) return;
    tyres.Show(team->GetCar(0).GetFirstScaledValueNormalised());
    fuel.Show(team->GetCar(0).GetSecondScaledValueNormalised());
}

void CarRatingPanel::Rating::Show(float value) const {
    GameUtility::SetSliderValue(bar, value);
    // The clamp keeps the number within 0 and 100; 0.476 is written as 48.
    GameUtility::SetNumberTextWithSuffix(percentage, Math::RoundToInt(Math::Clamp01(value) * 100));
    SetRatingLabel(word, graphic, value);
}

}  // namespace undercut
