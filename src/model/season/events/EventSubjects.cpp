// The half of EventCondition that finds, matches and describes the senders and subjects of posts and events.

#include <array>

#include "base/Lists.h"
#include "base/Random.h"
#include "model/database/GameDatabase.h"
#include "model/database/SubjectKind.h"
#include "model/game/Game.h"
#include "model/people/PersonPool.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/prospects/YoungDriver.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"
#include "model/season/championship/Championship.h"
#include "model/season/events/EventCondition.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

/// In the order of the media sources' ids, which count from 1.
constexpr std::array kMediaSourceKinds = {SubjectKind::GoverningBody, SubjectKind::Broadcaster, SubjectKind::Newspaper,
                                          SubjectKind::Radio, SubjectKind::Headquarters};

// Share takes a reference, so null has to be turned away before the dereference.
std::shared_ptr<Person> ShareOrNull(Person* person) {
    return person ? Share(*person) : nullptr;
}

// Positions count from 1 and must not be lower. Position 4 reads index 3; with three cars, or an
// empty slot there, the result is null.
std::shared_ptr<Person> FindDriverRunningAt(int position) {
    const auto& cars = RaceSession::Current().cars;
    return position <= Count(cars) && At(cars, position - 1) ? At(cars, position - 1)->driver : nullptr;
}

// Returns the first match in the team's own driver order, skipping empty seats, so when two
// drivers have news of that category the earlier one is always chosen.
std::shared_ptr<Person> FindDriverWithNews(FeedCategory category) {
    for (const auto& driver : Game::PlayerTeam().drivers) {
        if (driver && driver->traits.HasPendingNews(category)) return driver;
    }
    return nullptr;
}

// Driver kinds share the default label. None would land there too, which is why
// GetSubjectKindLabel handles it first.
std::string_view GetSubjectLabelKey(SubjectKind kind) {
    switch (kind) {
        case SubjectKind::Prospect: return "Sender.Prospect";
        case SubjectKind::Staff: return "Sender.Staff";
        case SubjectKind::Broadcaster:
        case SubjectKind::Radio:
        case SubjectKind::Newspaper: return "Sender.Media";
        case SubjectKind::FeedAuthor: return "Sender.Journalist";
        case SubjectKind::Headquarters: return "Sender.Headquarters";
        case SubjectKind::Sponsor: return "Sender.Sponsor";
        case SubjectKind::Fan: return "Sender.Fan";
        case SubjectKind::GoverningBody: return "Sender.GoverningBody";
        default: return "Sender.Driver";
    }
}

}  // namespace

// Each call draws afresh. The lettered kinds resolve just like the plain one, so asking for
// PlayerDriver and then PlayerDriverB may give the same person twice. Callers must be ready for
// null from every group that can come up empty.
std::shared_ptr<Person> EventCondition::ResolveSubject(SubjectKind kind, FeedCategory category, bool useProfile) {
    switch (kind) {
        case SubjectKind::PlayerDriver:
        case SubjectKind::PlayerDriverB:
        case SubjectKind::PlayerDriverC:
        case SubjectKind::Driver:
            // The profile flag matters only for these kinds and for Staff; elsewhere it is
            // ignored.
            return ShareOrNull(useProfile ? PlayerProfile::GetRandomDriver() : Game::PlayerTeam().GetRandomDriver());
        case SubjectKind::Prospect: return ShareOrNull(Game::Current().youngDrivers->GetRandom());
        case SubjectKind::RivalDriver:
        case SubjectKind::RivalDriverB: {
            const ChampionshipStandingsEntry* row = Game::PlayerChampionship().standings.GetRandomDriverEntry();
            return row ? row->driver : nullptr;
        }
        case SubjectKind::Staff:
            return ShareOrNull(useProfile ? PlayerProfile::GetRandomStaff()
                                          : Game::PlayerTeam().GetStaff(Random::Range(0, Team::kStaffCount)));
        case SubjectKind::Fan: return Game::Current().personPool->Take();
        case SubjectKind::LeadingDriver: return FindDriverRunningAt(1);
        case SubjectKind::FourthPlaceDriver: return FindDriverRunningAt(4);
        case SubjectKind::FifthPlaceDriver: return FindDriverRunningAt(5);
        case SubjectKind::TraitDriver: return FindDriverWithNews(category);
        // The media source kinds, Sponsor and FeedAuthor have no person behind them here, so they
        // give null.
        default: return nullptr;
    }
}

