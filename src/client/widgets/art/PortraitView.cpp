/*
 * Works out what a person's portrait consists of, without touching any widget. `Build` finds the
 * team first, because the kit colours, detail and helmet design depend on it, and then adds the
 * face and the clothes. The person's class decides the outfit, while face, gender and age come as
 * arguments, so that an edited face can be previewed. Parts that do not apply keep the view's
 * defaults.
 */
#include "client/widgets/art/PortraitView.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "client/ui/SpriteLibrary.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"

namespace undercut {
namespace {

template <class... Pieces>
std::string PortraitSprite(const Pieces&... pieces) {
    // Joins the pieces without separators, so the name depends on their order: "Head", "Male", 2,
    // "Age" and 1 ask for "HeadMale2Age1".
    return SpriteLibrary::Get(SpriteCategory::Portraits, (fmt::to_string(pieces) + ...));
}

std::string_view GenderWord(Gender gender) {
    return gender == Gender::Male ? "Male" : "Female";
}

const Team* FindRealTeam(const Person& person) {
    // The game is checked first, so that a person shown without one is not asked for a team. A
    // placeholder team counts as none, which lets the rest test for null alone.
    const Team* team = Game::HasGame() ? person.GetTeam() : nullptr;
    return team && !team->IsNoTeam() ? team : nullptr;
}

void ComposeFace(PortraitView& view, const Portrait& portrait, Gender gender, int age, bool isDriver) {
    const std::string_view word = GenderWord(gender);
    // Age bands count from 0 and the sprite names from 1, so the first band asks for "Age1".
    view.head = PortraitSprite("Head", word, portrait.skinTone, "Age", ToInt(Portrait::GetAgeBand(age)) + 1);
    view.brows = PortraitSprite("Brows", word, portrait.skinTone);
    view.hair = PortraitSprite("Hair", word, portrait.hairStyle);
    view.backHair = PortraitSprite("BackHair", word, portrait.hairStyle);
    // For another gender the field stays empty, which also clears the layer in `PortraitHolder`.
    if (gender == Gender::Male) view.facialHair = PortraitSprite("FacialHair", portrait.facialHair);
    view.accessory = PortraitSprite(isDriver ? "Sunglasses" : "Glasses", portrait.accessory);
    view.hairColour = Portrait::GetHairColour(portrait.hairColour);
}

void ChooseKitColours(PortraitView& view, bool isPlayer, const TeamColours* previewed) {
    const TeamColours* teamColours = view.team ? &view.team->colours : nullptr;
    if (isPlayer) {
        // Previewed colours come before the team's. With neither, the view's default colours stay.
        if (const TeamColours* colours = previewed ? previewed : teamColours) {
            view.primary = (*colours)[TeamColourSlot::Livery1];
            view.secondary = (*colours)[TeamColourSlot::Livery2];
        }
    } else {
        // Others wear the team's portrait colours rather than its livery, or grey without a team;
        // `previewed` has no effect on them.
        view.primary = teamColours ? (*teamColours)[TeamColourSlot::PortraitBackground1] : Color::Grey;
        view.secondary = teamColours ? (*teamColours)[TeamColourSlot::PortraitBackground2] : Color::Grey;
    }
}

}  // namespace

PortraitView PortraitView::Build(const Person& person, const Portrait& portrait, Gender gender, int age,
                                 const TeamColours* colours) {
    const bool isDriver = dynamic_cast<const Driver*>(&person) != nullptr;

    PortraitView view;
    view.team = FindRealTeam(person);
    ComposeFace(view, portrait, gender, age, isDriver);
    // Needs `view.team`, so it must come after `FindRealTeam`.
    ChooseKitColours(view, dynamic_cast<const PlayerProfile*>(&person) != nullptr, colours);

    // The word is the stem of three sprite names: a male driver gets "SuitMale", "SuitMaleSeams"
    // and, at index 3, "SuitMaleDetail3". The shirt has no gender.
    const std::string kit = isDriver ? fmt::format("Suit{}", GenderWord(gender)) : "Shirt";
    view.kitBase = PortraitSprite(kit);
    // Without a team the detail is number 0, as is the helmet design.
    view.kitDetail = PortraitSprite(kit, "Detail", view.team ? view.team->presentationIndexB : 0);
    view.kitSeams = PortraitSprite(kit, "Seams");
    if (isDriver) view.helmetDesign = PortraitSprite("HelmetDesign", view.team ? view.team->presentationIndexA : 0);
    if (dynamic_cast<const StaffMember*>(&person)) view.staffBadge = PortraitSprite("StaffBadge");
    return view;
}

}  // namespace undercut
