/*
 * Plays a registered area in a game of its own and saves the pictures it asks for. Areas enter one
 * shared map during static initialisation; Visit looks one up and lends its game to Take, which
 * adds what it finds to sets that keep growing from visit to visit.
 */
#include "harness/gallery/Gallery.h"

namespace undercut {

// The map is a local static, built on the first call, so areas in other source files can register
// in whatever order static initialisation runs.
std::map<std::string, Gallery::Area>& Gallery::GetAreas() {
    static std::map<std::string, Area> areas;
    return areas;
}

void Gallery::Visit(const std::string& area, const GameDriverOptions& options) {
    std::filesystem::create_directories(folder);
    GameDriver game(options);
    currentArea = area;
    currentGame = &game;
    try {
        // at() throws for an unknown name, which is logged just like a failure inside the area;
        // pictures taken before a failure still count.
        GetAreas().at(area)(*this, game);
    } catch (const std::exception& exception) {
        Log::Error("In the gallery of ", area, ": ", exception.what());
    }
    currentGame = nullptr;
}

void Gallery::Take(std::string_view name, float waitSeconds) {
    GameDriver& game = Required(currentGame);
    game.StepSeconds(waitSeconds);
    game.SavePicture(folder / fmt::format("{}-{}.png", currentArea, name));
    for (std::string& clipped : game.ClippedTexts()) clippedTexts.insert(std::move(clipped));
    for (std::string& small : game.SmallTexts()) smallTexts.insert(std::move(small));
    for (std::string& word : game.BrokenWords()) brokenWords.insert(std::move(word));
    ++pictures;
}

}  // namespace undercut
