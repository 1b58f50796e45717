/*
 * Edits a championship's rules on a draft and writes them back only after a confirmation. Choosing
 * a championship copies its rules into the draft and sets the toggles to match; from then on a
 * change of any toggle reads them all back into the draft and redraws the points chart. Continue
 * asks first, then hands the draft to the championship and goes back. Moving to another
 * championship or leaving without confirming changes no championship.
 */
#include "client/screens/management/setup/ChampionshipRulesScreen.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/controls/OptionSelector.h"
#include "model/game/Game.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

// Fixed for every points scheme, so a change of scheme rewrites the same columns and leaves none
// over.
constexpr int kChartedPlaces = 20;

/// Between the old toggle's report and the new one's none is on, and the rule stays.
template <class Rule>
void ReadRule(const std::vector<Ref<Toggle>>& toggles, Rule& rule) {
    // The position in the list is the rule's value: with the third toggle on, the rule becomes the
    // enumerator 2.
    for (int i = 0; i < Count(toggles); ++i) {
        if (At(toggles, i)->IsOn()) rule = static_cast<Rule>(i);
    }
}

}  // namespace

REGISTER_BEHAVIOUR(ChampionshipRulesScreen);

void ChampionshipRulesScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, incidentToggles, specPartToggles, pointsToggles, refuellingToggle, doublePointsToggle, selector,
         championshipIcon, nameText, descriptionText, pointsChart);
    // One handler serves all the toggles, since it reads the whole set and need not know which one
    // changed.
    for (const auto& group :
         {incidentToggles, specPartToggles, pointsToggles, {refuellingToggle, doublePointsToggle}}) {
        for (const auto& toggle : group) toggle->valueChanged.Connect(*this, &ChampionshipRulesScreen::ReadToggles);
    }
}

void ChampionshipRulesScreen::Show() {
    ScreenBase::Show();
    SetTopBarMode(TopBarMode::Editing);
    SetTopBarSubtitle("Rules.Save");

    std::vector<Ref<Championship>> byTier;
    std::vector<std::string> labels;
    // Filled in tier order, so that a tier can be passed to the selector as the index to open on.
    for (int tier = 0; tier < kTierCount; ++tier) {
        byTier.emplace_back(Game::Current().championships->GetChampionshipByTier(tier));
        labels.push_back(byTier.back()->GetTierText());
    }
    const Championship* given = get_Data<Championship>();
    selector->BindItems(
        byTier, [this] { OnChampionshipChanged(); }, labels, given ? given->tier : Game::PlayerChampionship().tier);
    OnChampionshipChanged();
}

void ChampionshipRulesScreen::Hide() {
    selector->Reset();
    ScreenBase::Hide();
}

// True on every path, so continue never leaves by itself; leaving is up to the confirm handler.
// The cancel handler is empty and the draft stays as edited.
bool ChampionshipRulesScreen::ReturnFalseHook() {
    const auto save = [this] {
        // The rules must be written before going back, while the selector still holds the
        // championship being edited.
        GetSelected().ChangeRules(draft);
        UiManager::get_Instance().HandleBack();
    };
    TextArgs::text2 = GetSelected().GetLocalisedName();
    PopupLayer::GetPopup<TwoButtonPopup>().Show({}, "Common.Cancel", save, "Common.Confirm", "Rules.Save.Message",
                                                "Rules.Save.Title");
    return true;
}

// Needs the selector bound by Show.
Championship& ChampionshipRulesScreen::GetSelected() const {
    return *selector->GetSelectedItem<Ref<Championship>>();
}

void ChampionshipRulesScreen::OnChampionshipChanged() {
    const Championship& championship = GetSelected();
    nameText->SetText(championship.GetLocalisedName());
    championshipIcon->SetChampionship(championship);
    LocalisedText::SetText(fmt::format("NewGame.About.{}", championship.tier), descriptionText);

    // A copy: the toggles and the chart work on it, and the championship keeps its own rules until
    // save.
    draft = championship.rules;
    // Set without notice, because a report halfway through would run ReadToggles and copy the
    // previous championship's remaining toggles over the new draft.
    At(incidentToggles, draft.incidentRule)->SetIsOnWithoutNotify(true);
    At(specPartToggles, draft.specPartRule)->SetIsOnWithoutNotify(true);
    At(pointsToggles, draft.pointsScheme)->SetIsOnWithoutNotify(true);
    refuellingToggle->SetIsOnWithoutNotify(draft.refuelling);
    doublePointsToggle->SetIsOnWithoutNotify(draft.doublePointsFinale);
    ShowPoints();
}

void ChampionshipRulesScreen::ReadToggles() {
    ReadRule(incidentToggles, draft.incidentRule);
    ReadRule(specPartToggles, draft.specPartRule);
    ReadRule(pointsToggles, draft.pointsScheme);
    draft.refuelling = refuellingToggle->IsOn();
    draft.doublePointsFinale = doublePointsToggle->IsOn();
    ShowPoints();
}

void ChampionshipRulesScreen::ShowPoints() {
    // Places count from 1 and chart items from 0, so place 1 goes into item 0. The points come
    // from the draft and show edits not yet saved.
    for (int place = 1; place <= kChartedPlaces; ++place) {
        GameObject& column = pointsChart->GetOrAddItem(place - 1);
        column.SetProperty("place", place);
        column.SetProperty("points", draft.GetPointsForPosition(place));
    }
}

}  // namespace undercut
