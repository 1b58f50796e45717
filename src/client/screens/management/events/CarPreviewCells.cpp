/*
 * Fills the preview cells that show what a random event's effect would do to the player's cars. A
 * cell says through CanShow which effect types it handles, and Fill then turns the effect's amount
 * into display values. The cells whose figure moves hand a start and an end to CountTo, and
 * UpdateDisplay draws whatever value the count has reached, so texts, bars and colours are derived
 * there and not in Fill. The meaning of amount depends on the effect type: a quantity for most
 * cells here, a list index for the design point.
 */
#include "client/screens/management/events/CarPreviewCells.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Math.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/images/CategoryIcon.h"
#include "client/widgets/images/SpriteImages.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/TeamCars.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/events/RandomEventDefinition.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

// Spec parts are the same for the whole series and can't be developed, so they are left out. The
// answer depends on the player's championship and is counted afresh on each call.
int CountDevelopableParts() {
    const Championship& championship = Game::PlayerChampionship();
    return static_cast<int>(
        std::ranges::count_if(kCarPartTypes, [&](CarPartType type) { return !championship.IsSpecPart(type); }));
}

}  // namespace

// CarValuePreviewCell is absent because GetRating is pure virtual there, so just its two
// subclasses can be created.
REGISTER_BEHAVIOUR(PartCategoryPreviewCell);
REGISTER_BEHAVIOUR(CarFirstValuePreviewCell);
REGISTER_BEHAVIOUR(CarSecondValuePreviewCell);
REGISTER_BEHAVIOUR(CarPartsPreviewCell);
REGISTER_BEHAVIOUR(EventPartPreviewCell);

void PartCategoryPreviewCell::Wire(Fields& fields) {
    StatPreviewCell::Wire(fields);
    WIRE(fields, categoryIcon, categoryText);
}

// Here amount is no quantity but an index into kChassisStats, so it must lie within that list.
// There is nothing to count, and the cell is finished once the icon and name are set.
void PartCategoryPreviewCell::Fill(const RandomEventDefinition&, EffectType, int amount) {
    categoryIcon->SetCategory(amount);
    GameUtility::SetEnumText(categoryText, At(kChassisStats, amount));
}

void CarValuePreviewCell::Wire(Fields& fields) {
    StatPreviewCell::Wire(fields);
    WIRE(fields, valueText, changeText, ratingText, bar);
}

// The first car stands for both, and the rating runs from 0 to 1 while amount is in percentage
// points. A rating of 0.6 with an amount of 10 counts from 0.6 to 0.7; the clamp keeps the end
// within the bar.
void CarValuePreviewCell::Fill(const RandomEventDefinition&, EffectType, int amount) {
    const float rating = GetRating(Game::PlayerTeam().GetCar(0));
    CountTo(rating, Math::Clamp01(rating + static_cast<float>(amount) / 100));
    SetNumber(*changeText, true, amount);
}

void CarValuePreviewCell::UpdateDisplay(float value) {
    static constexpr std::array kRatingKeys{"EventPopup.Rating.Poor", "EventPopup.Rating.Fair",
                                            "EventPopup.Rating.Good"};
    // The lower bound belongs to the higher band: 0.33 is already band 1 and 0.66 band 2. A count
    // from 0.6 to 0.7 therefore changes word and colour on the way. The band also indexes
    // kRatingKeys, so the number of bands and keys must match.
    const int band = value < 0.33f ? 0 : value < 0.66f ? 1 : 2;
    const Color colour = GameUtility::GetScaleColour(static_cast<float>(band), kRatingKeys.size() - 1);
    GameUtility::SetNumberTextWithSuffix(valueText, Math::RoundToInt(value * 100));
    LocalisedText::SetText(kRatingKeys[band], ratingText);
    ratingText->SetColour(colour);
    bar->SetColour(colour);
    bar->SetFill(value);
}

float CarFirstValuePreviewCell::GetRating(const Car& car) const {
    return car.GetFirstScaledValueNormalised();
}

float CarSecondValuePreviewCell::GetRating(const Car& car) const {
    return car.GetSecondScaledValueNormalised();
}

void CarPartsPreviewCell::Wire(Fields& fields) {
    StatPreviewCell::Wire(fields);
    WIRE(fields, labelTexts, valueTexts, changeTexts);
}

// The range test relies on the order of EffectType: the single part levels run from BrakesLevel up
// to AllPartLevels, which closes the range. A type inserted between them would be accepted here
// and reach the default case of GetValue.
bool CarPartsPreviewCell::CanShow(EffectType type) const {
    return type == EffectType::EngineCondition || type == EffectType::CarCondition ||
           (type >= EffectType::BrakesLevel && type <= EffectType::AllPartLevels);
}

