/*
 * Visits each area of the gallery, or only the one given by `--only`, and prints a JSON report of
 * the pictures and of the texts that came out badly. Missing texts arrive through a signal while
 * the areas are visited; the other findings gather in the Gallery.
 */
#include <nlohmann/json.hpp>

#include "harness/Commands.h"
#include "harness/gallery/Gallery.h"

namespace undercut {

void RunGalleryCommand(const HarnessOptions& options) {
    std::set<std::string> missingTexts;
    // Stays in scope through all the visits. The set it fills is declared before it and so
    // outlives it.
    const Connection listener =
        Localisation::textMissing.Connect([&](std::string_view key) { missingTexts.emplace(key); });
    const std::string only = options.GetText("--only");
    // Without this test a mistyped area would match nothing and give an empty report that looks
    // like a success.
    if (!only.empty() && !Gallery::GetAreas().contains(only)) throw std::invalid_argument("There is no area " + only);

    Gallery gallery(options.GetText("--out", "gallery"));
    for (const auto& [area, visit] : Gallery::GetAreas()) {
        if (!only.empty() && area != only) continue;
        fmt::print(stderr, "{}\n", area);
        gallery.Visit(area, options.GetDriverOptions());
    }
    const nlohmann::ordered_json report{{"pictures", gallery.pictures},
                                        {"missingTexts", missingTexts},
                                        {"clippedTexts", gallery.clippedTexts},
                                        {"smallTexts", gallery.smallTexts},
                                        {"brokenWords", gallery.brokenWords}};
    fmt::print("{}\n", report.dump(1));
    // A text that a player cannot read fails the run, as a missing one does.
    if (!gallery.clippedTexts.empty() || !gallery.smallTexts.empty()) {
        // Broken words are only reported; they log no error here.
        Log::Error(gallery.clippedTexts.size(), " texts are cut off and ", gallery.smallTexts.size(), " are too small");
    }
}

}  // namespace undercut
