// The objects that a token path can start from.

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/events/RandomEventDefinition.h"
#include "model/season/events/RandomEventManager.h"
#include "model/season/standings/TeamStatRanking.h"
#include "model/text/TextArgs.h"
#include "model/text/TokenResolver.h"
#include "model/text/TokenSources.h"
#include "text/Tokens.h"
#include "text/WordTable.h"

namespace undercut {
namespace {

Championship& PlayerSeries() {
    return Game::PlayerChampionship();
}

const Circuit* CircuitOf(const RaceWeekend& weekend) {
    return weekend.circuit;
}

TokenObject FindFinisher(int index) {
    for (const RaceResultEntry& entry : TokenSources::GetLatestResults().entries) {
        // Goes by the position and not by the order of the list: index 0 looks for position 1. If
        // nobody has that position, the path finds nothing.
        if (entry.position == index + 1) return entry.driver.get();
    }
    return {};
}

int GetCurrentPlace(const Driver& driver) {
    // With cars on the track the running order counts, otherwise the latest result.
    const bool carsOnTrack = Game::Current().raceCars->GetCount() > 0;
    return carsOnTrack ? TokenSources::GetRaceCar(driver).GetPosition()
                       : TokenSources::GetLatestResult(driver).position;
}

TokenObject FindPlayerDriverByPlace(int index) {
    Driver& first = Game::PlayerTeam().GetSeatedDriver(0);
    Driver& second = Game::PlayerTeam().GetSeatedDriver(1);
    const bool firstIsAhead = GetCurrentPlace(first) < GetCurrentPlace(second);
    // Index 0 asks for the driver ahead, any other index for the one behind. In places 4 and 7 the
    // first driver is ahead, so index 0 gives the first and index 1 the second. With equal places
    // index 0 gives the second.
    return firstIsAhead == (index == 0) ? &first : &second;
}

TokenObject FindPoleSitter() {
    const RaceResultList* list = PlayerSeries().GetCurrentEvent().results.GetFirstList(SessionType::Timed);
    // Until the current event has a timed session, the pole sitter is that of the event before.
    if (!list) list = Required(PlayerSeries().GetPreviousEvent()).results.GetFirstList(SessionType::Timed);
    if (list) return list->entries.at(0).driver.get();
    Log::Error("A text names the pole sitter, but nobody has qualified yet");
    return InertObject{};
}

TokenObject FindUpcomingCircuit() {
    const RaceWeekend& current = PlayerSeries().GetCurrentEvent();
    // Once the current event is finished, the next one is upcoming, although the finished one is
    // still the current event.
    return CircuitOf(current.finished ? Required(PlayerSeries().GetNextEvent()) : current);
}

TokenObject FindSendersTeammate() {
    // The third subject comes before the subject. The cast gives null for an empty slot as well as
    // for a person who is no driver, so both are passed over.
    for (Person* person : {TextArgs::thirdSubject.Get(), TextArgs::subject.Get()}) {
        if (const auto* driver = dynamic_cast<Driver*>(person)) return driver->GetTeammate();
    }
    return {};
}

TokenObject PickPlayerDriver() {
    // Drawn again on every call, so two uses in one text can name different drivers.
    return Game::PlayerTeam().GetDriver(Random::Range(0, Team::kDriverCount));
}

TokenObject FindEventSubject() {
    const RandomEventDefinition* event = Game::Current().randomEvents->currentEvent;
    // An event without a subject gives nothing; the random driver stands in only when there is no
    // event.
    return event ? event->subject.get() : PickPlayerDriver();
}

TokenObject FindFavouriteDriver() {
    // The entries are sorted best first, so the front one is the favourite. They must have been
    // built: on an empty list at throws, and ResolveObject logs it and returns nothing.
    const RankingEntry& best = PlayerSeries().runner->teamStats->GetEntries().at(0);
    return Game::Current().teams->FindById(best.teamId).GetDriver(best.carIndex);
}

TokenObject PickTeamForCurrentCircuit(bool best) {
    return PlayerSeries().PickTeamForCircuit(*PlayerSeries().GetCurrentEvent().circuit, best);
}

TokenObject FindLastChampionTeam() {
    // In 2031 this looks up the season of 2030, whose stored standings have the champion at index
    // 0.
    const int lastYear = Game::Current().clock->GetDate().Year() - 1;
    return Required(PlayerSeries().history.FindSeason(lastYear)).standings.GetTeamEntry(0).team.Get();
}

const WordTable<TokenObject (*)(int index)>& IndexedObjects() {
    using namespace TokenSources;
    // ParseIndexedName supplies the index, which FindFinisher and FindPlayerDriverByPlace count
    // from 0.
    static const WordTable<TokenObject (*)(int)> objects = {
        {"Result Finisher", FindFinisher},
        {"InStandings", [](int n) -> TokenObject { return &GetStandingsDriver(PlayerSeries(), n); }},
        {"InStandingsTeam", [](int n) -> TokenObject { return GetStandingsDriver(PlayerSeries(), n).GetTeam(); }},
        {"Team Constructor", [](int n) -> TokenObject { return &GetStandingsTeam(PlayerSeries(), n); }},
        {"OnMarket", [](int n) -> TokenObject { return &Game::Current().driverMarket->GetDriverAt(n); }},
        {"OfOurs", FindPlayerDriverByPlace},
    };
    return objects;
}

const WordTable<TokenObject (*)()>& NamedObjects() {
    using Object = TokenObject;
    // The table is built once, but its functions run at each lookup, so they read the slots and
    // the career as they are at that moment. A lambda that yields a plain pointer names its return
    // type, as the table takes only functions that return a TokenObject. Sender falls back to the
    // subject when the third subject is empty.
    static const WordTable<Object (*)()> objects = {
        {"Subject Person", []() -> Object { return TextArgs::subject.Get(); }},
        {"SecondSubject Other Rival Replacement", []() -> Object { return TextArgs::secondSubject.Get(); }},
        {"Sender",
         []() -> Object { return (TextArgs::thirdSubject ? TextArgs::thirdSubject : TextArgs::subject).Get(); }},
        {"Teammate", FindSendersTeammate},
        {"Team OtherTeam", []() -> Object { return TextArgs::team.Get(); }},
        {"Sponsor", []() -> Object { return TextArgs::sponsor.Get(); }},
        {"Circuit", []() -> Object { return TextArgs::circuit.Get(); }},
        {"Part PartType", []() -> Object { return TextArgs::partType; }},
        {"Trait", []() -> Object { return TextArgs::trait; }},

        {"Player", []() -> Object { return Game::Current().player.get(); }},
        {"PlayerTeam", []() -> Object { return Game::FindPlayerTeam(); }},
        {"Driver1 FirstDriver", []() -> Object { return Game::PlayerTeam().GetDriver(0); }},
        {"Driver2 SecondDriver", []() -> Object { return Game::PlayerTeam().GetDriver(1); }},
        {"RandomPlayerDriver", PickPlayerDriver},
        {"EventSubject", FindEventSubject},

        {"Championship Series", []() -> Object { return &PlayerSeries(); }},
        {"ChampionshipAbove", []() -> Object { return &PlayerSeries().GetHigherChampionship(); }},
        {"TopChampionship", []() -> Object { return Game::Current().championships->GetChampionshipByTier(kTopTier); }},

        {"CurrentCircuit Track", []() -> Object { return CircuitOf(PlayerSeries().GetCurrentEvent()); }},
        {"PreviousCircuit", []() -> Object { return CircuitOf(Required(PlayerSeries().GetPreviousEvent())); }},
        {"UpcomingCircuit", FindUpcomingCircuit},
        {"LastCircuit Finale", []() -> Object { return CircuitOf(PlayerSeries().GetLastEvent()); }},

        {"PoleSitter", FindPoleSitter},
        {"FavouriteTeam", []() -> Object { return PlayerSeries().GetTopRankedTeam(); }},
        {"FavouriteDriver", FindFavouriteDriver},
        {"SuitedTeam", [] { return PickTeamForCurrentCircuit(true); }},
        {"StrugglingTeam", [] { return PickTeamForCurrentCircuit(false); }},
        {"LastChampionTeam", FindLastChampionTeam},
        {"RandomRival",
         []() -> Object { return Required(PlayerSeries().standings.GetRandomDriverEntry()).driver.get(); }},
        {"RandomRivalTeam",
         []() -> Object { return Required(PlayerSeries().standings.GetRandomTeamEntry()).team.Get(); }},
    };
    return objects;
}

}  // namespace

TokenObject TokenResolver::ResolveObject(std::string_view name) {
    // Whatever follows a colon is not part of the name: Team:x looks up Team. Without a colon find
    // gives npos, and substr keeps the whole.
    const std::string word = Strings::Trim(name.substr(0, name.find(':')));
    try {
        if (word.starts_with('#')) {
            const auto [index, kind] = Tokens::ParseIndexedName(word);
            // An unknown kind falls through to the empty object at the end and is not tried as a
            // plain name.
            if (const auto* find = IndexedObjects().Find(kind)) return (*find)(index);
        } else if (const auto* find = NamedObjects().Find(word)) {
            return (*find)();
        }
    } catch (const std::exception& error) {
        // Lookups can throw, as at does on an empty list. The failure is logged under the full
        // name, and the path then starts from nothing.
        Tokens::LogFailure(name, error);
    }
    return {};
}

}  // namespace undercut
