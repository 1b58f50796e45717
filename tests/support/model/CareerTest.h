#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/base/LogCapture.h"
#include "support/model/Career.h"

namespace undercut {

/// Runs each test in a new, seeded career, and fails it if an error is logged.
///
/// A test that expects an error checks `log.errors` and then clears it. One that needs another seed or team calls
/// `Career::Start` or `Career::StartWithTeam` again.
class CareerTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static Game& game() { return Game::Current(); }
    static Team& team() { return Game::PlayerTeam(); }
    static Championship& championship() { return Game::PlayerChampionship(); }

    LogCapture log;
};

}  // namespace undercut