bool CarPartsPreviewCell::IsCondition() const {
    return effectType == EffectType::EngineCondition || effectType == EffectType::CarCondition;
}

int CarPartsPreviewCell::GetValue(const Car& car) const {
    switch (effectType) {
        case EffectType::CarCondition: return car.GetAverageCondition();
        case EffectType::EngineCondition: return car.GetPart(CarPartType::Engine).GetCondition();
        // As the garage adds them up: without the standard parts, which the change leaves alone.
        case EffectType::AllPartLevels: return car.GetOwnLevelSum();
        // The distance from BrakesLevel is used as the index into kCarPartTypes, so the level
        // effects must stand in the same order as that list. BrakesLevel itself gives index 0, the
        // next type index 1.
        default: return car.GetPart(At(kCarPartTypes, ToInt(effectType) - ToInt(EffectType::BrakesLevel))).level;
    }
}

void CarPartsPreviewCell::Fill(const RandomEventDefinition&, EffectType type, int amount) {
    // Stored before the count starts, because IsCondition and GetValue choose by it whenever the
    // display is drawn.
    effectType = type;
    for (int seat = 0; seat < Count(labelTexts); ++seat) {
        // TextArgs is shared, so the name has to be set again for each seat, just before the text
        // that uses it is looked up.
        TextArgs::text2 = Game::PlayerTeam().GetSeatedDriver(seat).lastName;
        LocalisedText::SetText("EventPopup.CarOf", labelTexts[seat]);
    }
    // What counts up is the change, not the value, so that one count serves two cars with
    // different starting points. For AllPartLevels the total is compared, so the gain per part is
    // multiplied: 2 levels on 5 developable parts count to 10.
    CountTo(0, static_cast<float>(type == EffectType::AllPartLevels ? amount * CountDevelopableParts() : amount));
}

void CarPartsPreviewCell::UpdateDisplay(float change) {
    for (int seat = 0; seat < Count(valueTexts); ++seat) {
        const int today = GetValue(Game::PlayerTeam().GetCar(seat));
        int value = today + Math::RoundToInt(change);
        if (IsCondition()) {
            // Clamping before the subtraction below makes the shown change the one that really
            // takes effect. With a condition of 3 and a change of -10, the value becomes 0 and the
            // change reads -3. Levels are not clamped.
            value = Math::Clamp(value, 0, CarPart::kMaxCondition);
            GameUtility::SetNumberTextWithSuffix(valueTexts[seat], value);
        } else {
            GameUtility::SetNumberText(valueTexts[seat], value);
        }
        SetNumber(*changeTexts[seat], IsCondition(), value - today);
    }
}

void EventPartPreviewCell::Wire(Fields& fields) {
    StatPreviewCell::Wire(fields);
    WIRE(fields, picture, levelText, rankText, bar);
}

void EventPartPreviewCell::Fill(const RandomEventDefinition& event, EffectType, int) {
    const CarPart& part = Required(event.offeredPart);
    const Team& team = Game::PlayerTeam();
    const PartRanking& ranking = *team.championship->runner->parts;
    picture->SetIconIndex(part.type);
    ownLevel = static_cast<float>(team.cars->GetBetterPart(part.type).level);
    offeredLevel = static_cast<float>(part.level);
    // The better of the two cars' positions, where a lower number is better, to go with the better
    // part's level above.
    ownRank = static_cast<float>(
        std::min(ranking.GetRank(team, 0, part.type).position, ranking.GetRank(team, 1, part.type).position));
    entryCount = static_cast<float>(ranking.GetEntryCount(part.type));
    // The count is a progress from 0 to 1, since level and rank move together between different
    // end points.
    CountTo(0, 1);
}

// Halfway from level 40 and rank 5 to an offered level of 60, this shows level 50 and rank 3. The
// bar runs backwards over the ranks: empty at last place, entryCount, and full at first. It uses
// the unrounded rank, so it glides while the ordinal jumps.
void EventPartPreviewCell::UpdateDisplay(float progress) {
    const float rank = Math::Lerp(ownRank, 1, progress);
    GameUtility::SetNumberText(levelText, Math::RoundToInt(Math::Lerp(ownLevel, offeredLevel, progress)));
    GameUtility::SetOrdinalText(Math::RoundToInt(rank), rankText);
    bar->SetFill(Math::InverseLerp(entryCount, 1, rank));
}

}  // namespace undercut
