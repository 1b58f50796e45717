#include "client/screens/management/academy/ProspectWidgets.h"

#include <algorithm>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/people/YoungDriverPersonCard.h"
#include "model/game/Game.h"
#include "model/people/prospects/Academy.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/season/championship/Championship.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

constexpr int kChartedReports = 32;  // At the least.
constexpr float kChartTop = 100;

Color GetProspectNewsColour(bool negative) {
    return negative ? UiPalette::NegativeBright : UiPalette::PositiveBright;
}

/// The same for every prospect, so that their lines can share a chart.
int GetChartSpan() {
    int span = kChartedReports;
    for (const auto& prospect : Game::Current().youngDrivers->GetSlots()) {
        if (prospect) span = std::max(span, Count(prospect->reportEntries));
    }
    return span;
}

}  // namespace

REGISTER_BEHAVIOUR(DeltaIndicator);
REGISTER_BEHAVIOUR(YoungDriverTraitPanel);
REGISTER_BEHAVIOUR(ProspectReportChart);
REGISTER_BEHAVIOUR(ReportNoteMarker);

void ConfirmProspectRelease(YoungDriver& prospect, std::function<void()> onReleased) {
    TextArgs::subject = prospect;
    PopupLayer::GetPopup<TwoButtonPopup>().Show(
        {}, "Common.Cancel", [=, leaver = Share(prospect)] { Academy::Release(*leaver, onReleased); }, "Person.Release",
        "Academy.Release.Message", "Academy.Release.Title");
}

void DeltaIndicator::Wire(Fields& fields) {
    WIRE(fields, arrow, changeText);
}

void DeltaIndicator::Show(int change, bool isDouble) {
    SetActive(change != 0);
    arrow->SetSprite(std::string(isDouble ? "icon:keyboard_double_arrow_" : "icon:keyboard_arrow_") +
                     (change > 0 ? "up" : "down"));
    arrow->SetColour(GetProspectNewsColour(change < 0));
    GameUtility::SetSignedIntText(changeText, change);
    changeText->SetColour(GetProspectNewsColour(change < 0));
}

void YoungDriverTraitPanel::Wire(Fields& fields) {
    WIRE(fields, card, titleText, descriptionText, focusLabel, focusPointsText, abilityChange, talentChange,
         workEthicChange, characterChange, charismaChange, focusToggle, releaseButton, focusAnimator);
    releaseButton->OnClick(*this, [this] { ConfirmProspectRelease(*prospect, onChanged); });
    focusToggle->OnChanged(*this, [this](bool isOn) {
        if (isOn) focusAnimator->SetTrigger("Focus");
        onChanged();
    });
}

void YoungDriverTraitPanel::SetProspect(YoungDriver& shown) {
    prospect = shown;
    focusToggle->SetIsOnWithoutNotify(false);
    ShowRule(TraitRuleTable::FindById(shown.GetLatestReportRuleId()));
}

void YoungDriverTraitPanel::ShowRule(const TraitRule* rule) {
    TextArgs::subject = prospect;
    LocalisedText::SetText(rule ? rule->GetNameKey() : "Academy.Report.Quiet.Name", titleText);
    LocalisedText::SetText(rule ? rule->GetDescriptionKey() : "Academy.Report.Quiet.Description", descriptionText);
    titleText->SetColour(rule ? GetProspectNewsColour(rule->IsNegative()) : UiPalette::Neutral);

    const TraitRule effects = rule ? *rule : TraitRule{};
    abilityChange->ShowSign(
        Math::RoundToInt(static_cast<float>(effects.ratingEffect) * Game::PlayerChampionship().GetDefinitionRating()));
    talentChange->ShowSign(effects.potentialChange);
    workEthicChange->ShowLevel(effects.growthChange);
    characterChange->ShowLevel(effects.characterChange);
    charismaChange->ShowLevel(effects.marketabilityChange);
}

void YoungDriverTraitPanel::Refresh() {
    const int bonus = Game::Current().youngDrivers->GetReportBonus();
    if (prospect->viewed) focusToggle->SetIsOnWithoutNotify(false);
    focusToggle->SetInteractable(!prospect->viewed);
    releaseButton->SetInteractable(Academy::CanRelease(*prospect));
    card->SetProspect(*prospect);
    GameUtility::SetNumberText(focusPointsText, prospect->developmentPoints + (focusToggle->IsOn() ? bonus : 0));
    TextArgs::number = bonus;
    LocalisedText::SetText(bonus == 1 ? "Academy.Report.Focus.One" : "Academy.Report.Focus.Many", focusLabel);
}

YoungDriver* YoungDriverTraitPanel::GetFocused() const {
    return focusToggle->IsOn() ? prospect.Get() : nullptr;
}

void ProspectReportChart::Wire(Fields& fields) {
    WIRE(fields, line);
    WIRE_OPTIONAL(fields, notes);
}

void ProspectReportChart::Bind(YoungDriver* prospect) {
    if (!prospect) return line->SetPoints({});

    const auto span = static_cast<float>(GetChartSpan());
    std::vector<Vector2> points(1);
    for (const ProspectReportEntry& entry : prospect->reportEntries) {
        points.push_back({static_cast<float>(points.size()) / span, entry.rating / kChartTop});
    }
    line->SetPoints(std::move(points));
    if (!notes) return;

    SetProperty("span", span);
    SetProperty("latest", Count(prospect->reportEntries));
    SetProperty("talent", prospect->potential / kChartTop);
    ShowTraits(*prospect);
}

void ProspectReportChart::ShowTraits(YoungDriver& prospect) {
    const std::vector<Vector2>& points = line->GetPoints();
    const int traitCount = static_cast<int>(std::ranges::count_if(
        prospect.reportEntries, [](const auto& entry) { return entry.ruleId != TraitRule::kNone; }));
    notes->HideAll();
    Value::List marks;
    TextArgs::subject = prospect;
    for (int i = Count(prospect.reportEntries) - 1; i >= 0; --i) {
        const TraitRule* rule = TraitRuleTable::FindById(At(prospect.reportEntries, i).ruleId);
        if (!rule) continue;
        const int number = traitCount - Count(marks);
        const bool down = At(points, i + 1).y < At(points, i).y;
        if (!prospect.viewed) notes->GetOrAddItem<ReportNoteMarker>(Count(marks)).Show(number, *rule, down);
        marks.emplace_back(
            Value::Record{{"at", At(points, i + 1)}, {"number", number}, {"tint", GetProspectNewsColour(down)}});
    }
    SetProperty("marks", std::move(marks));
    notes->RequestScrollToTop();
}

void ReportNoteMarker::Wire(Fields& fields) {
    WIRE(fields, numberText, nameText, descriptionText);
}

void ReportNoteMarker::Show(int number, const TraitRule& rule, bool negative) {
    GameUtility::SetNumberText(numberText, number);
    LocalisedText::SetText(rule.GetNameKey(), nameText);
    LocalisedText::SetText(rule.GetDescriptionKey(), descriptionText);
    numberText->SetColour(GetProspectNewsColour(negative));
    nameText->SetColour(GetProspectNewsColour(negative));
}

}  // namespace undercut
