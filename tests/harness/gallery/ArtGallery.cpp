/*
 * Lays the game's art out on contact sheets and takes a picture of each: people, teams, sprites,
 * then the season's widgets and clips. A ContactSheet owns a backdrop, fills it with widgets row
 * by row and destroys it at the end of its scope. A sheet therefore has to live until its picture
 * is taken, and the inner blocks end one sheet before the next is laid out. The career starts
 * before any sheet is made, because the sheets read the teams, staff and championship of the
 * current game.
 */
#include <cmath>

#include "base/Resources.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TeamLogo.h"
#include "client/widgets/art/TeamLogoVariant.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "engine/Ui.h"
#include "harness/gallery/Gallery.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/sponsors/SponsorTable.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

constexpr int kTeamCount = 30;

/// A grid of widgets over the whole window.
class ContactSheet {
public:
    // The window of 1280 by 720 is shared out evenly: 10 columns and 6 rows give cells of 128 by
    // 120. The rows only set the height of a cell, so a caller must ask for enough of them; a
    // widget beyond the last row lands below the window.
    ContactSheet(int columns, int rows) : columns(columns), cell{1280.f / columns, 720.f / rows} {
        constexpr int kOverEverything = 1000;
        root.SetProperty("z", kOverEverything);
    }
    ~ContactSheet() { root.Destroy(); }

    template <class T>
    T& Add(const std::string& component) {
        constexpr float kMargin = 4;
        T& widget = Prefab::Named(component).Instantiate<T>(&root);
        // The remainder gives the column and the whole quotient the row. On a sheet of 10 by 6,
        // the widget with count 13 goes to column 3, row 1: x is 3 * 128 + 4 = 388 and y is 120 +
        // 4 = 124. Rounding matters where the window does not divide evenly, as with 15 columns of
        // 85.33.
        widget.SetProperty("x", std::round(count % columns * cell.x + kMargin));
        widget.SetProperty("y", std::round(count / columns * cell.y + kMargin));
        widget.SetProperty("width", std::round(cell.x - 2 * kMargin));
        widget.SetProperty("height", std::round(cell.y - 2 * kMargin));
        ++count;
        return widget;
    }

    /// Every sprite of a folder whose name starts with `start` and ends with `end`.
    void AddSprites(const std::string& folder, std::string_view start = "", const std::string& end = "") {
        for (const std::string& file : Resources::List("sprites/" + folder)) {
            if (!file.starts_with(start) || !file.ends_with(end + ".svg")) continue;
            // Sprites are named by folder and file without the extension, so the text from the
            // last dot on is cut off.
            Add<Image>("Picture").SetSprite(folder + "/" + file.substr(0, file.rfind('.')));
        }
    }

    // TakeSeason hangs its clips on this directly, past the grid and its count.
    GameObject& root = Prefab::Named("Backdrop").Instantiate(nullptr);

private:
    int columns;
    Vector2 cell;
    int count = 0;
};

// Indexes count from 0 and team ids from 1, so index 0 is the team with id 1.
const Team& TeamAt(int index) {
    return Game::Current().teams->FindById(index + 1);
}

