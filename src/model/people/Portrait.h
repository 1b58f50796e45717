#pragma once

#include "base/Color.h"
#include "text/Gender.h"

#include <string>

namespace undercut {

class Archive;
class Person;

enum class PortraitPart {
    SkinTone = 0,
    FacialHair = 1,
    HairStyle = 2,
    HairColour = 3,
    Variant = 4,
    Accessory = 5,
    ExtraColour = 6,
};

/// The seven indices that pick the parts of a drawn face.
class Portrait {
public:
    enum class AgeBand { Young = 0, Adult = 1, Senior = 2 };

    // The options
    static int GetOptionCount(PortraitPart part, Gender gender);
    /// Drivers have a shorter list of hair styles than everyone else.
    static int GetDriverHairStyleCount(Gender gender);
    /// The text key of the editor's label for a hair style, facial hair, variant or accessory.
    static std::string GetOptionKey(PortraitPart part, int option);
    static Color GetSkinTone(int index);
    static Color GetHairColour(int index);
    static AgeBand GetAgeBand(int age);

    // Editing
    int GetPart(PortraitPart part) const;
    /// Stores the value clamped to the part's options.
    void SetPart(int value, PortraitPart part, Gender gender);
    /// Stores the value as it stands: a fixed record may hold a driver's fifth accessory, which the editor's
    /// options stop short of.
    void StorePart(int value, PortraitPart part);

    // Generating
    /// Draws a face for a random part of the world and a random age.
    void GenerateRandom(Gender gender, bool isDriver, bool isYoungDriver);
    void GenerateForPerson(const Person& person);
    void GenerateForPersonWithTone(const Person& person, int tone);
    void GenerateWithTone(int tone, int age, Gender gender, bool isDriver, bool isYoungDriver);

    bool operator==(const Portrait&) const = default;
    void Serialise(Archive& archive);

    int skinTone = 0;
    int facialHair = 0;  // 0 is none. Drawn for men only.
    int hairStyle = 0;
    int hairColour = 0;
    int variant = 0;
    int accessory = 0;  // 0 is none.
    int extraColour = 0;
};

}  // namespace undercut
