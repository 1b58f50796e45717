/*
 * Draws, edits and saves the part indices of a face. One table ties each PortraitPart to its
 * field, its name and its option counts, and the editing methods and Serialise work through it.
 * The generating methods all end in GenerateWithTone, which needs the tone, age, gender and role
 * settled and picks the other parts from them. The pickers rely on the order of the colour tables,
 * so moving a colour changes who gets it.
 */
#include "model/people/Portrait.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "model/people/drivers/Driver.h"
#include "model/people/prospects/YoungDriver.h"

#include <fmt/format.h>

namespace undercut {
namespace {

// Runs from light to dark. Faces store an index into it, so a reordering would recolour existing
// ones.
constexpr std::array kSkinTones = {
    Color::FromBytes(242, 202, 159), Color::FromBytes(249, 184, 124), Color::FromBytes(231, 155, 98),
    Color::FromBytes(197, 127, 94),  Color::FromBytes(158, 92, 64),   Color::FromBytes(106, 67, 50),
};

constexpr std::array kHairColours = {
    Color::FromBytes(239, 221, 177), Color::FromBytes(235, 212, 158), Color::FromBytes(239, 206, 127),  // Blond.
    Color::FromBytes(208, 109, 69),  Color::FromBytes(130, 56, 43),   Color::FromBytes(168, 77, 41),    // Red.
    Color::FromBytes(120, 92, 76),   Color::FromBytes(99, 68, 50),    Color::FromBytes(75, 46, 28),     // Brown.
    Color::FromBytes(65, 65, 65),                                                                       // Black.
    Color::FromBytes(208, 208, 208), Color::FromBytes(116, 116, 116),                                   // Grey.
};
// These starts must move with the tables above: brown hair begins at index 6, grey at 10, and the
// darker skin tones at 3.
constexpr int kFirstBrownHair = 6;
constexpr int kFirstGreyHair = 10;
constexpr int kFirstDarkTone = 3;
// Wider than the table's accessory counts, which are 4 for men and 3 for women.
constexpr int kDriverAccessoryCount = 5;

/// Where a part is stored, and how many options it has for each gender.
struct PortraitPartInfo {
    // Used both as the key in the archive and inside the text key of GetOptionKey, so renaming a
    // part affects both.
    const char* name;
    int Portrait::*field;
    int maleCount;
    int femaleCount;
};

// Looked up by the value of PortraitPart, so the rows must keep the enum's order.
constexpr PortraitPartInfo kPortraitParts[] = {
    {"SkinTone", &Portrait::skinTone, Count(kSkinTones), Count(kSkinTones)},
    {"FacialHair", &Portrait::facialHair, 12, 12},
    {"HairStyle", &Portrait::hairStyle, 14, 13},
    {"HairColour", &Portrait::hairColour, Count(kHairColours), Count(kHairColours)},
    {"Variant", &Portrait::variant, 2, 2},
    {"Accessory", &Portrait::accessory, 4, 3},
    {"ExtraColour", &Portrait::extraColour, Count(kHairColours), Count(kHairColours)},
};

int PickSkinTone(Region region) {
    // The upper bound is exclusive: light gives 0 to 2, medium 2 to 4 and dark 3 to 5.
    const auto light = [] { return Random::Range(0, kFirstDarkTone); };
    const auto medium = [] { return Random::Range(kFirstDarkTone - 1, Count(kSkinTones) - 1); };
    const auto dark = [] { return Random::Range(kFirstDarkTone, Count(kSkinTones)); };

    const float draw = Random::Value();
    switch (region) {
        case Region::Africa: return draw <= 0.9f ? dark() : light();
        case Region::Asia: return draw <= 0.1f ? dark() : light();
        case Region::Europe: return draw <= 0.25f ? dark() : light();
        case Region::NorthAmerica: return Random::Range(0, Count(kSkinTones));
        case Region::Oceania: return draw <= 0.2f ? dark() : light();
        // Both tests use the same draw: up to 0.2 is dark, above that up to 0.8 is medium, and the
        // rest is light.
        case Region::SouthAmerica: return draw <= 0.2f ? dark() : draw <= 0.8f ? medium() : light();
    }
    // Reached when the region matches no case.
    return light();
}

int PickHairColour(int age, int tone) {
    const float draw = Random::Value();
    // Grey is certain from 60, depends on the draw from 40 to 59, and never comes up below 40.
    if (age >= 60 || (age >= 40 && draw <= 0.5f)) return Random::Range(kFirstGreyHair, Count(kHairColours));
    // Darker tones draw from 6 to 9, brown or black; the others from 0 to 9.
    return Random::Range(tone >= kFirstDarkTone ? kFirstBrownHair : 0, kFirstGreyHair);
}

int PickHairStyle(int age, Gender gender, bool isDriver, bool isYoungDriver) {
    const bool male = gender == Gender::Male;
    if (male && isYoungDriver && !isDriver) {
        // The styles without a bald patch or a receding hairline.
        constexpr std::array kTeenageStyles = {2, 4, 6, 7, 8, 9, 10, 11, 12, 13};
        return At(kTeenageStyles, Random::Range(0, Count(kTeenageStyles)));
    }
    const int count = isDriver ? Portrait::GetDriverHairStyleCount(gender)
                               : Portrait::GetOptionCount(PortraitPart::HairStyle, gender);
    const bool tooYoungToBeBald = male && age <= 35;
    // Men up to 35 are not given style 0: a male driver of 30 draws from 1 to 7, one of 40 from 0
    // to 7.
    return Random::Range(tooYoungToBeBald ? 1 : 0, count);
}

/// Mostly option 0, which is the plain one.
int PickRareOption(float chance, int first, int count) {
    return Random::Value() <= chance ? Random::Range(first, count) : 0;
}

}  // namespace

int Portrait::GetOptionCount(PortraitPart part, Gender gender) {
    const PortraitPartInfo& info = At(kPortraitParts, part);
    return gender == Gender::Male ? info.maleCount : info.femaleCount;
}

int Portrait::GetDriverHairStyleCount(Gender gender) {
    return gender == Gender::Male ? 8 : 7;
}

std::string Portrait::GetOptionKey(PortraitPart part, int option) {
    return fmt::format("Portrait.{}.{}", At(kPortraitParts, part).name, option);
}

Color Portrait::GetSkinTone(int index) {
    return At(kSkinTones, index);
}

Color Portrait::GetHairColour(int index) {
    return At(kHairColours, index);
}

// 25 is still Young, 26 to 50 is Adult, and 51 is Senior.
Portrait::AgeBand Portrait::GetAgeBand(int age) {
    return age > 50 ? AgeBand::Senior : age > 25 ? AgeBand::Adult : AgeBand::Young;
}

int Portrait::GetPart(PortraitPart part) const {
    return this->*At(kPortraitParts, part).field;
}

// For a man's hair style, with 14 options, 20 is stored as 13 and -1 as 0.
void Portrait::SetPart(int value, PortraitPart part, Gender gender) {
    this->*At(kPortraitParts, part).field = std::clamp(value, 0, GetOptionCount(part, gender) - 1);
}

void Portrait::StorePart(int value, PortraitPart part) {
    this->*At(kPortraitParts, part).field = value;
}

void Portrait::GenerateRandom(Gender gender, bool isDriver, bool isYoungDriver) {
    const auto region = static_cast<Region>(RandomUtil::Range(0, kRegionCount));
    // The upper bound is exclusive, so the age is 16 to 49.
    const int age = RandomUtil::Range(16, 50);
    GenerateWithTone(PickSkinTone(region), age, gender, isDriver, isYoungDriver);
}

void Portrait::GenerateForPerson(const Person& person) {
    GenerateForPersonWithTone(person, PickSkinTone(person.nationality.GetRegion()));
}

void Portrait::GenerateForPersonWithTone(const Person& person, int tone) {
    // The role comes from the object's runtime type, so a PlaceholderPerson counts as neither kind
    // of driver.
    GenerateWithTone(tone, person.GetAge(), person.gender, dynamic_cast<const Driver*>(&person) != nullptr,
                     dynamic_cast<const YoungDriver*>(&person) != nullptr);
}

void Portrait::GenerateWithTone(int tone, int age, Gender gender, bool isDriver, bool isYoungDriver) {
    const auto count = [gender](PortraitPart part) { return GetOptionCount(part, gender); };
    SetPart(tone, PortraitPart::SkinTone, gender);
    hairColour = PickHairColour(age, tone);
    hairStyle = PickHairStyle(age, gender, isDriver, isYoungDriver);
    // Nobody under 23 gets any. From 23 on, about a quarter get an index from 1 to 11, whatever
    // the gender.
    facialHair = age >= 23 ? PickRareOption(0.25f, 1, count(PortraitPart::FacialHair)) : 0;
    // Starting at 0 lets the rare draw land on the plain variant too, so variant 1 turns up in
    // about 5 % of faces, not 10 %.
    variant = PickRareOption(0.1f, 0, count(PortraitPart::Variant));
    const int accessories = isDriver ? kDriverAccessoryCount : count(PortraitPart::Accessory);
    SetPart(PickRareOption(0.17f, 1, accessories), PortraitPart::Accessory, gender);
    // Clears what an earlier face may have left, as no extra colour is drawn.
    extraColour = 0;
}

void Portrait::Serialise(Archive& archive) {
    for (const PortraitPartInfo& part : kPortraitParts) {
        // The gender is not known here, so the male count, which is never the smaller one, sets
        // the limit.
        const int count = part.field == &Portrait::accessory ? kDriverAccessoryCount : part.maleCount;
        archive.InRange(part.name, this->*part.field, 0, count - 1);
    }
}

}  // namespace undercut
