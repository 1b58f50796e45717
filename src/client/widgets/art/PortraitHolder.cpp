/*
 * Puts a portrait on screen as a stack of tinted image layers. `PortraitView::Build` decides which
 * sprites, colours and team apply, and this class copies the result to its images. Each call
 * writes all the layers, including those with an empty sprite, so nothing of the person shown
 * before remains.
 */
#include "client/widgets/art/PortraitHolder.h"

#include "client/widgets/art/PortraitView.h"
#include "client/widgets/art/TeamLogo.h"
#include "engine/Ui.h"
#include "model/people/Person.h"

namespace undercut {
namespace {

// The default white is for sprites that carry their own colours; the others are tinted with a hair
// or team colour.
void ShowPortraitLayer(Image& layer, const std::string& sprite, Color tint = Color::White) {
    layer.SetSprite(sprite);
    layer.SetColour(tint);
}

void ShowWornLogo(TeamLogo& logo, const Team* team) {
    // Hidden without a team, so the logo of the previous person's team does not stay on the kit.
    logo.SetActive(team != nullptr);
    if (team) logo.SetTeam(team);
}

}  // namespace

REGISTER_BEHAVIOUR(PortraitHolder);

void PortraitHolder::Wire(Fields& fields) {
    WIRE(fields, backHair, head, brows, facialHair, hair, accessory, kitBase, kitDetail, kitSeams, kitLogo, helmet,
         helmetBase, helmetDesign, helmetLogo, staffBadge, lanyard);
}

void PortraitHolder::SetPerson(const Person& person) {
    // Passes no colours, so a player appears in the team's own.
    Build(person, person.portrait, person.gender, person.GetAge());
}

void PortraitHolder::Build(const Person& person, const Portrait& portrait, Gender gender, int age,
                           const TeamColours* colours) {
    const PortraitView view = PortraitView::Build(person, portrait, gender, age, colours);

    ShowPortraitLayer(*head, view.head);
    ShowPortraitLayer(*accessory, view.accessory);
    ShowPortraitLayer(*brows, view.brows, view.hairColour);
    ShowPortraitLayer(*hair, view.hair, view.hairColour);
    ShowPortraitLayer(*backHair, view.backHair, view.hairColour);
    ShowPortraitLayer(*facialHair, view.facialHair, view.hairColour);

    ShowPortraitLayer(*kitBase, view.kitBase, view.primary);
    ShowPortraitLayer(*kitDetail, view.kitDetail, view.secondary);
    ShowPortraitLayer(*kitSeams, view.kitSeams);
    ShowWornLogo(*kitLogo, view.team);

    // A helmet design is present just for drivers, so its being empty hides the whole helmet.
    const bool hasHelmet = !view.helmetDesign.empty();
    helmet->SetActive(hasHelmet);
    helmetBase->SetColour(view.primary);
    ShowPortraitLayer(*helmetDesign, view.helmetDesign, view.secondary);
    // Gets a null team without a helmet, which switches the logo off along with it.
    ShowWornLogo(*helmetLogo, hasHelmet ? view.team : nullptr);

    ShowPortraitLayer(*staffBadge, view.staffBadge);
    // The lanyard has no sprite of its own in the view; it appears together with the badge and
    // takes the primary colour.
    lanyard->SetActive(!view.staffBadge.empty());
    lanyard->SetColour(view.primary);
}

}  // namespace undercut
