/*
 * Exercises references that turn null with their target, and signals whose listeners change
 * between calls and during them.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>

namespace undercut {
namespace {

struct Tally : Trackable {
    int total = 0;
    void Add(int amount) { total += amount; }
    void AddOne() { ++total; }
};

TEST(Ref, BecomesNullWithItsTargetAndThrowsWhenUsed) {
    auto tally = std::make_unique<Tally>();
    const Ref<Tally> ref = tally;
    tally.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->AddOne(), NullReference);
}

TEST(Signal, MethodsAreConnectedOnceAndRemovedByIdentity) {
    Signal<int> signal;
    Tally tally;
    signal.Connect(tally, &Tally::Add);
    signal.Connect(tally, &Tally::Add);
    signal.Connect(tally, &Tally::AddOne);
    signal.Emit(10);
    signal.Disconnect(tally, &Tally::Add);
    signal.Emit(10);
    // Add runs once although it was connected twice, and only in the first call: 10 + 1, then 1.
    EXPECT_EQ(tally.total, 12);
}

TEST(Signal, ListenersMayComeAndGoDuringACall) {
    auto signal = std::make_unique<Signal<>>();
    std::string calls;
    Connection second, late;
    const Connection first = signal->Connect([&] {
        calls += "first ";
        second.reset();
        if (!late)
            late = signal->Connect([&] {
                calls += "late ";
                signal.reset();
            });
    });
    second = signal->Connect([&] { calls += "second "; });
    signal->Emit();
    signal->Emit();
    // The first call drops second before its turn and leaves late for the next call, in which late
    // destroys the signal while it is still emitting.
    EXPECT_EQ(calls, "first first late ");
}

}  // namespace
}  // namespace undercut
