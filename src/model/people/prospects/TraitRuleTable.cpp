#include "model/people/prospects/TraitRuleTable.h"

#include "base/Lists.h"
#include "model/people/prospects/YoungDriver.h"

#include <fmt/format.h>

namespace undercut {
namespace {

template <int Id>
bool Holds(const YoungDriver& prospect) {
    return prospect.HasTrait(Id);
}

template <int Id>
bool Lacks(const YoungDriver& prospect) {
    return !prospect.HasTrait(Id);
}

template <int Band>
bool CharacterBelow(const YoungDriver& prospect) {
    return prospect.characterBand < Band;
}

template <int Band>
bool CharacterAbove(const YoungDriver& prospect) {
    return prospect.characterBand > Band;
}

template <ProspectKind Kind>
bool IsNot(const YoungDriver& prospect) {
    return prospect.prospectKind != Kind;
}

// Traits are revealed in the order of choosing, so these two place a story early or late in the season.
bool IsEarly(const YoungDriver& prospect) {
    return prospect.traitFill <= 0.6f;
}
bool IsLate(const YoungDriver& prospect) {
    return prospect.traitFill >= 0.7f;
}

bool IsMale(const YoungDriver& prospect) {
    return prospect.gender == Gender::Male;
}
bool IsFemale(const YoungDriver& prospect) {
    return prospect.gender == Gender::Female;
}
bool IsMarketable(const YoungDriver& prospect) {
    return prospect.marketabilityBand > 1;
}

template <TraitRulePredicate... Tests>
bool All(const YoungDriver& prospect) {
    return (Tests(prospect) && ...);
}

using enum ProspectKind;

// clang-format off
// Id, kind, rating, marketability, growth, potential, character, test.
constexpr TraitRule kTraitRules[] = {
    {1, Any, -15, 0, 0, 0, 0, All<Lacks<11>, IsLate>},  // Late slump
    {2, Any, 5, 0, 0, 5, 0},  // New coach
    {3, Any, -5, 0, -1, 0, 0, Holds<2>},  // Coach poached
    {4, Any, -5, 0, 0, 0, 0, CharacterBelow<3>},  // Snooze button
    {5, Any, -5, 0, 0, -20, 0},  // Old habits
    {6, Any, -10, 0, -1, 0, 0, All<Holds<2>, Lacks<3>, IsMale, CharacterBelow<3>>},  // Knows better
    {7, Any, -10, 0, 0, 0, -1},  // Short fuse
    {8, Any, -20, 0, -1, 0, 0, All<Holds<2>, Lacks<3>, IsFemale, CharacterBelow<3>>},  // Not on speaking terms
    {9, Any, 25, 0, 1, 0, 0, All<Holds<8>, Lacks<107>, IsFemale>},  // Air cleared
    {10, Any, -5, 0, 0, 0, -1, CharacterBelow<3>},  // Excuses
    {11, Any, 15, 0, 0, 10, 0, All<Lacks<1>, IsLate>},  // Late surge
    {12, Any, 15, 1, 0, 0, 0},  // Lights to flag
    {13, Any, -10, -1, 0, 0, 0, All<Lacks<14>, IsNot<Prodigy>>},  // Ill-judged post
    {14, Any, -5, 0, 0, 0, -1, All<Lacks<13>, IsNot<Gamer>>},  // Off the grid
    {15, Any, -5, 0, 0, 0, 0, IsEarly},  // Slow starter
    {16, Any, -10, 0, 0, 0, -1, CharacterBelow<2>},  // Sore loser
    {17, Any, -10, -1, 0, 0, -1, Holds<13>},  // Doubles down
    {18, Any, 5, 0, 0, 0, 0, IsEarly},  // Fitness plan
    {19, Any, 10, 0, 1, 0, 1, Holds<18>},  // Stuck to it
    {20, Heir, -35, 0, 0, -10, 0},  // In the shadow
    {21, Heir, -10, 0, 0, 0, -1, CharacterBelow<3>},  // Entitled
    {22, Heir, -15, 0, 0, -20, -1, Lacks<24>},  // Coasting
    {23, Heir, -25, -1, 0, 0, -1, Holds<21>},  // Cut off
    {24, Heir, 35, 1, 1, 0, 2, Holds<23>},  // Own name
    {25, Heir, 5, 0, 0, 0, 0},  // Paddock child
    {26, Heir, -5, 0, 1, 0, 0, All<Holds<23>, Lacks<24>>},  // Second-hand kit
    {27, Heir, -10, 1, 0, 0, -1, All<Holds<21>, Lacks<24>>},  // Party circuit
    {28, Heir, 15, 1, 0, 0, -1, Lacks<24>},  // Family backing
    {29, Heir, 25, 1, 0, 0, -1, Holds<28>},  // Private testing
    {30, Heir, 5, 1, 0, 0, 0},  // Famous helmet
    {31, Heir, 5, -1, 0, 0, 1},  // Low profile
    {32, Heir, 5, 0, 1, 0, 1},  // Dinner-table debriefs
    {33, Heir, -5, 0, 0, 0, -1},  // Pushy parent
    {34, Heir, -10, 0, 0, 0, -1, Holds<33>},  // Parent on the radio
    {35, Heir, -20, 0, 0, -10, -1, Holds<34>},  // Engineer walks out
    {36, Heir, -5, -1, 0, 0, 0},  // Tired of the question
    {37, Heir, -5, 0, 0, 0, 0},  // Inherited style
    {38, Heir, 5, 1, 0, 0, -1},  // Old rivalry
    {39, Heir, 15, 0, 1, 0, 1, Holds<38>},  // Feud settled
    {40, Heir, 20, 1, -1, -20, 0, All<Holds<39>, Lacks<21>>},  // The heir apparent
    {41, Heir, -5, 0, 0, 0, 0},  // Soft landing
    {42, Heir, -10, -1, 0, 0, -1},  // Do you know who I am?
    {43, Heir, 5, -1, 0, 0, 0, All<Holds<23>, Lacks<24>>},  // Sold the watch
    {44, Grafter, -5, 0, 0, 0, 0},  // Day job
    {45, Grafter, 10, 0, 1, 0, 0, Holds<44>},  // Understanding boss
    {46, Grafter, -5, 0, 1, 0, 0},  // Own mechanic
    {47, Grafter, 10, 0, 0, 0, 0, Lacks<48>},  // Local sponsor
    {48, Grafter, -10, 0, 0, 0, 0, Lacks<47>},  // Sponsor gone bust
    {49, Grafter, -5, 0, 0, 0, 0, Holds<46>},  // Missed a bolt
    {50, Grafter, -15, 0, 0, 0, -1, Holds<49>},  // Bodge job
    {51, Grafter, -10, 0, 0, 0, 0},  // Worn tyres
    {52, Grafter, 10, 1, 1, 0, 0, Lacks<71>},  // Crowdfunded
    {53, Grafter, 5, 0, 1, 0, 1},  // Asks everyone
    {54, Grafter, 5, 0, 0, 0, 0},  // Nothing wasted
    {55, Grafter, -10, 0, 0, 0, -1, Lacks<72>},  // Sacked
    {56, Grafter, -5, 0, 0, 0, -1},  // Chip on the shoulder
    {57, Grafter, -10, 0, 0, 0, -1, Holds<56>},  // Borrowed money
    {58, Grafter, -10, 0, -1, 0, -1, Holds<57>},  // Dodging calls
    {59, Grafter, -15, 0, 0, 0, 0, Holds<57>},  // Sold the spares
    {60, Grafter, -20, 0, -1, -60, 0, Holds<59>},  // Thinking of quitting
    {61, Grafter, 10, 0, 0, 10, 0},  // Spotted
    {62, Grafter, 15, 0, 1, 20, 1, Holds<61>},  // Taken under a wing
    {63, Grafter, 5, 0, 0, 0, 0},  // Rain specialist
    {64, Grafter, -5, 0, 0, 0, 0},  // Sleeps in the van
    {65, Grafter, -5, 1, 0, 0, -1},  // Speaks plainly
    {66, Grafter, -5, 0, 0, 0, 0},  // Few miles
    {67, Grafter, 10, 0, 1, 0, 2},  // First in, last out
    {68, Grafter, 5, 0, 1, 0, 0},  // Scholarship entry
    {69, Grafter, 10, 1, 0, 0, 0, Holds<68>},  // Scholarship won
    {70, Grafter, 5, 0, 0, 0, 0, Holds<68>},  // Proper equipment
    {71, Grafter, 10, 1, 0, 0, 0, Lacks<52>},  // Home-town hero
    {72, Grafter, 5, 0, 1, 0, 0, All<Lacks<55>, Holds<44>>},  // Promoted at work
    {73, Prodigy, -15, 0, 0, -10, -1, CharacterBelow<2>},  // Believes the hype
    {74, Prodigy, -25, -1, 0, 0, 0, Holds<73>},  // Found out
    {75, Prodigy, 5, 0, 0, 20, 0, CharacterAbove<2>},  // Level head
    {76, Prodigy, 5, 0, 0, 20, 0, CharacterAbove<2>},  // Hungry for more
    {77, Prodigy, -10, 0, 0, -20, 0},  // Peaked early
    {78, Prodigy, -5, 0, 0, -5, 0},  // Growth spurt
    {79, Prodigy, 15, 1, -1, 10, 0, Lacks<73>},  // Youngest ever
    {80, Prodigy, 20, 1, -1, -20, 0, Lacks<73>},  // Unbeaten
    {81, Prodigy, -5, 0, 0, 0, 0},  // Exams
    {82, Prodigy, -15, 0, -1, 0, 0},  // Never had to try
    {83, Prodigy, -10, 0, 0, 0, 0},  // Weak neck
    {84, Prodigy, 5, 1, 0, 0, 0},  // Magazine feature
    {85, Prodigy, 15, 1, 0, 0, 0, All<IsMale, IsMarketable>},  // Poster boy
    {86, Prodigy, 15, 1, 0, 0, 0, All<IsFemale, IsMarketable>},  // Poster girl
    {87, Prodigy, -10, 0, 0, -20, 0, Holds<74>},  // Doubt creeps in
    {88, Prodigy, -35, -1, 0, -40, -1, Holds<87>},  // Lost the spark
    {89, Prodigy, -5, 0, 0, 0, 0, CharacterBelow<3>},  // Bored in practice
    {90, Prodigy, 10, 0, 1, 10, 0},  // Perfect recall
    {91, Prodigy, 10, 1, 1, 0, 0},  // Academy call
    {92, Prodigy, -5, 1, 0, 0, -1, Holds<93>},  // Trash talk
    {93, Prodigy, 15, 0, 1, 0, 0, CharacterBelow<3>},  // A rival at last
    {94, Prodigy, 20, 1, 0, 0, -1, Holds<93>},  // Rival humbled
    {95, Prodigy, -5, 0, 0, 0, -1, CharacterBelow<2>},  // Will not be told
    {96, Prodigy, -5, -1, 0, 0, -1},  // Monosyllabic
    {97, Prodigy, -5, 0, 0, 0, -1, All<Lacks<85>, Lacks<86>>},  // Hides from the cameras
    {98, Prodigy, -15, 0, -1, 0, -1, CharacterBelow<2>},  // Skips debriefs
    {99, Gamer, 5, 0, 1, 0, 0},  // Online league
    {100, Gamer, 10, 1, 1, 0, 1, All<IsMale, Holds<99>>},  // King of the servers
    {101, Gamer, 10, 1, 1, 0, 1, All<IsFemale, Holds<99>>},  // Queen of the servers
    {102, Gamer, 5, 1, 1, 0, 1, Holds<13>},  // Sincere apology
    {103, Gamer, -20, -1, 0, 0, -1, Holds<13>},  // Flame war
    {104, Gamer, 10, 0, 1, 0, 0},  // Data native
    {105, Gamer, 5, 0, 0, 0, 1},  // Shares set-ups
    {106, Gamer, 5, 0, 0, 0, 1},  // Clean racer
    {107, Gamer, -20, 0, 1, 0, -1},  // All-nighters
    {108, Gamer, -15, 0, 1, 0, 0, Holds<107>},  // Asleep in the debrief
    {109, Gamer, -15, -1, 0, 0, 0, All<Holds<107>, IsEarly>},  // Missed the grid
    {110, Gamer, -35, 0, -1, -20, -1, Holds<109>},  // Burnt out
    {111, Gamer, 5, 0, 0, 10, 0},  // Knows every track
    {112, Gamer, -5, -1, 0, 0, 0},  // Camera shy
    {113, Gamer, 10, 0, 0, 0, 0},  // Lightning reflexes
    {114, Gamer, 15, 0, 0, 0, 0, Holds<113>},  // Viral save
    {115, Gamer, 20, 3, -1, -20, 0, Holds<114>},  // Internet famous
    {116, Gamer, -45, 0, -3, 0, 3, Holds<115>},  // Logged off
    {117, Gamer, -25, 0, -1, 0, 0, All<Holds<107>, Holds<8>, Lacks<9>>},  // Nobody calls time
    {118, Gamer, -25, 0, -1, 0, 0, All<Holds<107>, Holds<1>>},  // Running on empty
    {119, Gamer, 10, 0, 0, 0, 0},  // Same thing, but louder
    {120, Gamer, -5, 0, 0, 0, 0},  // No reset button
    {121, Gamer, 5, 0, 1, 0, 0, Lacks<105>},  // Optimiser
    {122, Gamer, 5, 0, 0, 10, 0},  // Home-built rig
    {123, Gamer, 10, 0, 1, 20, 1, Holds<120>},  // Fear conquered
    {124, Gamer, 15, 0, -2, 5, 0, IsLate},  // Found the trick
    {125, Maverick, 10, 0, 0, 10, -1, Lacks<141>},  // Last of the late brakers
    {126, Maverick, 15, 1, 0, 0, -1, Holds<125>},  // Move of the year
    {127, Maverick, -10, 0, 0, 0, -1},  // Ignores the radio
    {128, Maverick, 15, 0, 1, 0, 1},  // Rally summer
    {129, Maverick, 5, 0, 0, 0, 0},  // Bike racer
    {130, Maverick, 15, 0, 0, 0, -1},  // Elbows out
    {131, Maverick, -5, 0, 0, 0, -1, CharacterBelow<3>},  // Track limits
    {132, Maverick, 10, 0, 0, 0, 0},  // Fearless
    {133, Maverick, 15, 0, 1, 0, -1, Holds<132>},  // Gap or no gap
    {134, Maverick, -20, 1, 0, 0, -1},  // Spectacular shunt
    {135, Maverick, 10, 0, 1, 20, 0, CharacterBelow<3>},  // Own line
    {136, Maverick, 15, 1, 0, 20, 0, Holds<135>},  // Copied by all
    {137, Maverick, -10, -1, 0, 0, 0},  // No comment
    {138, Maverick, -5, 0, 0, 0, -1, Lacks<141>},  // Practical joker
    {139, Maverick, -15, 1, 0, 0, -1, All<Holds<138>, CharacterBelow<3>>},  // Joke too far
    {140, Maverick, -5, 0, -1, 0, 0},  // Hates simulators
    {141, Maverick, -5, 0, 0, 0, -1, All<Lacks<125>, Lacks<138>, CharacterBelow<3>>},  // Holds a grudge
    {142, Maverick, -5, 0, 0, 0, 0},  // Eats tyres
    {143, Maverick, -10, 0, 0, 0, -1, CharacterBelow<3>},  // Penalty points
    {144, Maverick, -25, -2, -1, 0, 0, Holds<143>},  // Race ban
    {145, Maverick, -10, 0, -1, 0, 0, Holds<144>},  // Rusty
    {146, Maverick, 5, 0, 0, 0, 3, All<Lacks<147>, Holds<145>>},  // Reformed
    {147, Maverick, -25, -1, 0, 0, 1, All<Holds<145>, Lacks<146>>},  // Tamed
    {148, Maverick, -5, 1, 0, 0, 0},  // Doughnuts
    {149, Maverick, -5, 1, 0, 0, -1},  // Loud mouth
    {150, Maverick, -5, 0, -1, 0, 0, Holds<141>},  // Racing one car
    {151, Maverick, -5, -1, 0, 0, -1, Holds<141>},  // Paddock scuffle
    {152, Maverick, -10, 1, 0, 0, -1, Holds<151>},  // Rematch
    {153, Maverick, -5, -1, 0, 0, 0, Holds<141>},  // Sulking
    {154, Maverick, -15, 0, 0, -20, -1, CharacterBelow<2>},  // Walked out
    {155, Maverick, -20, -1, -1, 0, 0, Holds<152>},  // Took them both off
    {156, Maverick, -5, 0, 0, 0, -1},  // Lost licence
    {157, Maverick, 15, 1, 0, 0, -1},  // Crowd favourite
    {158, Maverick, 10, 0, 0, 10, 0},  // Raw speed
    {159, Maverick, 10, 0, 0, 0, 0, Lacks<141>},  // Loves a fight
    {160, Maverick, 5, 0, 0, 0, 0, Holds<159>},  // From the back
    {161, Maverick, -5, 0, 0, 0, -1, Holds<159>},  // Picks fights
    {162, Maverick, 5, 0, 1, 0, -1},  // Self-taught
    {163, Maverick, 10, 1, 1, 0, 0},  // Stunt work
    {164, Maverick, 5, 0, 2, 0, 1},  // Met their match
    {165, Maverick, 15, 0, 0, 0, 1},  // Method in it
    {166, Maverick, -15, 0, 0, 0, -1, All<CharacterBelow<2>, Lacks<141>, Lacks<146>, Holds<143>>},  // Blames the stewards
    {167, Any, 15, 0, 0, 0, 0},  // Qualifying ace
    {168, Any, 25, 0, -2, 0, -1},  // Natural
    {169, Any, -5, -1, 0, 0, 0},  // Mumbler
    {170, Any, 5, 0, 1, 5, 0},  // Good listener
    {171, Any, 5, 1, 0, 0, 0},  // Winning smile
    {172, Any, 5, 0, 0, 0, 0},  // Quick starts
    {173, Any, 15, 0, 0, 5, 0},  // Tyre whisperer
    {174, Any, 20, 0, 1, 25, 1},  // The real thing
    {175, Any, 15, 0, 1, 15, 0},  // Fast learner
    {176, Any, 10, 0, 0, 0, 0},  // Cool in traffic
    {177, Any, 10, 0, 0, 0, 0},  // Feel for the car
    {178, Any, 5, 0, 1, 0, 0},  // Track walker
    {179, Any, -10, -1, 0, 0, 0, CharacterBelow<3>},  // Sponsor snub
    {180, Any, 5, 0, 1, 0, 0},  // Engineering student
    {181, Any, -25, -2, 0, -10, -1},  // Caught cheating
    {182, Any, -10, -1, 0, 0, 0},  // Radio rant
    {183, Any, 20, 0, 0, 10, 0},  // Giant killer
    {184, Any, 5, 0, 0, 0, 0},  // Light and fit
    {185, Any, 10, 0, 0, 15, 0},  // Spare capacity
    {186, Any, 5, 1, 0, 0, 0},  // Good with fans
    {187, Any, -10, 0, 0, 0, -1},  // Blames the team
    {188, Any, -15, -1, 0, 0, -1, All<Holds<188>, Lacks<2>>},  // Repeat offender
    {189, Any, 15, 0, 1, 0, 1},  // Team player
    {190, Any, -10, -1, 0, 0, 0},  // Stage fright
    {191, Any, 20, 0, 0, 10, 0, Holds<176>},  // Racecraft
    {192, Any, -10, 0, -1, 0, 0, CharacterBelow<2>},  // Junk food
    {193, Any, -15, 0, -1, -10, 0, CharacterBelow<2>},  // Work-shy
    {194, Any, 10, 0, 1, 0, 0, CharacterAbove<2>},  // Diligent
    {195, Any, 20, 0, 1, 0, 0, CharacterAbove<2>},  // Relentless
    {196, Any, 15, 1, 0, 0, 0, CharacterAbove<1>},  // Charity drive
    {197, Any, 5, 0, 0, 0, 0, CharacterAbove<1>},  // Good sport
    {198, Any, -15, -2, 0, 0, 0, CharacterBelow<2>},  // Tabloid regular
    {199, Any, -5, 0, 0, 0, 0},  // Travel sick
    {200, Any, -5, -1, 0, 0, 0},  // Forgettable
};
// clang-format on

}  // namespace

std::string_view TextKeyOf(ProspectKind kind) {
    static constexpr std::array kKeys = {"QZR_Frontend_ProspectKind_Heir",     "QZR_Frontend_ProspectKind_Grafter",
                                         "QZR_Frontend_ProspectKind_Gamer",    "QZR_Frontend_ProspectKind_Prodigy",
                                         "QZR_Frontend_ProspectKind_Maverick", "QZR_Frontend_ProspectKind_Streamer"};
    return At(kKeys, kind);
}

std::string TraitRule::GetNameKey() const {
    return fmt::format("Prospect.Trait.{}.Name", id);
}

std::string TraitRule::GetDescriptionKey() const {
    return fmt::format("Prospect.Trait.{}.Description", id);
}

bool TraitRule::IsAllowed(const YoungDriver& prospect) const {
    return !predicate || predicate(prospect);
}

bool TraitRule::MatchesKind(ProspectKind kind) const {
    return prospectKind == Any || prospectKind == kind;
}

std::span<const TraitRule> TraitRuleTable::GetAll() {
    return kTraitRules;
}

const TraitRule* TraitRuleTable::FindById(int id) {
    return id >= 1 && id <= std::ssize(kTraitRules) ? &kTraitRules[id - 1] : nullptr;
}

std::vector<const TraitRule*> TraitRuleTable::CollectForKind(ProspectKind kind) {
    std::vector<const TraitRule*> rules;
    for (const TraitRule& rule : kTraitRules) {
        if (rule.MatchesKind(kind)) rules.push_back(&rule);
    }
    return rules;
}

}  // namespace undercut
