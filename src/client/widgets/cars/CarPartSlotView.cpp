/*
 * Shows one car part: its level, condition, type and, for a part fitted to a car, its rank.
 * SetPart fills the basics and colours the level against the championship's parts, and Setup
 * builds on it with rank and spec state. Comparisons add difference labels that Update animates.
 * The level and condition on show are remembered, so that callers can step them without changing
 * the part itself.
 */
#include "client/widgets/cars/CarPartSlotView.h"

#include <algorithm>

#include "base/Math.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/images/CategoryIcon.h"
#include "client/widgets/images/SpriteImages.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/Game.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarPartSlotView);

Color CarPartSlotView::ColourLevel(int level, CarPartType type) {
    const auto& entries = Game::PlayerChampionship().runner->parts->GetList(type).GetEntries();
    const auto value = static_cast<float>(level);
    // Relies on the entries running from the highest value down. A level at or above the best, or
    // an empty list, gets the top colour.
    if (entries.empty() || value >= entries.front().value) return GameUtility::GetScaleColour(1, 1);
    const float bottom = entries.back().value;
    // With a best of 80 and a worst of 40, level 50 gives 10 / 40 = 0.25. If best and worst are
    // equal, a lower level takes the 0 branch, so nothing is divided by zero.
    return GameUtility::GetScaleColour(value <= bottom ? 0 : (value - bottom) / (entries.front().value - bottom), 1);
}

Color CarPartSlotView::ColourRank(const Car& car, CarPartType type) {
    const Championship& championship = *car.GetTeam().championship;
    // A spec part is the same for every team, so a rank colour would mean nothing.
    if (championship.IsSpecPart(type)) return UiPalette::Disabled;
    const PartRanking& ranking = *championship.runner->parts;
    const int count = ranking.GetEntryCount(type);
    const int position = ranking.GetRank(car.GetTeam(), car.carIndex, type).position;
    // Position 5 of 20 gives 15 out of 20, so a better place lies higher on the scale.
    return GameUtility::GetScaleColour(static_cast<float>(count - position), static_cast<float>(count));
}

void CarPartSlotView::Wire(Fields& fields) {
    WIRE(fields, levelText, conditionText);
    // Optional widgets may be null. The code below tests for that or leaves it to the GameUtility
    // helpers.
    WIRE_OPTIONAL(fields, conditionBar, categoryRow, typeIcon, typePicture, typeNameText, purposeText, rankText,
                  rankBadge, specObject, levelDifferenceText, conditionDifferenceText, highlightAnimator, levelAnimator,
                  conditionAnimator);
}

void CarPartSlotView::Setup(const Car& car, CarPartType type) {
    // Must come first: it hides the spec object and the rank badge and colours by level, which the
    // lines below then override.
    SetPart(car.GetPart(type));
    SetLevelColour(ColourRank(car, type));

    const Championship& championship = *car.GetTeam().championship;
    const bool isSpec = championship.IsSpecPart(type);
    GameUtility::SetActiveIfChanged(specObject, isSpec);
    // Every team runs the same standard part, whose level is on no scale that the player's own parts share.
    if (isSpec) levelText->SetText("");
    GameUtility::SetComponentActive(rankBadge, !isSpec);
    // Marked as shared where it is, as the garage's list of the car's parts marks it.
    const Rank rank = championship.runner->parts->GetRank(car.GetTeam(), car.carIndex, type);
    if (rankText) rankText->SetText(GameUtility::GetPlaceText(rank.position, rank.tied));
}

void CarPartSlotView::SetPart(const CarPart& part) {
    SetLevel(part.level);
    SetCondition(part.GetCondition());

    if (categoryRow) categoryRow->PopulateFromPart(&part);
    if (typeIcon) typeIcon->SetIconIndex(part.type);
    if (typePicture) typePicture->SetIconIndex(part.type);
    GameUtility::SetEnumText(typeNameText, part.type);
    // The slot order is read directly as a PerformanceKind, so the two numberings must agree.
    GameUtility::SetEnumText(purposeText, static_cast<PerformanceKind>(part.GetSlotOrder()));

    // A part by itself has no car to be ranked for, so marks left by an earlier Setup are cleared.
    GameUtility::SetActiveIfChanged(specObject, false);
    GameUtility::SetComponentActive(rankBadge, false);
    SetLevelColour(ColourLevel(part.level, part.type));
}

