#pragma once

#include <map>
#include <set>

#include "support/game/GameDriver.h"

namespace undercut {

/// Takes pictures of the game. Each area of the game has a file here that plays its way to its screens:
///
///     GALLERY_AREA(garage) {
///         game.StartCareer();
///         game.Open(Screens::kPartOffers);
///         gallery.Take("PartOffers");
///     }
class Gallery {
public:
    using Area = void (*)(Gallery& gallery, GameDriver& game);

    static std::map<std::string, Area>& GetAreas();
    explicit Gallery(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Plays one area from the main menu of a game of its own.
    void Visit(const std::string& area, const GameDriverOptions& options);
    /// Lets the animations end, and writes "<area>-<name>.png".
    void Take(std::string_view name, float waitSeconds = 1);

    int pictures = 0;
    std::set<std::string> clippedTexts;
    std::set<std::string> smallTexts;   // Drawn under the size of a caption.
    std::set<std::string> brokenWords;  // Split inside a word for want of room.

private:
    std::filesystem::path folder;
    std::string currentArea;
    GameDriver* currentGame = nullptr;  // During a visit.
};

#define GALLERY_AREA(name)                                            \
    static void VisitArea_##name(Gallery& gallery, GameDriver& game); \
    [[maybe_unused]] static const bool kAreaIsListed_##name =         \
        Gallery::GetAreas().emplace(#name, VisitArea_##name).second;  \
    static void VisitArea_##name(Gallery& gallery, GameDriver& game)

}  // namespace undercut
