#pragma once

namespace undercut {

class Person;

/// One consequence of an answer to a random event. Changes to the car apply to both of the player's cars.
struct RandomEventEffect {
    enum class Type {
        Money = 1,       // Millions.
        FuelRating = 2,  // Percent of the series' scale.
        TyreRating = 3,  // Percent of the series' scale.
        EngineCondition = 4,
        GainTrait = 5,  // The amount is the trait's id.
        LoseTrait = 6,
        LeaveTeam = 7,
        StaffLeadership = 8,
        Marketability = 9,
        DevelopmentPoints = 10,
        StaffEngineering = 11,
        CarCondition = 12,
        PotentialPoints = 13,
        AllAttributes = 14,
        OfferPart = 15,
        DesignPoint = 16,  // The amount is the chassis stat.
        Growth = 17,
        BrakesLevel = 18,  // These six are in the order of the part types.
        EngineLevel = 19,
        SuspensionLevel = 20,
        GearboxLevel = 21,
        RearWingLevel = 22,
        FrontWingLevel = 23,
        AllPartLevels = 24,
    };

    /// Changes the cars or the subject. Money and offered parts need the player, so the event sees to those.
    void Apply(Person* subject) const;

    Type type;
    float amount;
};

const char* TextKeyOf(RandomEventEffect::Type type);

}  // namespace undercut
