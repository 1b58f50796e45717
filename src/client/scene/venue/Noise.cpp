/*
 * Blends hashed values at the corners of a turned grid into smooth noise, worked out afresh from
 * the seed with nothing stored.
 */
#include "client/scene/venue/Noise.h"

#include <cstdint>

namespace undercut {

float Noise::OfCell(int column, int row) const {
    // Unsigned arithmetic wraps round, so negative cells and overflowing products are well
    // defined.
    std::uint32_t hash = static_cast<std::uint32_t>(column) * 0x9e3779b1u +
                         static_cast<std::uint32_t>(row) * 0x85ebca77u + static_cast<std::uint32_t>(seed) * 0xc2b2ae3du;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    return static_cast<float>((hash ^ hash >> 15) & 0xffff) / 0xffff;
}

float Noise::At(Vector2 point, float scale) const {
    // Turned, so that features do not line up with the main straight.
    const Vector2 cell = Vector2(0.8f * point.x + 0.6f * point.y, 0.8f * point.y - 0.6f * point.x) / scale;
    // Floor rather than truncation keeps the fractions from 0 to 1 below zero too: -0.25 gives
    // column -1 and u = 0.75.
    const int column = Math::FloorToInt(cell.x), row = Math::FloorToInt(cell.y);
    const float u = cell.x - static_cast<float>(column), v = cell.y - static_cast<float>(row);
    return Math::SmoothStep(Math::SmoothStep(OfCell(column, row), OfCell(column + 1, row), u),
                            Math::SmoothStep(OfCell(column, row + 1), OfCell(column + 1, row + 1), u), v);
}

float Noise::Rough(Vector2 point, float scale) const {
    // The weights add up to 1, which keeps the result from 0 to 1.
    return 0.7f * At(point, scale) + 0.3f * At(-point, scale * 0.37f);
}

}  // namespace undercut
