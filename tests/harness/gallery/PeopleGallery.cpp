#include "client/ui/navigation/ScreenNames.h"
#include "harness/gallery/Gallery.h"

namespace undercut {

GALLERY_AREA(drivers) {
    game.StartCareer();
    game.Open(Screens::kDriverCards);
    gallery.Take("Cards");
}

}  // namespace undercut