void CarPartSlotView::SetLevelColour(Color colour) {
    levelText->SetColour(colour);
    GameUtility::SetColour(rankBadge, colour);
}

void CarPartSlotView::ShowComparison(const CarPart& part, const CarPart& other) {
    constexpr float kSeconds = 0.8f;
    SetPart(part);
    // Positive when `part` is the better one: level 30 against 24 gives 6.
    levelDifference.AnimateTo(false, EaseType::CubicInOut, static_cast<float>(part.level - other.level), 0, kSeconds);
    conditionDifference.AnimateTo(false, EaseType::CubicInOut,
                                  static_cast<float>(part.GetCondition() - other.GetCondition()), 0, kSeconds);
    // Written at once, so that the labels do not show an earlier comparison until the next Update.
    ShowDifferences();
}

void CarPartSlotView::ResetAnimations() {
    // The labels keep their last text, since nothing rewrites them here.
    levelDifference = conditionDifference = {};
}

void CarPartSlotView::Update() {
    // Checked before advancing, so the frame that ends an animation still writes its final value.
    if (!levelDifference.IsAnimating() && !conditionDifference.IsAnimating()) return;
    levelDifference.Update();
    conditionDifference.Update();
    ShowDifferences();
}

void CarPartSlotView::ShowDifferences() {
    const int level = Math::RoundToInt(levelDifference.GetValue());
    const int condition = Math::RoundToInt(conditionDifference.GetValue());
    GameUtility::SetSignedIntText(levelDifferenceText, level, true);
    GameUtility::SetSignedIntTextWithSuffix(conditionDifferenceText, condition);

    const auto finish = [](Label* text, int difference) {
        // Replaces the text written above when the rounded difference is 0. Zero takes the
        // positive colour.
        if (text && difference == 0) text->SetText(UiPalette::MinusText);
        GameUtility::SetColour(text, difference >= 0 ? UiPalette::Positive : UiPalette::Negative);
    };
    finish(levelDifferenceText, level);
    finish(conditionDifferenceText, condition);
}

void CarPartSlotView::SetLevel(int level) {
    // Remembered because AddLevel steps from the number on show, not from a part.
    shownLevel = level;
    GameUtility::SetNumberText(levelText, level);
}

void CarPartSlotView::AddLevel(int step) {
    // Not clamped, unlike the condition: 30 with a step of -2 shows 28. The level's colour stays
    // as it was.
    SetLevel(shownLevel + step);
    PlayChange(levelAnimator, step);
}

void CarPartSlotView::SetCondition(int condition) {
    shownCondition = condition;
    GameUtility::SetNumberTextWithSuffix(conditionText, condition);
    // The cast keeps the division from being an integer one, which would give 0 for anything below
    // the maximum.
    const float health = static_cast<float>(condition) / CarPart::kMaxCondition;
    GameUtility::SetImageFill(conditionBar, health);
    GameUtility::SetColour(conditionBar, GameUtility::GetScaleColour(health, 1));
}

void CarPartSlotView::AddCondition(int step) {
    const int before = shownCondition;
    SetCondition(std::clamp(shownCondition + step, 0, CarPart::kMaxCondition));
    // Silent when the clamp swallowed the whole step, such as -5 at a condition of 0. A step that
    // is partly cut still plays.
    if (shownCondition != before) PlayChange(conditionAnimator, step);
}

void CarPartSlotView::PlayChange(Animator* animator, int step) {
    if (animator && step != 0) animator->SetTrigger(step > 0 ? "Rise" : "Fall");
}

void CarPartSlotView::PlayHighlight() {
    if (highlightAnimator) highlightAnimator->SetTrigger("Pulse");
}

}  // namespace undercut
