#pragma once

#include <gmock/gmock.h>

#include "support/game/GameDriver.h"

namespace undercut {

/// A test of the real game, from its main menu on. It fails on any logged error or missing text.
class GameTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.log.errors, testing::IsEmpty()); }

    GameDriver game;
};

}  // namespace undercut
