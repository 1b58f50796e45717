/*
 * Shows young drivers' weekly reports: a panel with the latest finding and the choice to focus or
 * release, and a chart of ratings with badges and notes. `SetProspect` must come before `Refresh`,
 * which fills in what depends on the focus toggle and the prospect's state. `Bind` runs the chart:
 * it plots the line, then pins badges to the plotted points, then measures the notes and finds
 * room for them. Texts are filled in through the shared `TextArgs`, so the subject or number is
 * set just before the text that uses it.
 */
#include "client/screens/management/academy/ProspectWidgets.h"

#include <algorithm>
#include <cmath>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/people/YoungDriverPersonCard.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/prospects/Academy.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/season/championship/Championship.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

constexpr int kChartedReports = 32;  // At the least.
// Ratings and talent are divided by this to become shares of the chart's height, so a rating of 64
// is drawn at 0.64.
constexpr float kChartTop = 100;

Color GetProspectNewsColour(bool negative) {
    return negative ? UiPalette::NegativeBright : UiPalette::PositiveBright;
}

/// Counted from the player's season start week, which is week 0. Prospects taken on in the winter wait for the coming
/// season, which has not begun.
int GetSeasonWeek() {
    if (GameStateManager::CurrentId() == GameStateId::OffSeason) return 0;
    return Game::Current().clock->GetCurrentWeek() - Game::PlayerChampionship().GetSeasonStartWeek();
}

/// Reports come weekly, the latest this week, so the line of a prospect taken on in mid-season starts at the week
/// it was taken on.
int GetWeekBeforeFirstReport(const YoungDriver& prospect) {
    // In week 12 with 5 reports this gives 7, and the reports fall on weeks 8 to 12. With more
    // reports than weeks, as in the off-season when the week is 0, the floor keeps the line from
    // starting left of the chart.
    return std::max(GetSeasonWeek() - Count(prospect.reportEntries), 0);
}

