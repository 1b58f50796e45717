/*
 * Fills the widgets that show a championship: its icon, logo, rules, info panel and badge. The
 * larger widgets pass the championship down to the smaller ones, which pick a sprite by its tier
 * or a text by their rule kind. Callers push a championship in through `Show`, `Setup` or
 * `SetChampionship`; the info panel can also fetch one by tier when it is enabled. The widgets
 * store no championship, so a later change to it shows after the next such call.
 */
#include "client/widgets/art/ChampionshipWidgets.h"

#include <array>

#include "base/Lists.h"
#include "client/widgets/art/Sprites.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

// Turns one rule into the text of its value. Yes-or-no rules share two common texts, a count is
// written as digits, and the rest use the text of their enum value. `None` falls through to an
// empty string.
std::string DescribeRule(ChampionshipRuleKind kind, const Championship& championship) {
    const ChampionshipRules& rules = championship.rules;
    const auto yesOrNo = [](bool isSet) { return Localisation::GetText(isSet ? "Common.Yes" : "Common.No"); };
    switch (kind) {
        case ChampionshipRuleKind::Refuelling: return yesOrNo(rules.refuelling);
        case ChampionshipRuleKind::CompoundChoices: return std::to_string(rules.compoundChoices);
        case ChampionshipRuleKind::DoublePoints: return yesOrNo(championship.HasDoublePointsFinale());
        case ChampionshipRuleKind::Incidents: return Localisation::GetEnumText(rules.incidentRule);
        case ChampionshipRuleKind::SpecParts: return Localisation::GetEnumText(rules.specPartRule);
        case ChampionshipRuleKind::Points: return Localisation::GetEnumText(rules.pointsScheme);
        case ChampionshipRuleKind::None: break;
    }
    return {};
}

std::string CountedText(std::string_view key, int count) {
    // The number travels through shared state, so it has to be set before the lookup, and each
    // count needs its own call: the races are finished before the teams overwrite it.
    TextArgs::number = count;
    return Localisation::GetText(key);
}

}  // namespace

REGISTER_BEHAVIOUR(ChampionshipIconImage);
REGISTER_BEHAVIOUR(ChampionshipLogoImage);
REGISTER_BEHAVIOUR(ChampionshipRuleRow);
REGISTER_BEHAVIOUR(ChampionshipInfoPanel);
REGISTER_BEHAVIOUR(ChampionshipBadge);

std::string_view TextKeyOf(ChampionshipRuleKind kind) {
    // Indexed by the enum's value, so the order must match `ChampionshipRuleKind`: `Points` is 5
    // and takes the sixth entry. A new kind needs a key at the same place.
    static constexpr std::array kKeys = {"QZR_Frontend_RuleKind_Refuelling",   "QZR_Frontend_RuleKind_CompoundChoices",
                                         "QZR_Frontend_RuleKind_DoublePoints", "QZR_Frontend_RuleKind_Incidents",
                                         "QZR_Frontend_RuleKind_SpecParts",    "QZR_Frontend_RuleKind_Points",
                                         "QZR_Frontend_RuleKind_None"};
    return At(kKeys, kind);
}

void ChampionshipIconImage::Wire(Fields& fields) {
    WIRE(fields, large, image);
}

void ChampionshipIconImage::SetChampionship(const Championship& championship) {
    SetIcon(championship.tier);
}

void ChampionshipIconImage::SetIcon(int tier) {
    // The tier picks the championship, and `large`, wired from the scene, picks the version of its
    // icon.
    image->SetSprite(Sprites::ChampionshipIcon(tier, large));
}

void ChampionshipLogoImage::Wire(Fields& fields) {
    WIRE(fields, image);
}

void ChampionshipLogoImage::SetChampionship(const Championship& championship) {
    image->SetSprite(Sprites::ChampionshipLogo(championship.tier));
}

void ChampionshipRuleRow::Wire(Fields& fields) {
    WIRE(fields, labelText, valueText, kind);
}

void ChampionshipRuleRow::Show(const Championship& championship) {
    // `kind` is wired for each row, so one panel can list different rules; a row left at `None`
    // has an empty value.
    valueText->SetText(DescribeRule(kind, championship));
    labelText->SetText(Localisation::GetEnumText(kind));
}

void ChampionshipInfoPanel::Wire(Fields& fields) {
    WIRE(fields, tier, iconImage, nameText, tierText, eventsText, teamsText, ruleRows);
}

void ChampionshipInfoPanel::OnEnable() {
    Refresh();
}

void ChampionshipInfoPanel::Refresh() {
    // `kNoTier` marks a panel that is filled by its owner through `Show`. Without a game, or when
    // the tier has no championship, the panel keeps what it showed before. A panel that does have
    // a tier returns to that championship on its next enabling, even if `Show` gave it another.
    if (tier == kNoTier || !Game::HasGame()) return;
    if (const Championship* championship = Game::Current().championships->GetChampionshipByTier(tier)) {
        Show(*championship);
    }
}

void ChampionshipInfoPanel::Show(const Championship& championship) {
    iconImage->SetChampionship(championship);
    nameText->SetText(championship.GetLocalisedName());
    tierText->SetText(championship.GetTierText());
    const int races = championship.GetEventCount();
    // Just 1 takes the singular text; 0 goes with the plural, like 2 or 16.
    eventsText->SetText(CountedText(races == 1 ? "SeriesCard.OneRace" : "SeriesCard.RaceCount", races));
    teamsText->SetText(CountedText("SeriesCard.TeamCount", championship.GetTeamCount()));
    for (const Ref<ChampionshipRuleRow>& row : ruleRows) row->Show(championship);
}

void ChampionshipBadge::Wire(Fields& fields) {
    WIRE(fields, nameText, tierText, prizeFundText, secondFigureText, eventsText);
    WIRE_OPTIONAL(fields, iconImage, logoImage);
}

void ChampionshipBadge::Setup(const Championship* championship) {
    // The badge keeps its earlier contents, so an owner that wants it gone has to hide it.
    if (!championship) return;
    nameText->SetText(championship->GetLocalisedName());
    tierText->SetText(championship->GetTierText());
    prizeFundText->SetText(championship->GetPrizeFundText());
    secondFigureText->SetText(championship->GetSecondFigureText());
    eventsText->SetText(std::to_string(championship->GetEventCount()));
    // A badge may be laid out with an icon, a logo, both or neither, hence the separate checks.
    if (iconImage) iconImage->SetChampionship(*championship);
    if (logoImage) logoImage->SetChampionship(*championship);
}

}  // namespace undercut
