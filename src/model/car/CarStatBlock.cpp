/*
 * Does arithmetic on six floats, one for each performance kind. Add, Subtract and Multiply go
 * through GetStat and Set, whose range check makes an unknown kind read as 0 and drops the write;
 * the block methods work on the array directly. Nothing limits the results, so values may turn
 * negative.
 */
#include "model/car/CarStatBlock.h"

#include <numeric>

#include "base/Archive.h"
#include "base/Math.h"

namespace undercut {

namespace {

constexpr bool IsPerformanceKind(int kind) {
    return kind >= 0 && kind < kPerformanceKindCount;
}

}  // namespace

float CarStatBlock::GetStat(int kind) const {
    return IsPerformanceKind(kind) ? values[static_cast<std::size_t>(kind)] : 0.0f;
}

void CarStatBlock::Set(int kind, float x) {
    if (IsPerformanceKind(kind)) values[static_cast<std::size_t>(kind)] = x;
}

void CarStatBlock::Add(int kind, float x) {
    Set(kind, GetStat(kind) + x);
}

void CarStatBlock::Subtract(int kind, float x) {
    Set(kind, GetStat(kind) - x);
}

void CarStatBlock::Multiply(int kind, float x) {
    Set(kind, GetStat(kind) * x);
}

void CarStatBlock::Clear() {
    values.fill(0.0f);
}

void CarStatBlock::SetAllOne() {
    values.fill(1.0f);
}

void CarStatBlock::AddBlock(const CarStatBlock& other) {
    for (std::size_t kind = 0; kind < values.size(); ++kind) values[kind] += other.values[kind];
}

void CarStatBlock::SubtractBlock(const CarStatBlock& other) {
    for (std::size_t kind = 0; kind < values.size(); ++kind) values[kind] -= other.values[kind];
}

void CarStatBlock::Scale(float x) {
    for (float& value : values) value *= x;
}

float CarStatBlock::GetSum() const {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

int CarStatBlock::GetRoundedSum() const {
    return Math::RoundToInt(GetSum());
}

// Six values of 50 sum to 300 and give 5 stars, and a sum of 150 gives 2.5. A sum above 300 gives
// more than 5.
float CarStatBlock::GetRating() const {
    constexpr float kFiveStarSum = 300.0f;
    return GetSum() / kFiveStarSum * 5.0f;
}

// Level 2 becomes 0, while 3 stays 3.
int CarStatBlock::ClampLevel(int level) {
    constexpr int kCriticalLevel = 3;
    return level < kCriticalLevel ? 0 : level;
}

void CarStatBlock::Serialise(Archive& archive) {
    archive.EachInRange("values", values, -Math::MaxFloat, Math::MaxFloat);  // Finite.
}

}  // namespace undercut
