#pragma once

#include <functional>
#include <span>

#include <gmock/gmock.h>

#include "support/game/GameDriver.h"
#include "text/Language.h"

namespace undercut {

/// A test of the real game, from its main menu on. It fails on any logged error or missing text.
class GameTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.log.errors, testing::IsEmpty()); }

    GameDriver game;
};

/// Runs `check` for every text key in every language the game ships, each case traced, and goes back to English.
void ForEachTextInEveryLanguage(std::span<const char* const> keys, const std::function<void(const char* key)>& check);
/// Runs `check` in English and in German, whose words are the longest, each traced, and goes back to English.
void ForEnglishAndGerman(const std::function<void(Language language)>& check);

}  // namespace undercut
