#pragma once

#include <array>

#include "model/car/CarPartType.h"

namespace undercut {

class Archive;

/// One value for each `PerformanceKind`. Operations that take a kind by number ignore one out of range.
class CarStatBlock {
public:
    float& operator[](PerformanceKind kind) { return values.at(static_cast<std::size_t>(kind)); }
    float operator[](PerformanceKind kind) const { return values.at(static_cast<std::size_t>(kind)); }
    float GetStat(int kind) const;

    void Set(int kind, float x);
    void Add(int kind, float x);
    void Subtract(int kind, float x);
    void Multiply(int kind, float x);

    void Clear();
    void SetAllOne();
    void AddBlock(const CarStatBlock& other);
    void SubtractBlock(const CarStatBlock& other);
    void Scale(float x);

    float GetSum() const;
    int GetRoundedSum() const;
    /// Stars: five for an average of 50.
    float GetRating() const;
    /// A circuit's demand counts only from level 3; anything lower gives 0.
    static int ClampLevel(int level);

    bool operator==(const CarStatBlock&) const = default;
    void Serialise(Archive& archive);

    std::array<float, kPerformanceKindCount> values{};
};

}  // namespace undercut
