#include "harness/gallery/Gallery.h"

namespace undercut {

GALLERY_AREA(hub) {
    game.StartCareer();
    gallery.Take("TeamOverview");
}

}  // namespace undercut
