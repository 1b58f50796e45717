/*
 * Shows a staff member's stats, alone or beside their person card, and separately the points
 * scored for the coming car. StaffStatsView and StaffStatRow are filled once per SetPerson call,
 * whereas StatSliderRow takes no data from its owner and reads the current game's review again at
 * every update.
 */
#include "client/widgets/people/StaffStatsView.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/images/CategoryIcon.h"
#include "client/widgets/images/SpriteImages.h"
#include "client/widgets/labels/AmountTexts.h"
#include "client/widgets/people/PersonCard.h"
#include "client/widgets/people/ValueStepper.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/game/Game.h"
#include "model/people/staff/StaffMember.h"

namespace undercut {

REGISTER_BEHAVIOUR(StaffStatsView);
REGISTER_BEHAVIOUR(StaffStatRow);
REGISTER_BEHAVIOUR(StatSliderRow);

void StaffStatsView::Wire(Fields& fields) {
    WIRE(fields, steppers, leadershipText, specialityText, specialityIcon, designIcons, noDesignMarker);
}

void StaffStatsView::SetPerson(StaffMember& member) {
    StaffStats& stats = member.stats;
    for (StaffAttribute attribute : kStaffAttributes) {
        // The stepper is given the member's own stat, not a copy, and keeps a pointer to it, so
        // the member must outlive the binding.
        At(steppers, attribute)->Bind(TextKeyOf(attribute), stats.GetAttribute(attribute));
    }
    leadershipText->SetAmount(stats.GetCappedValue());
    specialityIcon->SetIconIndex(stats.categoryIndex);
    // A member without a speciality gets a minus sign in place of a category name.
    specialityText->SetText(stats.categoryIndex == CarPartType::None ? std::string(UiPalette::MinusText)
                                                                     : Localisation::GetEnumText(stats.categoryIndex));
    designIcons->Populate(stats.counts);
    noDesignMarker->SetActive(stats.GetCountsTotal() == 0);
}

void StaffStatRow::Wire(Fields& fields) {
    WIRE(fields, card, stats);
}

void StaffStatRow::SetPerson(StaffMember& member) {
    card->SetPerson(member);
    stats->SetPerson(member);
}

void StatSliderRow::Wire(Fields& fields) {
    WIRE(fields, totalText, baseText, bonusText, levelText, baseSlider, totalSlider);
}

// Also called from OnEnable, so the row is current as soon as it appears.
void StatSliderRow::Update() {
    if (!Game::HasGame()) return;
    const MidSeasonReview& review = *Game::Current().midSeasonReview;
    GameUtility::SetNumberText(totalText, review.GetTotalPoints());
    GameUtility::SetNumberText(baseText, review.staffScore);
    GameUtility::SetNumberText(bonusText, review.points);
    // The shares below divide by the cap. With a cap of zero the numbers above are still written,
    // while the sliders and the level keep what they last showed.
    if (review.cap == 0) return;

    const auto cap = static_cast<float>(review.cap);
    const float share = static_cast<float>(review.GetTotalPoints()) / cap;
    GameUtility::SetSliderValue(baseSlider, static_cast<float>(review.staffScore) / cap);
    GameUtility::SetSliderValue(totalSlider, share);
    // The bounds are exclusive and the lowest level is 2. With a cap of 80, a total of 60 is a
    // share of exactly 0.75 and gives level 4, 61 gives level 5, and 0 still gives level 2.
    const int level = share > 0.75f ? 5 : share > 0.5f ? 4 : share > 0.25f ? 3 : 2;
    LocalisedText::SetText(fmt::format("Widget.Stars.{}", level), levelText);
}

}  // namespace undercut
