/*
 * Stores one count for each GameCounter value, using the enum value as the index, and keeps Set
 * and Decrement from going below zero.
 */
#include "model/game/GameCounters.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"

namespace undercut {

// Resizing keeps the saved values, appends zeros to a shorter list and cuts off a longer one.
void GameCounters::RestoreKeys() {
    counters.resize(kCounterCount);
}

void GameCounters::Increment(GameCounter key) {
    ++At(counters, key);
}

// Goes through Set, so decrementing a counter at 0 leaves it at 0.
void GameCounters::Decrement(GameCounter key) {
    Set(key, GetValue(key) - 1);
}

void GameCounters::Set(GameCounter key, int value) {
    At(counters, key) = std::max(value, 0);
}

void GameCounters::ResetCounter(GameCounter key) {
    Set(key, 0);
}

int GameCounters::GetValue(GameCounter key) const {
    return At(counters, key);
}

int GameCounters::Sum(std::span<const GameCounter> keys) const {
    int sum = 0;
    for (GameCounter key : keys) sum += GetValue(key);
    return sum;
}

void GameCounters::Serialise(Archive& archive) {
    archive("counters", counters);
}
UNDERCUT_SAVED_TYPE(GameCounters);

}  // namespace undercut
