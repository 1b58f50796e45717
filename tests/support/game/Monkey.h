#pragma once

#include <deque>
#include <map>
#include <set>

#include "base/RandomUtil.h"
#include "support/game/GameDriver.h"

namespace undercut {

/// Plays the game with no idea of it: random presses, drags, typing, waiting, saving and loading.
class Monkey {
public:
    Monkey(GameDriver& game, std::uint32_t seed) : game(game), dice(seed) {}

    void Act();

    std::set<std::string> screensSeen;
    std::map<std::string, int> longestStays;  // The most actions in a row on each screen, to find one with no way out.
    int stalls = 0;                           // Times that the game offered no control for a minute.

private:
    bool OneIn(int count) { return RandomUtil::Range(dice, 0, count) == 0; }
    template <class List>
    const auto& PickFrom(const List& list) {
        return list[static_cast<size_t>(RandomUtil::Range(dice, 0, static_cast<int>(std::size(list))))];
    }
    Vector2 PickPoint();
    std::vector<UiControl> WaitForControls();
    void Operate(const UiControl& control);
    void PassTime();
    void Note(std::string action);

    GameDriver& game;
    RandomSource dice;
    std::deque<std::string> trail;  // The latest actions, to go with an error.
    size_t errorsSeen = 0;
    std::string lastScreen;
    int stay = 0;  // Actions in a row on the last screen.
};

}  // namespace undercut
