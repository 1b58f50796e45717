#include "client/ui/navigation/ScreenNames.h"
#include "harness/gallery/Gallery.h"
namespace undercut {
GALLERY_AREA(garage) {
    game.StartCareer();
    game.Open(Screens::kSponsors);
    gallery.Take("Sponsors");
    game.Open(Screens::kUpgradeDetail);
    gallery.Take("Upgrades");
}
}  // namespace undercut
