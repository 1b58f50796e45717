#include "client/screens/management/academy/ProspectWidgets.h"

#include <algorithm>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/people/YoungDriverPersonCard.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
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

/// Counted from the player's season start week, which is week 0.
int GetSeasonWeek() {
    return Game::Current().clock->GetCurrentWeek() - Game::PlayerChampionship().GetSeasonStartWeek();
}

/// Reports come weekly, the latest this week, so the line of a prospect taken on in mid-season starts at the week
/// it was taken on.
int GetWeekBeforeFirstReport(const YoungDriver& prospect) {
    return std::max(GetSeasonWeek() - Count(prospect.reportEntries), 0);
}

/// The same for every prospect, so that their lines can share a chart.
int GetChartSpan() {
    int span = kChartedReports;
    for (const auto& prospect : Game::Current().youngDrivers->GetSlots()) {
        if (prospect) span = std::max(span, GetWeekBeforeFirstReport(*prospect) + Count(prospect->reportEntries));
    }
    return span;
}

}  // namespace

REGISTER_BEHAVIOUR(DeltaIndicator);
REGISTER_BEHAVIOUR(YoungDriverTraitPanel);
REGISTER_BEHAVIOUR(ProspectReportChart);
REGISTER_BEHAVIOUR(ReportWeekMarker);
REGISTER_BEHAVIOUR(ReportPointLabel);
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

void ReportWeekMarker::Wire(Fields& fields) {
    WIRE(fields, numberText, highlight);
}

void ReportWeekMarker::Set(bool isCurrent, int number) {
    constexpr float kNumberAlpha = 120.0f / 255;
    highlight->SetActive(isCurrent);
    GameUtility::SetNumberText(numberText, number);
    numberText->SetColour((isCurrent ? Color::Black : Color::White).WithAlpha(kNumberAlpha));
}

void ReportChartPin::Wire(Fields&) {
    group = GetGameObject().GetOrAddComponent<CanvasGroup>();
}

void ReportChartPin::PlaceAt(Vector2 point) {
    SetProperty("at", point);
}

bool ReportChartPin::Reveal(const TraitRule* rule) {
    GameUtility::SetCanvasGroupAlpha(group, rule ? 1 : 0);
    return rule != nullptr;
}

void ReportPointLabel::Wire(Fields& fields) {
    ReportChartPin::Wire(fields);
    WIRE(fields, upPart, downPart);
}

void ReportPointLabel::Show(const TraitRule* rule, bool down) {
    if (!Reveal(rule)) return;
    GameUtility::SetCanvasGroupAlpha(upPart, down ? 0 : 1);
    GameUtility::SetCanvasGroupAlpha(downPart, down ? 1 : 0);
}

void ReportNoteMarker::Wire(Fields& fields) {
    ReportChartPin::Wire(fields);
    WIRE(fields, nameText, descriptionText);
}

void ReportNoteMarker::Show(const TraitRule* rule, bool negative) {
    if (!Reveal(rule)) return;
    LocalisedText::SetText(rule->GetNameKey(), nameText);
    LocalisedText::SetText(rule->GetDescriptionKey(), descriptionText);
    nameText->SetColour(GetProspectNewsColour(negative));
}

void ProspectReportChart::Wire(Fields& fields) {
    WIRE(fields, line);
    WIRE_OPTIONAL(fields, scroll, weekMarkers, pointLabels, noteMarkers);
    if (!noteMarkers.empty() && noteMarkers.size() < pointLabels.size())
        throw std::invalid_argument("A report chart needs a note for each of its point labels");
}

void ProspectReportChart::Bind(YoungDriver* prospect) {
    if (!prospect) {
        points.clear();
        return line->SetPoints(points);
    }
    const int span = GetChartSpan();
    PlotEntries(*prospect, span);
    if (!scroll) return;

    SetProperty("span", span);
    SetProperty("shownWeeks", kShownWeeks);
    SetProperty("talent", prospect->potential / kChartTop);
    UpdateWeekAxis(span);
    ShowTraits(*prospect);
}

void ProspectReportChart::UpdateWeekAxis(int span) {
    const int week = GetSeasonWeek();
    for (int i = 0; i < Count(weekMarkers); ++i) At(weekMarkers, i)->Set(week == i + 1, i + 1);
    SetProperty("currentWeek", week);
    // The view opens a few weeks before this one, so that the latest reports are in sight with what led to them.
    const int firstShown = std::max(week - kWeeksBeforeNow, 0);
    const int scrollableWeeks = std::max(span - kShownWeeks, 1);
    scroll->SetPosition(1 - Math::Clamp01(static_cast<float>(firstShown) / static_cast<float>(scrollableWeeks)));
}

void ProspectReportChart::PlotEntries(const YoungDriver& prospect, int span) {
    const int first = GetWeekBeforeFirstReport(prospect);
    const auto x = [span](int week) { return static_cast<float>(week) / static_cast<float>(span); };
    points.assign(1, {x(first), 0});
    for (const ProspectReportEntry& entry : prospect.reportEntries) {
        points.push_back({x(first + Count(points)), entry.rating / kChartTop});
    }
    line->SetPoints(points);
}

void ProspectReportChart::ShowTraits(YoungDriver& prospect) {
    constexpr float kNoteOffset = 0.2f;  // Of the chart's height, away from the middle.
    TextArgs::subject = prospect;
    int label = 0;
    const std::vector<ProspectReportEntry>& entries = prospect.reportEntries;
    for (int k = 0; k < Count(entries) && label < Count(pointLabels); ++k) {
        const TraitRule* rule = TraitRuleTable::FindById(At(entries, k).ruleId);
        if (!rule) continue;
        const bool down = k > 0 && At(entries, k).rating < At(entries, k - 1).rating;
        // At the start of the week's stretch of line.
        const Vector2 point = At(points, k);
        At(pointLabels, label)->Show(rule, down);
        At(pointLabels, label)->PlaceAt(point);
        if (!noteMarkers.empty()) {
            ReportNoteMarker& note = *At(noteMarkers, label);
            note.Show(prospect.viewed ? nullptr : rule, down);
            note.PlaceAt({point.x, point.y + (point.y <= 0.5f ? kNoteOffset : -kNoteOffset)});
        }
        ++label;
    }
    for (; label < Count(pointLabels); ++label) {
        At(pointLabels, label)->Show(nullptr, false);
        if (!noteMarkers.empty()) At(noteMarkers, label)->Show(nullptr, false);
    }
}

}  // namespace undercut
