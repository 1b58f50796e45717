/*
 * Small picture widgets that turn a model value into a sprite name, look it up and put it on one
 * wired image. The setters keep no link to the model, so a caller must set the widget again when
 * the value changes. The level icon funnels fractions and ratings through one setter, which also
 * remembers the step shown.
 */
#include "client/widgets/art/SmallImages.h"

#include <array>
#include <string>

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
REGISTER_BEHAVIOUR(LevelIcon);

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
    // The id is part of the sprite name, so source 7 shows "Media7".
    if (source) image->SetSprite(SpriteLibrary::Get(SpriteCategory::Icons, "Media" + std::to_string(source->id)));
}

void MediaSourceIcon::SetAuthor(const FeedAuthor& author) {
    image->SetSprite(SpriteLibrary::Get(SpriteCategory::Logos, "Author" + std::to_string(author.id)));
}

void LevelIcon::Wire(Fields& fields) {
    WIRE(fields, image);
}

void LevelIcon::SetLevel(Step newStep) {
    step = newStep;
    // The name takes the step's id, not its height: High shows "Level0" and Lowest "Level1".
    image->SetSprite(SpriteLibrary::Get(SpriteCategory::Icons, "Level" + std::to_string(static_cast<int>(step))));
}

void LevelIcon::SetFromFraction(float fraction) {
    using enum Step;
    // A bound belongs to the quarter above it: 0.5 gives High and 0.75 Highest. Shares below 0
    // give Lowest.
    SetLevel(fraction < 0.25f ? Lowest : fraction < 0.5f ? Low : fraction < 0.75f ? High : Highest);
}

void LevelIcon::SetFromRating(int rating) {
    using enum Step;
    // Indexed by rating, so 2 gives High, while 3 and 4 both give Highest.
    static constexpr std::array kStepByRating{Lowest, Low, High, Highest, Highest};
    if (rating >= 0 && rating < static_cast<int>(kStepByRating.size())) SetLevel(kStepByRating[rating]);
}

}  // namespace undercut
