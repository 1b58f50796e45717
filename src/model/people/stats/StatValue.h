#pragma once

namespace undercut {

class Archive;

/// What a stat measures, which fixes its range.
enum class StatKind {
    Modifier = 0,       // -5..5
    FourStep = 1,       // 0..3
    Attribute = 2,      // 1..20
    Percentage = 3,     // 0..100
    Marketability = 4,  // 0..3
    None = 5,           // 0..0
};

/// A whole-numbered rated quality of a person, with a bonus that traits, upgrades and age put on top. Copy it to clone
/// it.
class StatValue {
public:
    explicit StatValue(StatKind kind = StatKind::None) : kind(kind) {}
    StatValue(const StatValue&) = default;
    StatValue& operator=(const StatValue&) = default;
    virtual ~StatValue() = default;

    // The range
    static int GetMinForKind(StatKind kind);
    static int GetMaxForKind(StatKind kind);
    /// The number of steps, counting both ends.
    static int GetRangeForKind(StatKind kind);
    StatKind GetKind() const { return kind; }
    int GetMin() const { return GetMinForKind(kind); }
    int GetMax() const { return GetMaxForKind(kind); }
    int GetRange() const { return GetRangeForKind(kind); }

    // The stored value
    void SetValue(float newValue);
    float GetValue() const { return value; }
    int GetRoundedValue() const;

    // With the bonus
    float GetEffectiveValue() const;
    /// The effective value's share of the steps, so the maximum gives a little less than 1.
    float GetNormalised() const;
    float GetBonus() const { return bonus; }
    float AddBonus(float amount);
    void ClearBonus();

    // Random draws
    virtual void RandomiseGaussian(float mean, float deviation);
    /// Never draws the maximum.
    virtual void RandomiseUniform();

    virtual void Serialise(Archive& archive);

protected:
    /// Not yet rounded or clamped.
    float DrawGaussian(float mean, float deviation, int lowest) const;

private:
    int RoundToRange(float number) const;

    StatKind kind;
    float value = 0;
    float bonus = 0;
};

/// A modifier from -5 to 5, such as the effect of a staff member's leadership.
class StatValueKind0 : public StatValue {
public:
    StatValueKind0() : StatValue(StatKind::Modifier) {}
};

/// A value of four steps.
class StatValueKind1 : public StatValue {
public:
    StatValueKind1() : StatValue(StatKind::FourStep) {}
};

/// A percentage whose random draws gather in the middle, such as a driver's speed of growth.
class StatValueKind3 : public StatValue {
public:
    StatValueKind3() : StatValue(StatKind::Percentage) {}
    void RandomiseUniform() override;
};

/// A driver's marketability, whose top step is rare.
class StatValueKind4 : public StatValue {
public:
    StatValueKind4() : StatValue(StatKind::Marketability) {}
    void RandomiseUniform() override;
};

}  // namespace undercut
