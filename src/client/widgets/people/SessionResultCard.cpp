/*
 * Fills a card with a driver's latest result and trait changes, then plays the development points
 * gained as a run of gauge fills. SetDriver writes the parts that stand still and starts
 * PlayDevelopment, a coroutine that counts the gain up one point at a time through ShowPoints.
 * Both of these read the stored driver, so it is set before the coroutine starts.
 */
#include "client/widgets/people/SessionResultCard.h"

#include <algorithm>

#include "client/ui/ScreenKit.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "client/widgets/people/PersonCard.h"
#include "client/widgets/people/TraitView.h"
#include "model/people/drivers/Driver.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(SessionResultCard);

void SessionResultCard::Wire(Fields& fields) {
    WIRE(fields, personCard, resultText, pointsText, gainText, developmentGauge, pointAnimator, traitRows);
}

void SessionResultCard::SetDriver(Driver& shown) {
    driver = shown;
    personCard->SetPerson(shown);
    GameUtility::SetOrdinalText(Required(shown.GetStandingEntry()).GetLastEventResult(), resultText);

    // The row index runs on through both loops, so lost traits follow the gained ones. With two
    // gained and one lost, rows 0 to 2 are filled and hiding starts at 3, which clears rows left
    // from an earlier call.
    int row = 0;
    for (TraitId id : shown.traits.gainedTraits) traitRows->GetOrAddItem<TraitChangeRow>(row++).Setup(id, shown, true);
    for (TraitId id : shown.traits.lostTraits) traitRows->GetOrAddItem<TraitChangeRow>(row++).Setup(id, shown, false);
    traitRows->HideFrom(row);

    // A run still playing for an earlier call would otherwise go on writing to the same gauge and
    // labels.
    StopAllCoroutines();
    StartCoroutine(PlayDevelopment());
}

Coroutine SessionResultCard::PlayDevelopment() {
    constexpr float kFull = DriverDevelopment::kMaximum;

    // Capped by the points held, so that the count does not start below zero: a total of 5 with 3
    // points plays 3 steps, from 0 to 3.
    const int gained = std::min(driver->development.total, driver->development.points);
    driver->development.ClearTotal();  // Now, so that a player who hurries on is not shown the same gain again.
    ShowPoints(0, gained);
    developmentGauge->SetValue(false, false, false, false, driver->development.previousPool, kFull);
    for (int point = 1; point <= gained; ++point) {
        // The first fill carries on from the previous pool; later ones start from empty, as each
        // stands for a whole point.
        developmentGauge->SetValue(false, false, true, point > 1, kFull, kFull);
        while (!developmentGauge->IsDone()) co_await NextFrame();
        ShowPoints(point, gained - point);
        pointAnimator->SetTrigger("LevelUp");
    }
    // The last fill starts from empty, also without a point gained, so that the whole way to the next point is seen.
    developmentGauge->SetValue(false, false, true, true, driver->development.pool, kFull);
}

void SessionResultCard::ShowPoints(int gained, int stillToCome) {
    // The driver's points already include the gain, so the part not yet played is taken off: 7
    // points with 3 gained read 4, 5, 6 and 7 in turn.
    GameUtility::SetNumberText(pointsText, driver->development.points - stillToCome);
    TextArgs::number = gained;
    LocalisedText::SetText(Localisation::GetCountKey("Development.Gained", gained), gainText);
    gainText->SetActive(gained > 0);
}

}  // namespace undercut
