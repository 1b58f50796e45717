/*
 * Runs the popup for a random event from display to answer. Show stores the event, clears the old
 * selection and fills the story, the answer rows and the finances. From then on each toggle change
 * leads to RefreshPreviews, which rebuilds the effect previews from the selected row, and
 * OnConfirm applies that answer and reports it to the event manager. Row and option share an index
 * throughout, so the position of the selected row is also the option to apply.
 */
#include "client/screens/management/events/RandomEventPopup.h"

#include <algorithm>
#include <utility>

#include "base/Lists.h"
#include "client/screens/management/events/EventOptionOutcomeRow.h"
#include "client/screens/management/events/StatPreviewCell.h"
#include "client/screens/management/feed/FeedSenderView.h"
#include "client/screens/management/feed/LinkedTextHandler.h"
#include "client/ui/ScreenKit.h"
#include "model/car/CarPart.h"
#include "model/game/Game.h"
#include "model/people/Person.h"
#include "model/people/team/Team.h"
#include "model/season/events/RandomEventDefinition.h"
#include "model/season/events/RandomEventManager.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

// The first source that is set wins: sender, then author, then the media source, which is passed
// on even if it is empty.
TweetSender GetEventSender(const RandomEventDefinition& event) {
    if (event.sender) return event.sender;
    if (event.author) return event.author;
    return event.mediaSource;
}

}  // namespace

REGISTER_BEHAVIOUR(RandomEventPopup);

void RandomEventPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, senderView, titleText, bodyText, balanceText, projectedLabel, projectedText, hintText, confirmButton,
         optionRows, effectPreviews);
}

void RandomEventPopup::Awake() {
    AnimatedPanel::Awake();
    confirmButton->OnClick(*this, &RandomEventPopup::OnConfirm);
    for (const auto& row : optionRows) row->toggle->OnChanged(*this, &RandomEventPopup::RefreshPreviews);
}

void RandomEventPopup::Show(RandomEventDefinition& event) {
    currentEvent = event;
    // The rows are reused, so a choice made for the previous event has to go. Clearing without
    // notification keeps RefreshPreviews from running for rows that still show old content; it is
    // called once below, when they are filled.
    for (const auto& row : optionRows) row->toggle->SetIsOnWithoutNotify(false);
    ShowPanel();
    ShowStory(event);
    for (int index = 0; index < Count(optionRows); ++index) {
        EventOptionOutcomeRow& row = *optionRows[index];
        row.SetActive(index < Count(event.options));
        if (row.IsActiveSelf()) row.Show(event, event.options[index]);
    }
    RefreshPreviews();

    const FinanceLedger& ledger = *Game::Current().finance;
    GameUtility::SetMoneyText(balanceText, ledger.GetBalance());
    GameUtility::SetMoneyText(projectedText, ledger.GetProjectedTotal());
    GameUtility::SetChangeDirectionText(projectedLabel, ledger.GetProjectedTotal() > 0, true);
}

// The shared TextArgs must be filled before the title and body are looked up, as those texts draw
// on them. The part arguments are set just for events with a part and otherwise keep their earlier
// values.
void RandomEventPopup::ShowStory(const RandomEventDefinition& event) {
    senderView->Show(GetEventSender(event), event.senderKind);
    TextArgs::subject = event.subject;
    if (event.HasPart()) {
        TextArgs::partType = event.offeredPart->type;
        TextArgs::team = event.offeredPartTeam;
    }
    LocalisedText::SetText(event.titleKey, titleText);
    bodyText->SetText(LinkedTextHandler::WithoutLinks(Localisation::GetText(event.bodyKey)));
}

int RandomEventPopup::GetSelectedOption() const {
    const auto selected = std::ranges::find_if(optionRows, [](const auto& row) { return row->toggle->IsOn(); });
    return selected == optionRows.end() ? -1 : static_cast<int>(selected - optionRows.begin());
}

void RandomEventPopup::RefreshPreviews() {
    const int selected = GetSelectedOption();
    confirmButton->SetInteractable(selected >= 0);
    // Hiding all cells first matters for more than looks: the search below takes an active cell as
    // already in use.
    for (const auto& cell : effectPreviews) cell->SetActive(false);
    hintText->SetActive(true);
    LocalisedText::SetText(selected < 0 ? "EventPopup.Choose" : "EventPopup.NothingToPreview", hintText);
    if (selected < 0) return;

    for (const RandomEventEffect& effect : At(currentEvent->options, selected).effects) {
        // Picks the first free cell that can show this type. Two effects of the same type thus
        // need two such cells, and the second finds the first one taken, which relies on Show
        // making its cell active.
        const auto cell = std::ranges::find_if(
            effectPreviews, [&](const auto& each) { return !each->IsActiveSelf() && each->CanShow(effect.type); });
        // An effect with no free cell is skipped. The hint goes away at the first effect that
        // finds one, so it stays if none does.
        if (cell == effectPreviews.end()) continue;
        hintText->SetActive(false);
        (*cell)->Show(*currentEvent, effect);
    }
}

void RandomEventPopup::OnConfirm() {
    const int selected = GetSelectedOption();
    // Taking the event out of the member makes a second press find null and stop, so the effects
    // are not applied twice. It is also done before the effects run, so an event shown as a result
    // of them is not cleared here.
    const Ref<RandomEventDefinition> event = std::exchange(currentEvent, nullptr);
    Hide();
    if (!event) return;
    // The index was read before the panel was hidden. It is not -1 as long as the button can be
    // pressed only when RefreshPreviews has found a selection. The manager is told last, once the
    // effects are in place.
    event->ApplyEffects(selected);
    Game::Current().randomEvents->OnEventAnswered();
}

}  // namespace undercut
