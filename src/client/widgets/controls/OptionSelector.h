#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "client/ui/GameBehaviour.h"

namespace undercut {

/// One entry of a list between a previous and a next button. It also serves to turn pages.
class OptionSelector : public GameBehaviour {
public:
    void Wire(Fields& fields) override;
    void BaseHook() override { Reset(); }

    /// Shows the start entry without calling `onChanged`. `labels` has one text for each item, or is empty.
    template <class T>
    void BindItems(std::vector<T> newItems, std::function<void()> onChanged, std::vector<std::string> labels,
                   int startIndex = 0, bool hideArrowsWhenSingle = false) {
        const int itemCount = static_cast<int>(newItems.size());
        items = std::move(newItems);
        Bind(itemCount, std::move(onChanged), std::move(labels), startIndex, hideArrowsWhenSingle);
    }
    /// Null unless the bound items are of exactly that type.
    template <class T>
    const std::vector<T>* GetItems() const {
        return std::any_cast<std::vector<T>>(&items);
    }
    template <class T>
    T GetSelectedItem() const {
        return Required(GetItems<T>()).at(index);
    }
    void Reset();

    int GetIndex() const { return index; }
    /// Throws outside the list.
    void SetIndex(int newIndex, bool silent);
    void Next() { Step(true); }
    void Previous() { Step(false); }
    /// Holds until the entry next changes.
    void SetInteractable(bool interactable);
    void RefreshButtons();

private:
    void Bind(int itemCount, std::function<void()> callback, std::vector<std::string> texts, int startIndex,
              bool hideArrowsWhenSingle);
    void Step(bool forward);

    Ref<Button> nextButton;
    Ref<Button> previousButton;
    std::vector<Ref<Label>> labelTexts;
    std::vector<Ref<GameObject>> pageMarkers;  // Optional; used only when there is one for each entry.
    bool wrap = false;

    std::any items;  // A vector.
    std::vector<std::string> labels;
    std::function<void()> onChanged;
    int count = 0;
    int index = 0;
};

}  // namespace undercut