void TakePeople(Gallery& gallery) {
    {
        ContactSheet sheet(10, 6);
        for (int i = 0; i < 2 * kTeamCount; ++i) {
            // Two portraits a team fill the 60 cells: i = 7 is seat 1 of the team at index 3.
            sheet.Add<PortraitHolder>("PortraitHolder").SetPerson(TeamAt(i / 2).GetSeatedDriver(i % 2));
        }
        gallery.Take("Drivers");
    }
    ContactSheet sheet(8, 5);
    // One person stands in for every portrait of the hair sheet; only the portrait and the gender
    // handed to Build differ.
    const Person& model = *Game::PlayerTeam().GetStaff(0);
    const auto addEvery = [&](PortraitPart part, Gender gender) {
        for (int option = 0; option < Portrait::GetOptionCount(part, gender); ++option) {
            // Skin tones repeat after six options. Hair colours go in steps of five around twelve,
            // 0, 5, 10, 3, 8, 1 and so on, which reaches all twelve before one repeats and keeps
            // neighbours apart.
            Portrait portrait{.skinTone = option % 6, .hairStyle = 2, .hairColour = option * 5 % 12};
            // Every fourth portrait also wears an accessory: option 3 gets number 1, option 7
            // number 2, option 11 number 3.
            if (option % 4 == 3) portrait.SetPart(1 + option / 4, PortraitPart::Accessory, gender);
            // Set last, so that a hair style under test replaces the style 2 that the portrait
            // starts with.
            portrait.SetPart(option, part, gender);
            sheet.Add<PortraitHolder>("PortraitHolder").Build(model, portrait, gender, model.GetAge());
        }
    };
    // The three calls share one sheet, and each goes on in the cell after the last.
    addEvery(PortraitPart::HairStyle, Gender::Male);
    addEvery(PortraitPart::HairStyle, Gender::Female);
    addEvery(PortraitPart::FacialHair, Gender::Male);
    gallery.Take("Hair");
}

void TakeTeams(Gallery& gallery) {
    {
        ContactSheet sheet(4, 8);
        for (int i = 0; i < kTeamCount; ++i) sheet.Add<TintedTextureImage>("TintedTextureImage").SetTeam(TeamAt(i));
        gallery.Take("Cars");
    }
    ContactSheet sheet(12, 6);
    for (int i = 0; i < kTeamCount; ++i) sheet.Add<TeamLogo>("TeamLogo").SetTeam(&TeamAt(i));
    // Each design borrows the colours of the team at its own index, so there must be a team for
    // every design.
    for (int design = 0; design < TeamLogoVariant::kDesignCount; ++design) {
        auto& badge = sheet.Add<TeamLogoVariant>("TeamLogoVariant");
        badge.SetDesign(design);
        badge.Setup("Halcyon Racing", "HAL", TeamLogoMode::TeamColours, &TeamAt(design).colours);
    }
    sheet.AddSprites("Logos", "Team", "Emblem");
    gallery.Take("Badges");
}

void TakeSprites(Gallery& gallery) {
    {
        ContactSheet sheet(8, 8);
        for (const SponsorDefinition& sponsor : SponsorTable::GetRows()) {
            sheet.Add<Image>("Picture").SetSprite(fmt::format("Logos/Sponsor{}", sponsor.id));
        }
        gallery.Take("Sponsors");
    }
    ContactSheet sheet(15, 8);
    for (const char* folder : {"Pictures", "Symbols", "Icons"}) sheet.AddSprites(folder);
    for (const char* start : {"Author", "Championship"}) sheet.AddSprites("Logos", start);
    sheet.Add<Image>("Picture").SetSprite("AppIcon");
    gallery.Take("Icons");
}

void TakeSeason(Gallery& gallery) {
    const Championship& championship = Game::PlayerChampionship();
    {
        ContactSheet sheet(3, 1);
        sheet.Add<ChampionshipBadge>("ChampionshipBadge").Setup(&championship);
        sheet.Add<PortraitHolder>("PortraitHolder").SetPerson(Game::PlayerTeam().GetSeatedDriver(0));
        sheet.Add<ChampionshipInfoPanel>("ChampionshipInfoPanel").Show(championship);
        gallery.Take("Widgets");
    }
    // Each clip gets a sheet of its own, which is gone before the next one opens. Setting the time
    // picks the moment that the picture shows.
    for (const char* name : {"VenueClip", "Tier0Clip"}) {
        constexpr float kSeconds = 2.4f;
        ContactSheet sheet(1, 1);
        Prefab::Named(name).Instantiate(&sheet.root).SetProperty("time", kSeconds);
        gallery.Take(name);
    }
}

}  // namespace

GALLERY_AREA(art) {
    // Taken before the career starts, while the later sheets need one.
    gallery.Take("MenuClip");
    game.StartCareer();
    TakePeople(gallery);
    TakeTeams(gallery);
    TakeSprites(gallery);
    TakeSeason(gallery);
}

}  // namespace undercut
