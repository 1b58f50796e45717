/*
 * Pins the numeric helpers to known results: easing, path distances, rounding, rotations, dates
 * and random draws. The random tests compare more than values, since how many words a draw takes
 * from its source decides everything drawn after it. Some of them share global sources, so a test
 * that needs a known sequence seeds them first or works on its own generator.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

#include "base/DateTime.h"
#include "base/Easing.h"
#include "base/MathUtility.h"
#include "base/Matrix4x4.h"
#include "base/PathMath.h"
#include "base/RandomUtil.h"
#include "base/Shuffle.h"
#include "support/base/LogCapture.h"

namespace undercut {
namespace {

TEST(Easing, CurvesPassThroughTheirKnownValues) {
    // Each row holds the curve from 0 to 1 at times 0, 0.25, 0.5, 0.75 and 1. Not every curve ends
    // on 1: ExpoOut stops at 1 - 2^-10 = 0.9990234. The last row expects 0 throughout for the
    // value 41.
    const std::pair<EaseType, std::array<float, 5>> cases[] = {
        {EaseType::QuadOutIn, {0, 0.375f, 0.5f, 0.625f, 1}},
        {EaseType::QuintIn, {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},
        {EaseType::SineIn, {0, 0.0761205f, 0.2928932f, 0.6173166f, 1}},
        {EaseType::SineOutIn, {0, 0.3535534f, 0.5f, 0.6464466f, 1}},
        {EaseType::ExpoOut, {0, 0.8232233f, 0.96875f, 0.9944757f, 0.9990234f}},
        {EaseType::ExpoOutIn, {0, 0.484375f, 0.5004883f, 0.515625f, 1}},
        {EaseType::CircOutIn, {0, 0.4330127f, 0.5f, 0.5669873f, 1}},
        {EaseType::ElasticOut, {0, 0.9116117f, 1.015625f, 1.0055243f, 1.0004883f}},
        {EaseType::ElasticOutIn, {0, 0.5078125f, 0.4997559f, 0.4921875f, 1}},
        {EaseType::BounceIn, {0, 0.02734375f, 0.234375f, 0.52734375f, 1}},
        {EaseType::BackInOut, {0, -0.0438488f, 0.5f, 1.0438488f, 1}},
        {EaseType{41}, {}},
    };
    for (const auto& [type, values] : cases) {
        // The tolerance allows for table values rounded to seven decimals.
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(Easing::Ease(type, 0, 1, i / 4.0f), values[i], 2e-6) << ToInt(type);
    }
}

TEST(PathMath, FoldsDistances) {
    using enum PathWrapMode;
    // The path is 10 long. Loop folds 10 to 0 but -10 to 10, so the two ends stay distinct.
    // PingPong repeats every 20: 25 becomes 5, and 12 comes back from the end to 8.
    const std::tuple<PathWrapMode, float, float> cases[] = {{Clamp, 12, 10},  {Loop, 10, 0},     {Loop, -3, 7},
                                                            {Loop, -10, 10},  {PingPong, 12, 8}, {PingPong, 25, 5},
                                                            {PingPong, -3, 3}};
    for (const auto& [mode, distance, folded] : cases) EXPECT_EQ(PathMath::WrapDistance(mode, distance, 10), folded);
}

TEST(MathUtility, RoundsAndMerges) {
    // Ties go to the even multiple: 2.5 tens round to 2, and 3.5 tens to 4.
    EXPECT_EQ(MathUtility::RoundToMultiple(25, 10), 20);
    EXPECT_EQ(MathUtility::RoundToMultiple(35, 10), 40);
    EXPECT_EQ(MathUtility::RoundTo100000(150'000), 200'000);
    EXPECT_EQ(MathUtility::RoundTo100000(-170'000), -100'000);
    // Strictly below, so a number that is itself a multiple gives the one before it.
    EXPECT_EQ(MathUtility::PreviousMultipleBelow(20, 5), 15);
    // Unsorted on purpose. The ranges 1 to 3, 2 to 6 and 5 to 8 overlap into 1 to 8, while 8 to 9
    // merely touches that and stays separate.
    std::vector<Vector2> ranges{{5, 8}, {1, 3}, {2, 6}, {8, 9}};
    MathUtility::MergeRanges(ranges);
    EXPECT_EQ(ranges, (std::vector<Vector2>{{1, 8}, {8, 9}}));
}

TEST(MathUtility, AnEmptyRangeGivesZeroAndAnError) {
    LogCapture log;
    // A range from 5 to 5 has no width to divide by, so the result is fixed and the error is
    // logged.
    EXPECT_EQ(MathUtility::InverseLerp01(5, 5, 5), 0);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(GameUtility, RemapHoldsTheValueToItsRangeAndGivesTheLowEndForAnEmptyOne) {
    const std::array<std::array<float, 6>, 5> cases = {{
        // value, in min, in max, out min, out max, result
        {5, 2, 2, 7, 9, 7},
        {-1, 0, 10, 0, 100, 0},
        {5, 0, 10, 0, 100, 50},
        {12, 0, 10, 0, 100, 100},
        {0.7f, 0.4f, 1, 0, 1, 0.5f},
    }};
    for (const auto& [value, inMin, inMax, outMin, outMax, result] : cases) {
        EXPECT_FLOAT_EQ(GameUtility::Remap(value, inMin, inMax, outMin, outMax), result) << value << " in " << inMin;
    }
    // The output range may fall: 3 is halfway from 1 to 5, and halfway from 40 to 20 is 30.
    EXPECT_EQ(GameUtility::Remap(3, 1, 5, 40, 20), 30);
}

TEST(Rotations, EulerAnglesReadBackAndMatricesInvert) {
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so many angle sets describe
    // one rotation; this one must read back with roll 0.
    for (const Vector3 angles : {Vector3{10, 200, 30}, Vector3{350, 0, 181}, Vector3{90, 40, 0}}) {
        EXPECT_LT(Vector3::Distance(Quaternion::Euler(angles).EulerAngles(), angles), 0.01f);
    }
    EXPECT_TRUE(Vector3::Approximately(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
    // The direction is sqrt(2) long on the ground and drops by sqrt(2), which is 45 degrees down;
    // a positive x angle looks down.
    EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation({1, -1.41421f, 1}), Quaternion::Euler(45, 45, 0)), 0.1f);
    // The uneven scale makes the inverse undo scale as well as rotation and translation.
    const auto matrix = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(20, 30, 40), {2, 2, 1});
    EXPECT_TRUE(Vector3::Approximately(matrix.Inverse().MultiplyPoint(matrix.MultiplyPoint({4, 5, 6})), {4, 5, 6}));
    // A zero vector has no direction, and the angle is defined as 90 instead of not-a-number.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero, Vector3::Up), 90);
}

TEST(DateTime, FollowsTheCivilCalendar) {
    const DateTime start(2017, 3, 5);
    EXPECT_EQ(start.GetDayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(start.WeekOfYear(), 10);
    // 1 January 2018 was a Monday, so Sunday the 7th opens week 2 because weeks begin on Sunday.
    EXPECT_EQ(DateTime(2018, 1, 7).WeekOfYear(), 2);
    // February has no 31st, so the day drops to the month's last, the 29th in a leap year, and the
    // hour is kept.
    EXPECT_EQ(DateTime(2020, 3, 31, 9).AddMonths(-1), DateTime(2020, 2, 29, 9));
    EXPECT_THROW(DateTime(2017, 2, 29), std::out_of_range);
}

TEST(TimeSpan, TakesSecondsToTheNearestMillisecondAndRefusesWhatIsNoTime) {
    // The sixteenths are exact in binary, so 62.5 and 187.5 milliseconds are true ties and go to
    // the even neighbour, 62 and 188.
    for (const auto& [seconds, milliseconds] :
         {std::pair{0.0625, 62}, {0.1875, 188}, {-0.0625, -62}, {10.0 / 3, 3333}}) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).milliseconds, milliseconds) << seconds;
    }
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(-1e300), std::overflow_error);
}

TEST(Random, OneSeedSetsEverySource) {
    const auto draws = [](std::uint32_t seed) {
        Random::SeedAll(seed);
        // The last generator is newly made, so the seed must also reach those constructed after
        // SeedAll.
        return std::array{Random::Value(), RandomUtil::Value(), XorShiftRandom::Shared().NextFloat(),
                          XorShiftRandom().NextFloat()};
    };
    EXPECT_EQ(draws(7), draws(7));
    // Pointwise, so each of the four sources has to differ, not just one of them.
    EXPECT_THAT(draws(7), testing::Pointwise(testing::Ne(), draws(8)));
    // An xorshift state of zero would yield nothing but zeros, so seed 0 must still start a
    // working sequence.
    EXPECT_EQ(XorShiftRandom(0).NextUInt(), 0x32378FC7u ^ (0x32378FC7u >> 1));
    // With the bounds the wrong way round, the second one is returned.
    EXPECT_EQ(RandomUtil::Range(7, 3), 3);
    EXPECT_EQ(RandomUtil::RangeFloat(5, 2), 2);
}

TEST(XorShiftRandom, KeepsItsSequenceAndTheStepsOfEachDraw) {
    // Saved careers replay these words, so they must never change.
    constexpr std::array<std::uint32_t, 4> words{0x5a6278d1, 0x6e4db4ce, 0x27c5ff93, 0x40e0a464};
    // Seeding a generator that has already drawn must restart it exactly like a new one.
    XorShiftRandom used(1);
    used.NextUInt();
    used.SetSeed(1);
    for (const std::uint32_t word : words) EXPECT_EQ(used.NextUInt(), word);

    LogCapture log;
    // Each number is how many words the draw takes. Reversed bounds take none, yet Next(1) and
    // Range(5, 5) take one although their result is fixed. The full int range is 2^32 - 1 wide,
    // more than an int can hold.
    const std::pair<int, std::function<void(XorShiftRandom&)>> draws[] = {
        {0, [](XorShiftRandom& r) { EXPECT_EQ(r.Range(5, 4), 0); }},
        {0, [](XorShiftRandom& r) { EXPECT_EQ(r.RangeFloat(2, 1), 0); }},
        {1, [](XorShiftRandom& r) { EXPECT_EQ(r.Next(0), 0); }},
        {1, [](XorShiftRandom& r) { EXPECT_EQ(r.Next(1), 0); }},
        {1, [](XorShiftRandom& r) { EXPECT_EQ(r.Range(5, 5), 5); }},
        {1, [](XorShiftRandom& r) { EXPECT_EQ(r.Range(INT32_MIN, INT32_MAX), -631080752); }},
        {3, [](XorShiftRandom& r) { EXPECT_EQ(r.NextColor32().a, 255); }},
        {2, [](XorShiftRandom& r) { r.PointOnSquare(1); }},
        {3, [](XorShiftRandom& r) { r.PointOnCube(1); }},
        {2, [](XorShiftRandom& r) { r.PointInAnnulus(1, 2); }},
        {3, [](XorShiftRandom& r) { EXPECT_EQ(r.PointInSphere(0), Vector3::Zero); }},
        {2, [](XorShiftRandom& r) { r.PointOnSphere(1); }},
        {2, [](XorShiftRandom& r) { r.PointInTriangle({}, Vector3::Right, Vector3::Up); }},
        {3, [](XorShiftRandom& r) { r.NextRotation(); }},
    };
    for (const auto& [steps, draw] : draws) {
        XorShiftRandom random(1);
        draw(random);
        // After a draw of n steps the next word must be words[n], which reveals a step too many or
        // too few.
        EXPECT_EQ(random.NextUInt(), words[static_cast<size_t>(steps)]) << steps;
    }
    // One error for each of the two draws with reversed bounds.
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(Random, ANormalDrawSkipsAUniformZero) {
    // SplitMix64 maps a zero word to zero, so this state's first uniform draw is exactly 0.
    RandomSource zeroFirst(0 - std::uint64_t{0x9e3779b97f4a7c15});
    // Drawing advances a source, so the check uses a copy and zeroFirst still has its zero ahead.
    RandomSource copy = zeroFirst;
    // An assertion that stops the test, since without the zero the next line would prove nothing.
    ASSERT_EQ(RandomUtil::Value(copy), 0);
    EXPECT_TRUE(std::isfinite(RandomUtil::StandardNormal(zeroFirst)));
}

TEST(Random, ABoundedNormalDrawGivesUpAsPromised) {
    // No attempts: the middle of the range, and the source is left as it was.
    RandomSource before = RandomUtil::Source();
    EXPECT_EQ(RandomUtil::GaussianWithin(false, 0, 50, 5, 2, 4), 3);
    // The copy was taken before the call, so equal next values show that the shared source did not
    // advance.
    EXPECT_EQ(RandomUtil::Value(), RandomUtil::Value(before));
    // Out of attempts, the last draw stands although the range refuses it.
    EXPECT_EQ(RandomUtil::GaussianWithin(true, 5, 10, 1, 2, 4), 0);
    // The range is too far out for three draws to reach, and a result below 100 shows that the
    // refused draw was not clamped into it.
    EXPECT_LT(RandomUtil::GaussianWithin(false, 3, 0, 1, 100, 101), 100);
}

TEST(Random, ShufflesKeepTheirBiasAndBagsTheirPromise) {
    ShuffleBag<int> bag;
    for (const int item : {1, 2, 3}) bag.Add(item);
    // Repeated because one pass could succeed by chance. The bag is filled once, so it must refill
    // itself for every pass.
    for (int pass = 0; pass < 20; ++pass) {
        std::string letters = "abc";
        GameUtility::Shuffle(letters);
        // Of the six orders of three letters, these two leave no letter in its place; a uniform
        // shuffle would soon give another.
        EXPECT_THAT(letters, testing::AnyOf("bca", "cab"));
        EXPECT_THAT(bag.DrawAll(), testing::UnorderedElementsAre(1, 2, 3));
    }
}

}  // namespace
}  // namespace undercut
