/*
 * Fills an option selector with the game's championships and reads the chosen one back.
 */
#include "client/widgets/controls/ChampionshipSelector.h"

#include "model/game/Game.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"

namespace undercut {

void ChampionshipSelector::Bind(OptionSelector& selector, const Championship& first, std::function<void()> onChanged) {
    std::vector<Ref<Championship>> items;
    std::vector<std::string> names;
    for (const auto& championship : Game::Current().championships->championships) {
        items.emplace_back(championship);
        names.push_back(championship->GetLocalisedName());
    }
    // Items and names were filled in one pass, so they share indices. The tier of `first` picks
    // the starting entry, which relies on the list running in tier order from 0.
    selector.BindItems(std::move(items), std::move(onChanged), std::move(names), first.tier);
}

Championship& ChampionshipSelector::GetSelected(const OptionSelector& selector) {
    // The type asked for has to match what Bind stored, a Ref and not a bare Championship.
    return *selector.GetSelectedItem<Ref<Championship>>();
}

}  // namespace undercut
