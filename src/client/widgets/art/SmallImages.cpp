#include "client/widgets/art/SmallImages.h"

#include "client/ui/SpriteLibrary.h"
#include "client/widgets/art/Sprites.h"
#include "engine/Ui.h"
#include "model/database/FeedAuthorTable.h"
#include "model/database/MediaSourceTable.h"
#include "model/people/sponsors/Sponsor.h"

namespace undercut {

REGISTER_BEHAVIOUR(CountryFlagImage);
REGISTER_BEHAVIOUR(SponsorLogo);
REGISTER_BEHAVIOUR(MediaSourceIcon);

void CountryFlagImage::Wire(Fields& fields) {
    WIRE(fields, image);
}

void CountryFlagImage::SetCountry(CountryCode country) {
    image->SetSprite(Sprites::Flag(country));
}

void SponsorLogo::Wire(Fields& fields) {
    WIRE(fields, image, markOnly);
}

void SponsorLogo::SetSponsor(const Sponsor& sponsor) {
    image->SetSprite(SpriteLibrary::Get(SpriteCategory::Logos, sponsor.GetLogoA() + (markOnly ? "Mark" : "")));
}

void MediaSourceIcon::Wire(Fields& fields) {
    WIRE(fields, image);
}

void MediaSourceIcon::SetSource(const MediaSource* source) {
    if (source) image->SetSprite(SpriteLibrary::Get(SpriteCategory::Icons, "Media" + std::to_string(source->id)));
}

void MediaSourceIcon::SetAuthor(const FeedAuthor& author) {
    image->SetSprite(SpriteLibrary::Get(SpriteCategory::Logos, "Author" + std::to_string(author.id)));
}

}  // namespace undercut
