/*
 * Shows a count out of a maximum as a row of pips, with a colour and a word taken from the same
 * share. The two Show methods gather the count and choose the maximum; SetValue does the drawing.
 */
#include "client/widgets/gauges/PipBar.h"

#include "base/Lists.h"
#include "client/ui/UiUtility.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "text/ColourUtility.h"
#include "text/NumberFormatting.h"

namespace undercut {
namespace {

constexpr int kPipsPerDriver = 3;
constexpr int kPipsPerTeam = 2 * kPipsPerDriver;

}  // namespace

REGISTER_BEHAVIOUR(PipBar);

void PipBar::Wire(Fields& fields) {
    WIRE(fields, pips);
    WIRE_OPTIONAL(fields, ratingText, tintGraphic);
}

void PipBar::SetValue(int count, int maximum) {
    // 3 of 6 gives 0.5. A maximum of 0 or less gives 0 without dividing.
    const float share = maximum > 0 ? Math::Clamp01(static_cast<float>(count) / static_cast<float>(maximum)) : 0;
    const Color colour = GameUtility::GetScaleColour(share, 1);
    SetProperty("maximum", maximum);
    for (int i = 0; i < Count(pips); ++i) {
        // A count of 7 with a maximum of 6 lights six pips, and spare ones stay hidden.
        pips[i]->SetActive(i < std::min(count, maximum));
        pips[i]->SetColour(colour);
    }
    LocalisedText::SetText("Widget.Stars." + std::to_string(GameUtility::RatingToStars(share)), ratingText);
    GameUtility::SetColour(tintGraphic, colour);
}

void PipBar::ShowSponsorAppeal(const Team& team) {
    SetValue(team.GetSponsorAppeal(), kPipsPerTeam);
}

void PipBar::ShowMarketability(const Driver& driver, const Driver* secondDriver) {
    const int second = secondDriver ? secondDriver->stats.GetMarketability() : 0;
    // The maximum doubles with a second driver: 2 and 3 show as 5 of 6.
    SetValue(driver.stats.GetMarketability() + second, secondDriver ? kPipsPerTeam : kPipsPerDriver);
}

}  // namespace undercut