// Looser than ResolveSubject: it tests what sort of person this is, not the current state of the
// game. Any driver matches LeadingDriver, wherever he is running, and any driver of the player's
// team matches TraitDriver, with or without news. A null person matches no kind, because each cast
// then gives null.
bool EventCondition::SubjectMatches(const Person* person, SubjectKind kind) {
    const auto* driver = dynamic_cast<const Driver*>(person);
    switch (kind) {
        case SubjectKind::PlayerDriver:
        case SubjectKind::PlayerDriverB:
        case SubjectKind::PlayerDriverC:
        case SubjectKind::TraitDriver: return driver && driver->IsInPlayerTeam();
        // A full driver is accepted as well as a YoungDriver, although ResolveSubject draws this
        // kind from the young drivers alone.
        case SubjectKind::Prospect: return driver || dynamic_cast<const YoungDriver*>(person);
        case SubjectKind::Driver:
        case SubjectKind::RivalDriver:
        case SubjectKind::RivalDriverB:
        case SubjectKind::LeadingDriver:
        case SubjectKind::FourthPlaceDriver:
        case SubjectKind::FifthPlaceDriver: return driver;
        case SubjectKind::Staff: return dynamic_cast<const StaffMember*>(person);
        case SubjectKind::Fan: return dynamic_cast<const PlaceholderPerson*>(person);
        default: return false;
    }
}

bool EventCondition::IsMediaSourceKind(SubjectKind kind) {
    return Contains(kMediaSourceKinds, kind);
}

const MediaSource* EventCondition::GetDefaultMediaSource(SubjectKind kind) {
    // The place in the array gives the id: Radio is at index 3, so its source has id 4. Reordering
    // kMediaSourceKinds would therefore pair kinds with the wrong sources. The kind is tested
    // first because only a listed one has a usable index.
    return IsMediaSourceKind(kind) ? GameDatabase::Get().mediaSourceTable.GetById(IndexOf(kMediaSourceKinds, kind) + 1)
                                   : nullptr;
}

SubjectKind EventCondition::GetMediaSourceKind(const MediaSource& source) {
    // The inverse of GetDefaultMediaSource: id 4 gives index 3, Radio. Ids outside 1 to 5, such as
    // 0 or 6, give None and never reach the array.
    return source.id >= 1 && source.id <= Count(kMediaSourceKinds) ? At(kMediaSourceKinds, source.id - 1)
                                                                   : SubjectKind::None;
}

std::string EventCondition::GetSubjectKindLabel(SubjectKind kind, const TextContext& sender) {
    return kind == SubjectKind::None ? std::string() : Localisation::GetText(GetSubjectLabelKey(kind), sender);
}

// Headquarters has a colour of its own, but the other media source kinds share the default with
// drivers and staff.
Color EventCondition::GetSubjectKindColour(SubjectKind kind) {
    switch (kind) {
        case SubjectKind::None: return Color::Magenta;
        case SubjectKind::Prospect: return Color::FromBytes(206, 170, 164);
        case SubjectKind::FeedAuthor: return Color::FromBytes(164, 189, 206);
        case SubjectKind::Headquarters: return Color::FromBytes(206, 164, 164);
        case SubjectKind::Sponsor: return Color::FromBytes(156, 159, 167);
        case SubjectKind::Fan: return Color::FromBytes(176, 164, 206);
        default: return Color::FromBytes(145, 155, 174);
    }
}

}  // namespace undercut
