#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/Color.h"
#include "text/TextContext.h"

namespace undercut {

class Person;
enum class FeedCategory : std::uint32_t;
enum class SubjectKind;
struct MediaSource;

/// The value is on the left, the threshold on the right.
enum class ConditionOperator { Less = 0, AtMost = 1, Equal = 2, AtLeast = 3, Greater = 4, NotEqual = 5 };

/// What a condition measures. Yes and no count as 1 and 0; a condition that cannot be measured is false.
enum class ConditionType {
    SessionType = 0,
    PoleMargin = 1,  // The first car's best lap minus the second's, in seconds.
    PlayerBestPosition = 2,
    PlayerExpectedTeamRank = 3,       // From 0.
    PlayerResultAgainstExpected = 4,  // Negative when the team did better than expected.
    RivalResult = 5,                  // These three take a random rival when the subject is no driver.
    RivalExpectedPosition = 6,
    RivalResultAgainstExpected = 7,
    EventsRemaining = 8,
    LeaderAge = 9,
    PlayerCarInTopThree = 10,  // Ignores the operator and the threshold.
    SubjectTeamBestPosition = 11,
    Venue = 12,
    FittingWorsePart = 13,
    OpeningRainLevel = 14,  // 0 to 4.
    OpeningSkyLevel = 16,   // 0 to 3.
    EventIndex = 17,
    LeaderIsAWinClear = 18,
    DriversTitleOpen = 19,
    TeamsTitleOpen = 20,
    CircuitDemand = 21,  // The threshold names a performance kind; Equal holds when that kind is crucial.
    ProspectRatingBand = 22,
    OpenToTalks = 23,
    DrivesForPlayer = 24,
    OnContractOfferScreen = 25,
    TextSubjectDrivesForPlayer = 26,  // Ignores the operator and the threshold.
    PositionsGained = 28,
    GainedRecently = 29,
    CarIsPlayers = 30,
    CurrentLap = 31,
    PositionsGainedSinceStart = 32,
    IsNotSecondDriver = 35,
    SingleEvent = 36,
    TrackHasBeenWet = 37,  // Too wet for slicks at some time in the session so far.
};

/// A test of the running game that decides whether a post or a message may be used, and the helpers that find
/// the person such a text is from.
struct EventCondition {
    /// May replace an unsuitable subject with one of the kind that the type needs.
    bool Check(std::shared_ptr<Person>& subject) const;
    /// A subject replaced by one condition is seen by those that follow, but not by the caller.
    static bool CheckAll(std::shared_ptr<Person> subject, std::span<const EventCondition> conditions);
    static bool Compare(ConditionOperator comparison, float value, float threshold);

    /// Someone of that kind, or null. The category matters only for a driver with trait news.
    static std::shared_ptr<Person> ResolveSubject(SubjectKind kind, FeedCategory category, bool useProfile);
    static bool SubjectMatches(const Person* person, SubjectKind kind);
    static bool IsMediaSourceKind(SubjectKind kind);
    /// Null for a kind that is no media source.
    static const MediaSource* GetDefaultMediaSource(SubjectKind kind);
    static SubjectKind GetMediaSourceKind(const MediaSource& source);
    /// What a sender of that kind is called; a person's word agrees with the sender given as the context.
    static std::string GetSubjectKindLabel(SubjectKind kind, const TextContext& sender = {});
    static Color GetSubjectKindColour(SubjectKind kind);

    ConditionType type;
    ConditionOperator comparison;
    float threshold;
};

}  // namespace undercut
