/*
 * Runs a simulated session frame by frame, as a timing screen would, and checks that the screen
 * ends on the result that was decided beforehand. Time::Advance moves the clock and Update follows
 * it, until the state leaves Running.
 */
#include "model/season/simulation/SimulatedSession.h"

#include "base/Time.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "support/model/CareerTest.h"

namespace undercut {
namespace {

using SimulatedSessionTest = CareerTest;

TEST_F(SimulatedSessionTest, TheTimingScreenFillsUpToTheDecidedResult) {
    SimulatedSession session;
    session.Start(championship());
    ASSERT_EQ(session.GetEntryCount(), 20);
    // Before the first lap time the two cars of a team stand next to each other.
    EXPECT_EQ(session.GetEntry(0).result.team, session.GetEntry(1).result.team) << "nobody has a time yet";

    int frames = 0;
    for (; session.GetState() == SimulatedSession::State::Running; ++frames) {
        Time::Advance();
        session.Update();
    }
    // The session takes 18 seconds of frames at the target rate, with one frame of tolerance for
    // rounding.
    EXPECT_NEAR(frames, 18 * Time::TargetFrameRate, 1);

    float previous = 0.0f;
    for (int index = 0; index < session.GetEntryCount(); ++index) {
        const SimulatedCarEntry& entry = session.GetEntry(index);
        EXPECT_EQ(entry.bestLap, entry.result.bestLapTime);
        // Each lap time is compared with the one above it, and equal times are allowed.
        EXPECT_GE(entry.bestLap, std::exchange(previous, entry.bestLap));
        EXPECT_GE(entry.lapsDone, 2);
    }
    EXPECT_EQ(session.GetBestPlayerPosition(),
              std::min(session.FindEntryOfDriver(team().GetSeatedDriver(0))->result.position,
                       session.FindEntryOfDriver(team().GetSeatedDriver(1))->result.position));
}

}  // namespace
}  // namespace undercut
