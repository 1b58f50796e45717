import QtQuick

// The parts of a face that can be edited (Portrait.h).
QtObject {
    enum Value {
        SkinTone, FacialHair, HairStyle, HairColour, Variant, Accessory
    }
}
