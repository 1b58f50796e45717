/*
 * Checks how tuning documents are read and whether the shipped numbers suit each other. Parse
 * takes the XML text and a file name that appears in error messages, while Load takes a bare name.
 * The last test reads the current settings through static functions, so it depends on the shipped
 * document being the current one.
 */
#include <gmock/gmock.h>

#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreSet.h"
#include "model/race/weather/WeatherPattern.h"

namespace undercut {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Tuning, WhatTheDocumentLeavesOutKeepsItsDefault) {
    const DesignData data = DesignData::Parse(R"(
        <DesignData>
          <Tyre isActive="false"><Wets><CliffCondition> 0.25 </CliffCondition></Wets></Tyre>
          <LongGameLength><CarPerformance><CriticalCarPart><CriticalPartTimeCosts>
            <TimeCostForRank>0</TimeCostForRank><TimeCostForRank>0.5</TimeCostForRank>
          </CriticalPartTimeCosts></CriticalCarPart></CarPerformance></LongGameLength>
        </DesignData>)",
                                              "test.xml");

    EXPECT_FALSE(data.Tyre.isActive);
    EXPECT_TRUE(data.CarStats.isActive);
    EXPECT_EQ(data.Tyre.GetCompound(TyreCompoundType::Wets).CliffCondition, 0.25f);
    EXPECT_EQ(data.Tyre.GetCompound(TyreCompoundType::Inters).CliffCondition, 0.1f);
    // A list in the document replaces the default list as a whole: two entries give a size of 2,
    // while the untouched medium length keeps its 20.
    EXPECT_THAT(data.LongGameLength.CarPerformance.CriticalCarPart.CriticalPartTimeCosts, ElementsAre(0, 0.5f));
    EXPECT_EQ(data.MediumGameLength.CarPerformance.CriticalCarPart.CriticalPartTimeCosts.size(), 20u);
}

TEST(Tuning, AnErrorNamesTheFileAndTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<DesignData>\n<CarStats>\n</DesignData>", "bad.xml:3:"},
        {"\n<Design/>", "bad.xml:2: <Design>"},
        {"<DesignData><CarStats>\n\n<Braking>4o</Braking></CarStats></DesignData>", "bad.xml:3: <Braking>: '4o'"},
        {"<DesignData><CarStats>\n<Braking>nan</Braking></CarStats></DesignData>", "bad.xml:2: <Braking>"},
        {"<DesignData><CarStats><Braking>1</Braking>\n<Breaking/></CarStats></DesignData>", "bad.xml:2: <Breaking>"},
        {"<DesignData>\n<Tyre isActive='no'/></DesignData>", "bad.xml:2: <Tyre>"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([text = xml] { DesignData::Parse(text, "bad.xml"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
    EXPECT_THAT([] { DesignData::Load("Missing"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Missing.xml")));
    EXPECT_THAT(
        [] {
            // Both entries have the key 5, and a repeated key is refused.
            WeatherPatternLibrary::Parse(
                "<WeatherPatterns><Pattern>\n<TrackWater>5:0 5:1</TrackWater></Pattern></WeatherPatterns>", "w.xml");
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("w.xml:2: <TrackWater>")));
}

TEST(Tuning, TheShippedDocumentMakesEveryRaceAStrategyRace) {
    const GameLengthSettings& settings = DesignData::GetForGameLength();
    const TyreOptionSettings& hardest = settings.ThirdOptionTyres;
    // A stint ends at kFinishedCondition, not at zero, so only the share of the life above it
    // counts as laps.
    const float longestStint = static_cast<float>(hardest.GetLapCount()) * (1 - TyreSet::kFinishedCondition);
    // Three stints on the hardest tyre must last the race even under high wear, yet one stint must
    // fall short of it even under low wear, so at least one stop is needed.
    EXPECT_GE(3 * longestStint * hardest.CircuitHighTyreWearLapCountDecrease, DesignData::GetLapCount(1.98f));
    EXPECT_LT(longestStint * hardest.CircuitLowTyreWearLapCountIncrease, DesignData::GetLapCount(4.08f));

    const FuelSettings& fuel = settings.CarPerformance.Fuel;
    const float thirstiestMedium =
        (fuel.MediumBurnRate + settings.CarChassis.FuelEfficiencyChassisStatNegativeImpact) / 2;
    const std::array rates{fuel.LowBurnRate, thirstiestMedium, 1.0f, fuel.OvertakeBurnRate, fuel.SuperOvertakeBurnRate};
    EXPECT_TRUE(std::ranges::is_sorted(rates));
}

}  // namespace

}  // namespace undercut
