/*
 * Supplies career data to the text system: names, lap numbers, standings gaps and linked person
 * names. `Install` registers one resolver as the `TextWorld` service, and token text then comes by
 * two routes. A single name is looked up in a table of functions, while a colon-separated path is
 * walked object by object through `ResolveObject` and `ResolveField`. The table's functions take
 * no arguments, so a caller has to set the `TextArgs` fields they read before the text is built.
 * The self-test runs known tokens through the entry point that ordinary texts use.
 */
#include "model/text/TokenResolver.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Strings.h"
#include "model/car/CarPart.h"
#include "model/database/GameDatabase.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/text/DeveloperLog.h"
#include "model/text/TextArgs.h"
#include "model/text/TokenSources.h"
#include "text/Localisation.h"
#include "text/NumberFormatting.h"
#include "text/Tokens.h"
#include "text/WordTable.h"

namespace undercut {
namespace {

template <int YearsAhead>
std::string YearText() {
    return std::to_string(Game::Current().clock->GetDate().Year() + YearsAhead);
}

// The entries must be in standings order, leader first: 120 and 95 points give "25", and a tie
// gives "0". `at` throws when there are fewer than two entries.
std::string LeadText(const ChampionshipStandings::Entries& entries) {
    return std::to_string(entries.at(0)->GetPoints() - entries.at(1)->GetPoints());
}

std::string PrizeMoneyText() {
    const Championship& series = Game::PlayerChampionship();
    // `IndexOf` counts from 0 and prizes go by position from 1, so a team at index 2 gets the
    // prize for position 3.
    const int position = IndexOf(series.standings.GetTeamsInOrder(), &Game::PlayerTeam()) + 1;
    return GameUtility::FormatCurrencyLong(series.GetPositionPrize(position));
}

std::string PartNameText() {
    return Contains(kCarPartTypes, TextArgs::partType) ? Localisation::GetEnumText(TextArgs::partType) : "";
}

// The part's name as it reads within a sentence, which in most languages is not capitalised.
std::string BoldPartNameText() {
    if (!Contains(kCarPartTypes, TextArgs::partType)) return "";
    return "<b>" + Localisation::GetText(std::string(TextKeyOf(TextArgs::partType)) + ".InSentence") + "</b>";
}

std::string TeamNameText(const Team* team) {
    return team ? Strings::EscapeMarkup(team->GetDisplayName()) : "";
}

// With no author set, each call draws afresh, so two such tokens in one text can name different
// people.
std::string AuthorText() {
    const FeedAuthor* author = TextArgs::feedAuthor;
    return std::string(author ? author->name : GameDatabase::Get().feedAuthorTable.GetRandom().name);
}

std::string OtherAuthorText() {
    while (true) {
        const FeedAuthor& author = GameDatabase::Get().feedAuthorTable.GetRandom();
        // Authors are compared by address, so `TextArgs::feedAuthor` has to point at the table's
        // own row; a copy with the same name would not be recognised. With no author set, the
        // first draw is taken.
        if (&author != TextArgs::feedAuthor) return std::string(author.name);
    }
}

const WordTable<std::string (*)()>& CareerTokens() {
    using enum CarPartType;
    // Built once, on the first call. The table holds functions, not texts, so a value is read at
    // the moment its token is met and follows the career as it changes.
    static const WordTable<std::string (*)()> tokens = {
        {"Year ThisYear", YearText<0>},
        {"NextYear", YearText<1>},
        {"YearAfterNext", YearText<2>},
        {"Location", [] { return Game::PlayerChampionship().GetCurrentEvent().circuit->GetNameText(); }},
        {"CurrentLap", [] { return std::to_string(RaceSession::Current().currentLap); }},
        {"Session",
         [] { return TextArgs::enumValue == TextArgs::kQualifying ? Localisation::GetText("Token.Qualifying") : ""; }},

        {"DriverLead TitleGap",
         [] { return LeadText(RaceSession::Current().championship->standings.GetDriverEntries()); }},
        {"TeamLead", [] { return LeadText(RaceSession::Current().championship->standings.GetTeamEntries()); }},
        {"PrizeMoney", PrizeMoneyText},

        {"PartName", PartNameText},
        {"Part", BoldPartNameText},
        {"BestSuspensionTeam", [] { return TeamNameText(Game::PlayerChampionship().GetBestTeamForPart(Suspension)); }},

        {"Author", AuthorText},
        {"OtherAuthor", OtherAuthorText},
    };
    return tokens;
}

// A null person fails all three casts and counts as having no screen, which keeps `MakePersonLink`
// from reading its id.
bool HasOwnScreen(const Person* person) {
    return dynamic_cast<const Driver*>(person) || dynamic_cast<const StaffMember*>(person) ||
           dynamic_cast<const PlayerProfile*>(person);
}

}  // namespace

void TokenResolver::Install() {
    // Both statics last until the program ends, and a repeated call creates nothing new. The
    // resolver comes first because the service is built from it, and statics are destroyed in
    // reverse order.
    static TokenResolver resolver;
    static Service<TextWorld> service{resolver};
}

bool TokenResolver::AppendToken(std::string_view name, std::string& builder) {
    const auto* write = CareerTokens().Find(name);
    if (write) builder += (*write)();
    // True means that the name is known, even if its function gave empty text.
    return write != nullptr;
}

bool TokenResolver::AppendPath(std::string_view path, std::string& builder) {
    const std::vector<std::string> parts = Strings::Split(path, ':');
    TokenObject object = ResolveObject(parts.front());
    if (IsNothing(object)) return false;
    // For Championship:#1Team:#1Driver:Name, the championship leads to a team, the team to a
    // driver, and the last field appends the name. The result reports only whether the first part
    // was found.
    for (size_t i = 1; i < parts.size(); ++i) object = ResolveField(object, parts[i], builder);
    return true;
}

TextContext TokenResolver::Describe(std::string_view objectName) {
    // A condition has this third word for the player's series, which no token has.
    return TextContextOf(ResolveObject(objectName == "Initials" ? "Series" : objectName));
}

void TokenResolver::AppendPersonLink(const Person* person, std::string_view text, std::string& builder) {
    builder += MakePersonLink(person, text);
}

std::string TokenResolver::MakePersonLink(const Person* person, std::string_view text) {
    // Names may have been typed by the player, and stand as they were typed.
    const std::string name = Strings::EscapeMarkup(text);
    if (!HasOwnScreen(person)) return name;
    return fmt::format("<link=\"{}={}\">{}</link>", kPersonLinkKind, person->uniqueId.ToString(), name);
}

void DeveloperLog::Line(const std::string& line) {
    if (DeveloperLog* log = Service<DeveloperLog>::Find()) return log->Write(line);
    Log::Message(line);
}

void TokenResolver::SelfTest() {
    if (!Game::FindPlayerTeam()) {
        DeveloperLog::Line("The token checks need a running career");
        return;
    }
    // "#1" in a path counts from 1 while this index counts from 0, so both mean the top team.
    const Driver& leader = TokenSources::GetStandingsTeam(Game::PlayerChampionship(), 0).GetSeatedDriver(0);
    CheckToken("PlayerTeam:Name", Strings::EscapeMarkup(Game::PlayerTeam().GetDisplayName()));
    CheckToken("Championship:#1Team:#1Driver:Name", MakePersonLink(&leader, leader.name));
    for (const char* object : {"Player", "Driver1", "PlayerTeam", "CurrentCircuit"}) {
        CheckTemplate(object, "Token.GenderSample");
    }
}

void TokenResolver::CheckToken(std::string_view token, std::string_view expected) {
    std::string result;
    Tokens::ResolveToken(token, result);
    if (result == expected) {
        DeveloperLog::Line(fmt::format("Token {} passes: {}", token, result));
    } else {
        DeveloperLog::Line(fmt::format("Token {} fails", token));
    }
}

void TokenResolver::CheckTemplate(std::string_view objectName, std::string_view key) {
    const TokenObject object = ResolveObject(objectName);
    std::string description = IsNothing(object) ? "nothing" : "a thing";
    // `get_if` points at the stored pointer, which can itself be null, so both are tested.
    if (Person* const* person = std::get_if<Person*>(&object); person && *person) {
        description = (*person)->name + ((*person)->gender == Gender::Male ? ", male" : ", female");
    }
    DeveloperLog::Line(
        fmt::format("{} ({}): {}", objectName, description, Localisation::GetText(key, TextContextOf(object))));
}

}  // namespace undercut
