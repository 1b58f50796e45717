/*
 * Steps an index through a bound list and shows the label and page marker of the current entry.
 * Bind stores the count, labels and callback before it selects the start entry silently. A button
 * press goes through Step to SetIndex, which redraws first and calls back last, so the callback
 * already sees the new index.
 */
#include "client/widgets/controls/OptionSelector.h"

#include <stdexcept>

#include "base/Lists.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(OptionSelector);

void OptionSelector::Wire(Fields& fields) {
    WIRE(fields, nextButton, previousButton, labelTexts, wrap);
    WIRE_OPTIONAL(fields, pageMarkers);
}

void OptionSelector::Bind(int itemCount, std::function<void()> callback, std::vector<std::string> texts, int startIndex,
                          bool hideArrowsWhenSingle) {
    if (!texts.empty() && Count(texts) != itemCount)
        throw std::invalid_argument("A selector needs one label for each item");
    count = itemCount;
    onChanged = std::move(callback);
    labels = std::move(texts);
    nextButton->OnClick(*this, &OptionSelector::Next);
    previousButton->OnClick(*this, &OptionSelector::Previous);
    for (Button* arrow : {nextButton.Get(), previousButton.Get()}) arrow->SetActive(!hideArrowsWhenSingle || count > 1);

    // RefreshButtons leaves a wrapping selector alone, so its arrows get their state here. An
    // empty list disables both.
    SetInteractable(count > 0);
    // With no entries even index 0 would make SetIndex throw, so that case is finished by hand
    // below.
    if (count > 0) return SetIndex(startIndex, true);
    index = 0;
    GameUtility::SetTextAll(labelTexts, "");
}

void OptionSelector::Reset() {
    items.reset();
    onChanged = nullptr;
    // A count of 0 makes Step do nothing, so a press before the next Bind is ignored.
    count = 0;
}

void OptionSelector::SetIndex(int newIndex, bool silent) {
    if (newIndex < 0 || newIndex >= count)
        throw std::out_of_range("A selector has no entry " + std::to_string(newIndex));
    index = newIndex;
    if (!labels.empty()) GameUtility::SetTextAll(labelTexts, labels[index]);
    if (Count(pageMarkers) == count) {
        for (int i = 0; i < count; ++i) pageMarkers[i]->SetActive(i == index);
    }
    RefreshButtons();
    // A copy, since the callback may bind the selector anew.
    if (const auto callback = onChanged; callback && !silent) callback();
}

void OptionSelector::SetInteractable(bool interactable) {
    nextButton->SetInteractable(interactable);
    previousButton->SetInteractable(interactable);
}

void OptionSelector::RefreshButtons() {
    if (wrap) return;
    nextButton->SetInteractable(index < count - 1);
    previousButton->SetInteractable(index > 0);
}

void OptionSelector::Step(bool forward) {
    int wanted = index + (forward ? 1 : -1);
    // Adding the count keeps the remainder from going negative: with 4 entries, back from 0 gives
    // (-1 + 4) % 4 = 3.
    if (wrap && count > 0) wanted = (wanted + count) % count;
    // Without wrapping, a step past either end is dropped here and never reaches the throw in
    // SetIndex.
    if (wanted >= 0 && wanted < count) SetIndex(wanted, false);
}

}  // namespace undercut
