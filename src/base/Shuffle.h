#pragma once

#include <algorithm>
#include <vector>

#include "base/Lists.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "base/XorShiftRandom.h"

namespace undercut {

// Neither of these two is fair, and the game's balance rests on that; `XorShiftRandom::Shuffle` is the fair one.

namespace GameUtility {
/// Never leaves an element in its place.
template <class List>
void Shuffle(List& list) {
    for (int last = Count(list) - 1; last >= 1; --last) {
        std::iter_swap(list.begin() + Random::Range(0, last), list.begin() + last);
    }
}
}  // namespace GameUtility

namespace RandomUtil {
/// Never draws the last place.
template <class List>
void Shuffle(List& list) {
    for (int i = 0; i < Count(list); ++i) std::iter_swap(list.begin() + i, list.begin() + Range(0, Count(list) - 1));
}
}  // namespace RandomUtil

/// Hands out its items in random order, each once, and then starts again.
template <class T>
class ShuffleBag {
public:
    explicit ShuffleBag(XorShiftRandom& generator = XorShiftRandom::Shared(), int capacity = 0) : generator(generator) {
        items.reserve(static_cast<size_t>(capacity));
    }

    void Add(const T& item, int amount = 1) {
        for (int i = 0; i < amount; ++i) items.push_back(item);
        Refill();
    }
    void Refill() { cursor = Count(items) - 1; }
    void Clear() {
        items.clear();
        cursor = 0;
    }
    int get_Size() const { return Count(items); }

    /// Throws when the bag is empty.
    T Next() {
        if (cursor < 1) {
            Refill();
            return At(items, 0);
        }
        std::swap(At(items, generator.Next(cursor + 1)), At(items, cursor));
        return At(items, cursor--);
    }
    /// As many draws as the bag has items.
    std::vector<T> DrawAll() {
        std::vector<T> drawn;
        while (drawn.size() < items.size()) drawn.push_back(Next());
        return drawn;
    }

private:
    XorShiftRandom& generator;
    std::vector<T> items;
    int cursor = 0;  // Items above it have been drawn in this pass.
};

}  // namespace undercut
