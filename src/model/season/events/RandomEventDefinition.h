#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "model/ModelObject.h"
#include "model/season/events/RandomEventCondition.h"
#include "model/season/events/RandomEventEffect.h"

namespace undercut {

class CarPart;
class Team;
struct FeedAuthor;

/// Whom of the player's team an event is about.
enum class SubjectRole { None = 0, Driver = 1, AnyDriver = 2, FirstSeat = 3, SecondSeat = 4, Staff = 5 };

enum class RandomEventRequirement {
    None = 0,
    ReigningChampion = 1,
    NotRetiring = 2,
    NoSpecParts = 3,
    ImprovableParts = 6,
    RivalPartOnOffer = 7,
    ProjectOfficeBuilt = 15,
};

/// One answer to a random event.
struct RandomEventOption {
    FeedCategory followUpCategory;
    std::vector<RandomEventEffect> effects = {};
    std::string textKey = {};
};

/// A situation that interrupts the player's week with a choice, and the people it involves this time.
class RandomEventDefinition : public ModelObject {
public:
    /// The name is the stem of the event's text keys.
    RandomEventDefinition(const std::string& name, SubjectKind sentBy, SubjectRole role,
                          std::vector<RandomEventRequirement> needs, std::vector<RandomEventCondition> tests,
                          std::vector<RandomEventOption> answers);

    /// Picks the sender and the subject and tests whether the event fits; if not, it is left idle.
    bool IsAvailable();
    /// Picks the sender, the subject and the offered part without any test.
    void Prepare();
    /// Carries out the answer and posts its follow-up, after the player has confirmed any payment.
    void ApplyEffects(int optionIndex);
    void Reset();

    bool HasPart() const { return offeredPart != nullptr; }

    std::string titleKey;
    std::string bodyKey;
    SubjectKind senderKind;
    SubjectRole subjectRole;
    std::vector<RandomEventRequirement> requirements;
    std::vector<RandomEventCondition> conditions;
    std::vector<RandomEventOption> options;

    std::shared_ptr<Person> subject;
    std::shared_ptr<Person> sender;  // One of these three sends the event.
    const FeedAuthor* author = nullptr;
    const MediaSource* mediaSource = nullptr;
    std::shared_ptr<CarPart> offeredPart;  // A copy of a rival's best.
    Ref<Team> offeredPartTeam;
    int chosenOption = -1;

private:
    void ResolveSender();
    void ResolveSubject();
    void PrepareOfferedPart();
    bool IsEligible(RandomEventRequirement requirement) const;
    void ConfirmPayment(float millions);
    void PostFollowUp();
};

}  // namespace undercut
