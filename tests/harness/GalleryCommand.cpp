#include <nlohmann/json.hpp>

#include "harness/Commands.h"
#include "harness/gallery/Gallery.h"

namespace undercut {

void RunGalleryCommand(const HarnessOptions& options) {
    std::set<std::string> missingTexts;
    const Connection listener =
        Localisation::textMissing.Connect([&](std::string_view key) { missingTexts.emplace(key); });
    const std::string only = options.GetText("--only");
    if (!only.empty() && !Gallery::GetAreas().contains(only)) throw std::invalid_argument("There is no area " + only);

    Gallery gallery(options.GetText("--out", "gallery"));
    for (const auto& [area, visit] : Gallery::GetAreas()) {
        if (!only.empty() && area != only) continue;
        fmt::print(stderr, "{}\n", area);
        gallery.Visit(area, options.GetDriverOptions());
    }
    const nlohmann::ordered_json report{
        {"pictures", gallery.pictures}, {"missingTexts", missingTexts}, {"clippedTexts", gallery.clippedTexts}};
    fmt::print("{}\n", report.dump(1));
}

}  // namespace undercut
