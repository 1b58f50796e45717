/*
 * Holds what drivers, staff and other persons share: names, nationality, age, social handle and
 * the orders in which lists sort them. `SetName` derives the display name, short code and handle
 * from the two names, so these change together. Age is not stored but worked out from the birth
 * date and the game's clock, so the age methods need a running game. Team and contract are reached
 * through `GetTeam` and `GetContract`, and a person without a team may give either null or the
 * no-team placeholder.
 */
#include "model/people/Person.h"

#include "base/Archive.h"
#include "base/Strings.h"
#include "model/database/GameDatabase.h"
#include "model/database/NameGenerator.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/Contract.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/CareerHistory.h"
#include "model/text/TextArgs.h"
#include "model/text/TokenResolver.h"
#include "text/Localisation.h"
#include "text/TextUtility.h"
#include "text/TimeFormatting.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(PlaceholderPerson);

Person::Person() = default;
Person::~Person() = default;

void Person::SetName(const std::string& first, const std::string& last) {
    constexpr int kShortCodeLength = 3;
    name = first + " " + last;
    firstName = first;
    // An empty last name keeps the one already held, which then goes into the display name and the
    // short code.
    if (!last.empty()) lastName = GameUtility::Capitalise(last);
    displayName = firstName.empty() ? "." : Strings::Substring(firstName, 0, 1) + ". " + lastName;
    // Spaces go before the cut, so that they take up none of the three places: `Da Silva` gives
    // `DaS`.
    shortCode = Strings::Substring(Strings::Replace(lastName, " ", ""), 0, kShortCodeLength);
    // Comes last, so that the key is picked for a person whose new names are in place.
    SetKeyText(TweetFeed::PickHandleKey(*this), false);
}

void Person::GetRandomName(Person& person) {
    NameGenerator::AssignRandomName(person);
}

void Person::SetNationalityByCode(CountryCode code) {
    nationality.Set(code);
}

void Person::RandomiseNationalityAndName() {
    // Set before the name, so the generator is handed a person who already has the new
    // nationality.
    nationality.Set(GameDatabase::Get().countryTable.GetRandom());
    GetRandomName(*this);
}

void Person::SetKeyText(std::string text, bool isLiteral) {
    keyText = std::move(text);
    keyTextIsLiteral = isLiteral;
}

// A literal text becomes a link to this person behind the handle prefix; any other is a key that
// is looked up with this person as the subject.
std::string Person::GetKeyText() {
    if (keyTextIsLiteral)
        return std::string(TokenResolver::kHandlePrefix) + TokenResolver::MakePersonLink(this, keyText);

    // The handles are made of the subject's names, and may be asked for in the middle of another text.
    const auto outerSubject = std::exchange(TextArgs::subject, this);
    std::string handle = Localisation::GetText(keyText);
    // The text being built around this one goes on with its own subject.
    TextArgs::subject = outerSubject;
    return handle;
}

int Person::GetAge() const {
    return GameUtility::GetAgeInYears(birthDate, Game::Current().clock->GetDate());
}

void Person::SetAge(int years) {
    // Counts back from today's game date, so the day and month of any earlier birth date are lost.
    birthDate = Game::Current().clock->GetDate().AddYears(-years);
}

bool Person::IsPastRetirementAge() const {
    // The offset shifts the age for one person: 40 with an offset of -2 is reached at 38.
    return GetAge() >= retirementAge + retirementAgeOffset;
}

const Contract& Person::GetContract() const {
    // One empty contract of kind `None` serves every person who gets here, so callers can read it
    // without a null check. It is built on first call because its constructor asks `TeamList` for
    // the placeholder.
    static const Contract none;
    return none;
}

bool Person::GetContractFlag() const {
    return GetContract().interim;
}

bool Person::IsUnattached() const {
    const Team* team = GetTeam();
    return !team || team->IsNoTeam();
}

Color Person::GetTeamColour() const {
    const Team* team = GetTeam();
    return team ? team->colours[TeamColourSlot::Interface] : Color::Black;
}

int Person::CompareTo(const Person& other) const {
    return GameUtility::CompareText(name, other.name);
}

int Person::CompareByTeamThenName(const Person& a, const Person& b) {
    // Persons without a team sort after all who have one, whatever their names.
    if (a.IsUnattached() != b.IsUnattached()) return a.IsUnattached() ? 1 : -1;
    const Team* aTeam = a.GetTeam();
    const Team* bTeam = b.GetTeam();
    // Past this line both persons have a team, and the two differ, so the names below can be read
    // without a null check.
    if (a.IsUnattached() || aTeam == bTeam) return a.CompareTo(b);
    // Two teams may bear one name, the player's being free to take a rival's; their persons then go by name too.
    const int byTeam = GameUtility::CompareText(aTeam->name, bTeam->name);
    return byTeam != 0 ? byTeam : a.CompareTo(b);
}

int Person::CompareByKind(const Person& a, const Person& b) {
    if (dynamic_cast<const StaffMember*>(&a) && dynamic_cast<const StaffMember*>(&b)) return 1;
    if (a.IsUnattached()) return 0;
    return b.IsUnattached() ? 1 : 0;
}

int Person::CompareByChampionshipTier(const Person& a, const Person& b) {
    // The lower tier number sorts first. Both persons need a team with a championship, which
    // `BothHaveTeams` can establish beforehand.
    return Required(a.GetTeam()).championship->tier - Required(b.GetTeam()).championship->tier;
}

bool Person::BothHaveTeams(const Person& a, const Person& b) {
    return !a.IsUnattached() && !b.IsUnattached();
}

bool Person::AreContractComparable(const Person& a, const Person& b) {
    // A staff candidate has no team, but does have a wage.
    return (dynamic_cast<const StaffMember*>(&a) && dynamic_cast<const StaffMember*>(&b)) || BothHaveTeams(a, b);
}

void Person::StartCareerHistory() {
    // A history that exists already is dropped and replaced by an empty one.
    careerHistory = std::make_unique<CareerHistory>();
    careerHistory->SetOwner(*this);
}

void Person::Serialise(Archive& archive) {
    GameEntity::Serialise(archive);
    archive("firstName", firstName)("lastName", lastName)("displayName", displayName)("shortCode", shortCode);
    archive("keyText", keyText)("keyTextIsLiteral", keyTextIsLiteral);
    archive("nationality", nationality)("portrait", portrait).Enum("gender", gender, Gender::Female);
    // The age itself is not saved, as it follows from the birth date.
    archive("birthDate", birthDate)("retirementAge", retirementAge)("retirementAgeOffset", retirementAgeOffset);
}

void Person::SerialiseCareerHistory(Archive& archive) {
    // Reading needs an object to fill, and a fresh one gets its owner here, as the archive is
    // given only the history. `Serialise` does not call this method, so a class that keeps a
    // history has to do so itself.
    if (archive.IsLoading()) StartCareerHistory();
    archive("careerHistory", Required(careerHistory));
}

}  // namespace undercut
