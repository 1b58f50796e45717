/*
 * Starts a career, then destroys it before checking the log, so errors during destruction count
 * too.
 */
#include "support/model/CareerTest.h"

namespace undercut {

void CareerTest::SetUp() {
    Career::Start();
}

void CareerTest::TearDown() {
    Game::Destroy();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace undercut
