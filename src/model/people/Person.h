#pragma once

#include "base/Color.h"
#include "base/DateTime.h"
#include "model/database/Nationality.h"
#include "model/people/GameEntity.h"
#include "model/people/Portrait.h"
#include "text/Gender.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace undercut {

class CareerHistory;
class Contract;
class Team;

template <class T>
using PersonList = std::vector<std::shared_ptr<T>>;

/// Any human of the game. Persons are always owned by shared_ptr; the entity name is the full name.
class Person : public GameEntity, public std::enable_shared_from_this<Person> {
public:
    Person();
    ~Person() override;

    // Identity
    /// Rebuilds every form of the name and draws a new feed handle. An empty last name keeps the old one.
    void SetName(const std::string& first, const std::string& last);
    /// Gives the person a random name that fits their nationality and gender.
    static void GetRandomName(Person& person);
    void SetNationalityByCode(CountryCode code);
    /// Draws a nationality, and then a name for it and the gender.
    void RandomiseNationalityAndName();

    // Feed handle
    void SetKeyText(std::string text, bool isLiteral);
    std::string GetKeyText();

    // Age
    int GetAge() const;
    /// Moves the birth date to that many calendar years before the game date: the person has a birthday today.
    void SetAge(int years);
    bool IsPastRetirementAge() const;

    // Employment
    /// Null or the no-team placeholder for a person without a team.
    virtual Team* GetTeam() const = 0;
    /// An empty contract for anyone who is neither a driver nor a staff member.
    virtual const Contract& GetContract() const;
    /// Whether the person is an interim stand-in.
    bool GetContractFlag() const;
    bool IsUnattached() const;
    Color GetTeamColour() const;

    // Comparisons, negative when the first comes first
    int CompareTo(const Person& other) const;
    /// Those with a real team first, grouped by the teams' names; under one team name, and without a team, by name.
    static int CompareByTeamThenName(const Person& a, const Person& b);
    /// 1 when both are staff, or when only the second has no team; else 0.
    static int CompareByKind(const Person& a, const Person& b);
    static int CompareByChampionshipTier(const Person& a, const Person& b);
    static bool BothHaveTeams(const Person& a, const Person& b);
    static bool AreContractComparable(const Person& a, const Person& b);

    // Market columns, for lists of Driver or StaffMember
    template <class T>
    static void SortByName(PersonList<T>& list, bool ascending);
    template <class T>
    static void SortByNationality(PersonList<T>& list, bool ascending);
    template <class T>
    static void SortByAge(PersonList<T>& list, bool ascending);
    template <class T>
    static void SortByTeamThenName(PersonList<T>& list, bool ascending);
    template <class T>
    static void SortByChampionship(PersonList<T>& list, bool ascending);
    template <class T>
    static void SortByContractAmount(PersonList<T>& list, bool ascending);
    template <class T>
    static void SortByContractSecondAmount(PersonList<T>& list, bool ascending);

    void Serialise(Archive& archive) override;

    std::string firstName;
    std::string lastName;
    std::string displayName;  // "A. Smith"
    std::string shortCode;    // "Smi"
    std::string keyText;      // The feed handle: a text key, or the text that the player typed.
    bool keyTextIsLiteral = false;
    Nationality nationality;
    Portrait portrait;
    Gender gender = Gender::Male;
    DateTime birthDate;
    int retirementAge = 0;                         // The peak, after which development fades.
    int retirementAgeOffset = 0;                   // Years from the peak to the decline.
    std::unique_ptr<CareerHistory> careerHistory;  // Drivers and the player only.

protected:
    void StartCareerHistory();
    void SerialiseCareerHistory(Archive& archive);
};

/// An anonymous member of the public.
class PlaceholderPerson : public Person {
public:
    Team* GetTeam() const override { return nullptr; }
};

/// A share in the ownership of a person, for whoever must keep them readable.
template <class T>
requires std::is_base_of_v<Person, T> std::shared_ptr<T> Share(T& person) {
    return std::static_pointer_cast<T>(person.shared_from_this());
}

}  // namespace undercut