/// The same for every prospect, so that their lines can share a chart.
int GetChartSpan() {
    int span = kChartedReports;
    for (const auto& prospect : Game::Current().youngDrivers->GetSlots()) {
        // Empty slots are skipped. A prospect whose line starts at week 30 and has 6 reports
        // widens the span from 32 to 36 for everyone.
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
    // The popup answers later, after this function has returned, so the action holds its own share
    // of the prospect and its own copy of the callback.
    PopupLayer::GetPopup<TwoButtonPopup>().Show(
        {}, "Common.Cancel", [=, leaver = Share(prospect)] { Academy::Release(*leaver, onReleased); }, "Person.Release",
        "Academy.Release.Message", "Academy.Release.Title");
}

void DeltaIndicator::Wire(Fields& fields) {
    WIRE(fields, arrow, changeText);
}

void DeltaIndicator::Show(int change, bool isDouble) {
    // At 0 the indicator is hidden, so the arrow and colour set below, which would point down, are
    // not seen. A level change of -2 shows a double arrow down in the negative colour.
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
    // The prospect and `onChanged` are read at the click, not here, so the panel can be wired
    // before either is set. `onChanged` must be set by the time the toggle changes, as calling an
    // empty `std::function` throws.
    releaseButton->OnClick(*this, [this] { ConfirmProspectRelease(*prospect, onChanged); });
    focusToggle->OnChanged(*this, [this](bool isOn) {
        if (isOn) focusAnimator->SetTrigger("Focus");
        onChanged();
    });
}

void YoungDriverTraitPanel::SetProspect(YoungDriver& shown, bool keepsFocus) {
    // Compared before `prospect` is replaced on the next line; afterwards the two would match
    // every time and focus would pass to a newcomer. The toggle is set without notice, so
    // `onChanged` hears only of changes that come through the toggle's own event.
    focusToggle->SetIsOnWithoutNotify(keepsFocus && prospect.Get() == &shown && focusToggle->IsOn());
    prospect = shown;
    ShowRule(TraitRuleTable::FindById(shown.GetLatestReportRuleId()));
}

void YoungDriverTraitPanel::ShowRule(const TraitRule* rule) {
    TextArgs::subject = prospect;
    LocalisedText::SetText(rule ? rule->GetNameKey() : "Academy.Report.Quiet.Name", titleText);
    LocalisedText::SetText(rule ? rule->GetDescriptionKey() : "Academy.Report.Quiet.Description", descriptionText);
    titleText->SetColour(rule ? GetProspectNewsColour(rule->IsNegative()) : UiPalette::Neutral);

    // Without a rule a default one stands in, so all five indicators are set again and none keeps
    // the figures of the prospect shown before.
    const TraitRule effects = rule ? *rule : TraitRule{};
    // The effect is scaled to the player's championship and then rounded, so a small one can
    // vanish: 0.1 at a rating of 3 is 0.3, which rounds to 0 and hides the indicator.
    abilityChange->ShowSign(
        Math::RoundToInt(static_cast<float>(effects.ratingEffect) * Game::PlayerChampionship().GetDefinitionRating()));
    talentChange->ShowSign(effects.potentialChange);
    workEthicChange->ShowLevel(effects.growthChange);
    characterChange->ShowLevel(effects.characterChange);
    charismaChange->ShowLevel(effects.marketabilityChange);
}

void YoungDriverTraitPanel::Refresh() {
    const int bonus = Game::Current().youngDrivers->GetReportBonus();
    // Has to come before the points are worked out below, which read the toggle. Notifying here
    // would call `onChanged` in the middle of a refresh.
    if (prospect->viewed) focusToggle->SetIsOnWithoutNotify(false);
    focusToggle->SetInteractable(!prospect->viewed);
    releaseButton->SetInteractable(Academy::CanRelease(*prospect));
    card->SetProspect(*prospect);
    // A preview only: with 12 points and a bonus of 3, a prospect in focus shows 15, while
    // `developmentPoints` itself stays at 12.
    GameUtility::SetNumberText(focusPointsText, prospect->developmentPoints + (focusToggle->IsOn() ? bonus : 0));
    TextArgs::number = bonus;
    LocalisedText::SetText(Localisation::GetCountKey("Academy.Report.Focus", bonus), focusLabel);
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
    // `Reveal` works through this group, so a subclass that overrides `Wire` has to call this one
    // as well.
    group = GetGameObject().GetOrAddComponent<CanvasGroup>();
}

void ReportChartPin::PlaceAt(Vector2 point) {
    SetProperty("at", point);
}

Vector2 ReportChartPin::MeasureSize() {
    RectTransform& rect = GetGameObject().GetRect();
    // The text may have just been changed, so the layout is brought up to date before its size is
    // read.
    rect.ForceLayout();
    return rect.GetSize();
}

Vector2 ReportChartPin::GetChartSize() const {
    GameObject* chart = GetGameObject().GetParent();
    return chart ? chart->GetRect().GetSize() : Vector2{};
}

bool ReportChartPin::Reveal(const TraitRule* rule) {
    // Hidden by transparency, with the object left active. Callers stop when this returns false,
    // which also keeps them from reading a null rule.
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
    // Notes are looked up by the index of their badge, so too few would run out part way through.
    // None at all is allowed, and then the chart shows badges only.
    if (!noteMarkers.empty() && noteMarkers.size() < pointLabels.size())
        throw std::invalid_argument("A report chart needs a note for each of its point labels");
}

void ProspectReportChart::Bind(YoungDriver* prospect) {
    if (!prospect) {
        points.clear();
        return line->SetPoints(points);
    }
    const int span = GetChartSpan();
    // Fills `points`, from which `ShowTraits` takes the places of its badges, so it has to run
    // first. It also comes before the check for a scroll view, since a bare comparison chart still
    // needs its line.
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
    // Marker 0 carries week 1, so in week 0 no marker is highlighted.
    for (int i = 0; i < Count(weekMarkers); ++i) At(weekMarkers, i)->Set(week == i + 1, i + 1);
    SetProperty("currentWeek", week);
    // The view opens a few weeks before this one, so that the latest reports are in sight with what led to them.
    const int firstShown = std::max(week - kWeeksBeforeNow, 0);
    const int scrollableWeeks = std::max(span - kShownWeeks, 1);
    // Week 20 opens at week 15; with a span of 32 there are 16 weeks to scroll, so the position is
    // 1 - 15/16 = 0.0625. By week 30 the fraction passes 1 and is clamped, giving 0.
    scroll->SetPosition(1 - Math::Clamp01(static_cast<float>(firstShown) / static_cast<float>(scrollableWeeks)));
}

void ProspectReportChart::PlotEntries(const YoungDriver& prospect, int span) {
    const int first = GetWeekBeforeFirstReport(prospect);
    const auto x = [span](int week) { return static_cast<float>(week) / static_cast<float>(span); };
    // The line begins on the bottom edge, one week before the first report. This extra point means
    // that report k is at `points[k + 1]` and the stretch leading to it starts at `points[k]`.
    points.assign(1, {x(first), 0});
    for (const ProspectReportEntry& entry : prospect.reportEntries) {
        // The count is taken before the new point is added, so the first report lands at `first +
        // 1`, the next at `first + 2`, and so on.
        points.push_back({x(first + Count(points)), entry.rating / kChartTop});
    }
    line->SetPoints(points);
}

void ProspectReportChart::ShowTraits(YoungDriver& prospect) {
    TextArgs::subject = prospect;
    std::vector<Vector2> pins;  // Of the badges shown, in order.
    const std::vector<ProspectReportEntry>& entries = prospect.reportEntries;
    for (int k = 0; k < Count(entries) && Count(pins) < Count(pointLabels); ++k) {
        const TraitRule* rule = TraitRuleTable::FindById(At(entries, k).ruleId);
        if (!rule) continue;
        // Follows the rating and not the rule: with ratings of 40 and then 38, a trait in the
        // second report points down. An unchanged rating counts as up, and so does the first
        // report, which has nothing before it.
        const bool down = k > 0 && At(entries, k).rating < At(entries, k - 1).rating;
        const int label = Count(pins);
        // At the start of the week's stretch of line.
        pins.push_back(At(points, k));
        At(pointLabels, label)->Show(rule, down);
        At(pointLabels, label)->PlaceAt(pins.back());
        if (!noteMarkers.empty()) At(noteMarkers, label)->Show(prospect.viewed ? nullptr : rule, down);
    }
    // Labels are reused from one `Bind` to the next, so those left over must be hidden or they
    // would keep another prospect's traits.
    for (int label = Count(pins); label < Count(pointLabels); ++label) {
        At(pointLabels, label)->Show(nullptr, false);
        if (!noteMarkers.empty()) At(noteMarkers, label)->Show(nullptr, false);
    }
    if (!noteMarkers.empty() && !prospect.viewed) PlaceShownNotes(pins);
}

void ProspectReportChart::PlaceShownNotes(std::span<const Vector2> pins) {
    if (pins.empty()) return;
    const Vector2 chartSize = At(noteMarkers, 0)->GetChartSize();
    std::vector<Rect> badges;
    std::vector<Vector2> noteSizes;
    for (int label = 0; label < Count(pins); ++label) {
        // Measured only now, after `ShowTraits` has filled in the badges and notes, as a note's
        // size may depend on its text. Pins are shares of the chart and become chart units here;
        // the notes are turned back into shares below.
        const Vector2 badgeSize = At(pointLabels, label)->MeasureSize();
        const Vector2 centre = Vector2{pins[label].x * chartSize.x, pins[label].y * chartSize.y};
        badges.push_back({centre.x - badgeSize.x / 2, centre.y - badgeSize.y / 2, badgeSize.x, badgeSize.y});
        noteSizes.push_back(At(noteMarkers, label)->MeasureSize());
    }
    const std::vector<std::optional<Rect>> placed = PlaceNotes(badges, noteSizes, chartSize);
    for (int label = 0; label < Count(pins); ++label) {
        ReportNoteMarker& note = *At(noteMarkers, label);
        if (!placed[label]) {
            note.Show(nullptr, false);
            continue;
        }
        const Vector2 centre = placed[label]->Center();
        note.PlaceAt({centre.x / chartSize.x, centre.y / chartSize.y});
    }
}

std::vector<std::optional<Rect>> ProspectReportChart::PlaceNotes(std::span<const Rect> badges,
                                                                 std::span<const Vector2> noteSizes,
                                                                 Vector2 chartSize) {
    constexpr float kNoteOffset = 0.2f;  // Of the chart's height, from the badge towards the middle.
    constexpr float kGap = 4;            // Between a note and its neighbours, in the chart's units.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        // Half the gap on each side, so that a note placed exactly one gap away is clear of rounding.
        constexpr float kMargin = kGap / 2;
        return a.x < b.x + b.width + kMargin && b.x < a.x + a.width + kMargin && a.y < b.y + b.height + kMargin &&
               b.y < a.y + a.height + kMargin;
    };

    // Sized up front because the loop runs from the latest note to the oldest, while results must
    // stay in the order of the badges.
    std::vector<std::optional<Rect>> placed(noteSizes.size());
    std::vector<Rect> notes;
    for (int i = Count(noteSizes) - 1; i >= 0; --i) {
        const Vector2 size = noteSizes[i];
        // A note larger than the chart stays null. Past this check both clamps below have an upper
        // limit of at least 0.
        if (size.x > chartSize.x || size.y > chartSize.y) continue;
        const Vector2 pin = At(badges, i).Center();
        const float left = Math::Clamp(pin.x - size.x / 2, 0, chartSize.x - size.x);
        const float towardsMiddle = pin.y <= chartSize.y / 2 ? kNoteOffset : -kNoteOffset;
        // In a chart 200 high, a pin at 60 with a note 50 high aims for a centre of 60 + 40 = 100,
        // so the note's bottom edge is wanted at 75.
        const float wanted = Math::Clamp(pin.y + towardsMiddle * chartSize.y - size.y / 2, 0, chartSize.y - size.y);

        // The nearest free height is the wanted one or one just clear of something in the note's column.
        const auto findRoom = [&](bool clearOfBadges) -> std::optional<Rect> {
            // A copy, so that the badges added for this search do not end up among the placed
            // notes.
            std::vector<Rect> obstacles = notes;
            if (clearOfBadges) obstacles.insert(obstacles.end(), badges.begin(), badges.end());
            std::vector<float> heights{wanted};
            for (const Rect& obstacle : obstacles) {
                heights.push_back(obstacle.y + obstacle.height + kGap);
                heights.push_back(obstacle.y - kGap - size.y);
            }
            std::optional<Rect> best;
            for (float bottom : heights) {
                const Rect candidate{left, bottom, size.x, size.y};
                if (bottom < 0 || bottom > chartSize.y - size.y) continue;
                if (std::ranges::any_of(obstacles, [&](const Rect& o) { return overlaps(candidate, o); })) continue;
                // Take a chart 200 high, a note 80 high and its badge from 90 to 110. The wanted
                // bottom of 100 overlaps the badge; 114 above it and 6 below are both free, and
                // 114 is nearer. On a tie the earlier candidate stays, which is the one above its
                // obstacle.
                if (!best || std::abs(bottom - wanted) < std::abs(best->y - wanted)) best = candidate;
            }
            return best;
        };
        // Over someone else's badge rather than not at all; the badges are drawn on top.
        placed[i] = findRoom(true);
        // Only the badges are given up in this second search; notes already placed still count, so
        // no two notes overlap.
        if (!placed[i]) placed[i] = findRoom(false);
        if (placed[i]) notes.push_back(*placed[i]);
    }
    return placed;
}

}  // namespace undercut
