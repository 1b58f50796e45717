#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class RaceCar;
enum class CarPartType;
enum class DrivingStyle;
enum class FuelMode;

/// The base of the behaviours that choose the sprite of the image on their object.
class SpriteChooser : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    Ref<Image> image;
};

/// The small sign of a part type; hidden for none.
class StaticIconImage : public SpriteChooser {
public:
    void SetIconIndex(CarPartType type);
};

/// The picture of a part type; hidden for none.
class SpriteKeyImage : public SpriteChooser {
public:
    void SetIconIndex(CarPartType type);
};

/// The icon of a driving style.
class SpriteLibraryImage : public SpriteChooser {
public:
    static const char* GetSprite(DrivingStyle style);
    void SetDrivingStyle(DrivingStyle style);
    void SetFromCar(const RaceCar& car);
};

/// The icon of an engine mode.
class SpriteByKeyImage : public SpriteChooser {
public:
    static const char* GetSprite(FuelMode mode);
    void SetFuelMode(FuelMode mode);
    void SetFromCarFuelMode(const RaceCar& car);
};

}  // namespace undercut
