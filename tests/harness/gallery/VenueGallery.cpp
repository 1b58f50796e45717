#include <set>
#include <string>
#include <utility>

#include "harness/gallery/Gallery.h"
#include "model/database/GameDatabase.h"
#include "model/race/session/RaceSession.h"
#include "model/race/weather/SessionWeather.h"
#include "model/race/weather/WeatherPattern.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/circuits/CircuitList.h"
#include "support/game/PitWallActions.h"

namespace undercut {

namespace {

constexpr int kVenueCount = 16;

/// The first layout of each venue, in the order of the circuit table.
std::vector<int> FindFirstLayouts() {
    std::vector<int> layouts;
    std::set<std::string> venues;
    for (const CircuitDefinition& row : GameDatabase::Get().circuitTable.rows) {
        if (venues.insert(std::string(row.sceneName)).second) layouts.push_back(row.id);
    }
    return layouts;
}

/// A wet pattern, so that the picture shows rain from the start.
int FindWetPattern() {
    const WeatherPatternLibrary& library = WeatherPatternLibrary::Get();
    for (int index = 0; index < library.GetCount(); ++index) {
        if (library.GetPattern(index)->GetTrackWater(0) > 0.5f) return index;
    }
    return 0;
}

/// Both cars out in qualifying at a venue, in the dry at even venues and in the rain at odd ones.
template <int Venue>
void VisitVenue(Gallery& gallery, GameDriver& game) {
    const int layout = FindFirstLayouts().at(Venue);
    game.StartSingleEvent(1, layout);
    if (Venue % 2 == 1) RaceSession::Current().weather->SetPattern(FindWetPattern());
    for (int seat = 0; seat < 2; ++seat) PitWallActions::SendOut(game, seat);
    game.FastForward(75);
    game.AnswerPopups();
    gallery.Take(RaceSession::Current().GetCircuit().GetSceneName());
}

template <int... Venues>
bool ListVenues(std::integer_sequence<int, Venues...>) {
    (Gallery::GetAreas().emplace(fmt::format("venue{:02}", Venues), VisitVenue<Venues>), ...);
    return true;
}

[[maybe_unused]] const bool kVenuesAreListed = ListVenues(std::make_integer_sequence<int, kVenueCount>());

}  // namespace

}  // namespace undercut
