#pragma once

#include <memory>

#include "base/Ref.h"
#include "model/car/CarPartType.h"
#include "text/Gender.h"
#include "text/TextValues.h"

namespace undercut {

class Circuit;
class Person;
class Sponsor;
class Team;
struct FeedAuthor;
struct TraitDefinition;

/// The slots that carry values and objects into a text: fill those that it reads, then ask for it.
/// A slot keeps its value until it is overwritten or its object dies.
struct TextArgs : TextValues {
    static constexpr int kQualifying = 0;
    static constexpr int kNoEnumValue = 1;

    /// Forgets every object of the career.
    static void ClearObjects();
    /// Makes the subject a nameless person, for texts that only need to agree with a gender.
    static void SetGenericSubject(Gender gender);

    static inline Ref<Person> subject;
    static inline Ref<Person> secondSubject;
    static inline Ref<Person> thirdSubject;  // The sender, while a feed post is worded.
    static inline Ref<Team> team;
    static inline Ref<Sponsor> sponsor;
    static inline Ref<const Circuit> circuit;
    static inline CarPartType partType = CarPartType::None;
    static inline const TraitDefinition* trait = nullptr;
    static inline const FeedAuthor* feedAuthor = nullptr;
    static inline int enumValue = kNoEnumValue;

private:
    static inline std::shared_ptr<Person> genericPerson;
};

}  // namespace undercut
