/*
 * Builds the trophies from turned profiles, given as pairs of radius and height, and handles made
 * of short bars. Metal and plinth go into separate meshes, so the caller can give them different
 * surfaces. The cups are modelled from height 0 and lifted onto the plinth by an offset builder.
 */
#include "client/scene/trophy/TrophyModels.h"

#include "engine/render/MeshBuilder.h"

namespace undercut {
namespace {

constexpr int kTurnedSides = 20;

/// A pair of handles, each a chain of bars through `points` (x outwards, y up).
void BuildHandles(const MeshBuilder& builder, std::initializer_list<Vector2> points, Color colour) {
    for (const float yaw : {0.0f, 180.0f}) {
        for (const Vector2* point = points.begin(); point + 1 < points.end(); ++point) {
            // Lengthens a bar a little at both ends, so that no gap opens where two meet at an
            // angle.
            const Vector2 overlap = (point[1] - point[0]).Normalized() * 0.012f;
            builder.At({}, yaw).Beam(Vector3(point[0] - overlap), Vector3(point[1] + overlap), 0.055f, colour);
        }
    }
}

// clang-format off
void BuildGoldCup(const MeshBuilder& builder, Color gold) {
    // Runs from the foot up to the lid's tip, where radius 0 closes the shape. Its 1.7 m and the
    // plinth's 0.3 m make up the full 2 m.
    builder.Lathe({}, {{0.3f, 0}, {0.3f, 0.04f}, {0.17f, 0.1f}, {0.07f, 0.2f}, {0.06f, 0.32f}, {0.12f, 0.37f}, {0.06f, 0.43f},
                       {0.2f, 0.54f}, {0.33f, 0.72f}, {0.39f, 0.98f}, {0.4f, 1.2f}, {0.45f, 1.25f}, {0.45f, 1.29f},
                       {0.3f, 1.38f}, {0.1f, 1.46f}, {0.04f, 1.52f}, {0.09f, 1.59f}, {0, 1.7f}}, kTurnedSides, gold);
    // The chain starts and ends just inside the cup's wall: at height 1.12 the cup's radius is
    // 0.396 and the handle begins at 0.38. Change the profile and these ends have to follow.
    BuildHandles(builder, {{0.38f, 1.12f}, {0.52f, 1.24f}, {0.66f, 1.22f}, {0.72f, 1.08f}, {0.66f, 0.9f}, {0.5f, 0.74f}, {0.28f, 0.66f}}, gold);
}

void BuildSilverBowl(const MeshBuilder& builder, Color silver) {
    // After the rim at 0.6 the profile turns back inwards and down to the axis, which makes the
    // bowl hollow.
    builder.Lathe({}, {{0.3f, 0}, {0.28f, 0.05f}, {0.1f, 0.16f}, {0.07f, 0.44f}, {0.13f, 0.5f}, {0.09f, 0.55f}, {0.32f, 0.66f},
                       {0.5f, 0.86f}, {0.55f, 1.08f}, {0.6f, 1.14f}, {0.52f, 1.12f}, {0.44f, 0.88f}, {0, 0.68f}}, kTurnedSides, silver);
    BuildHandles(builder, {{0.53f, 1.03f}, {0.72f, 1.06f}, {0.76f, 0.94f}, {0.66f, 0.82f}, {0.44f, 0.8f}}, silver);
}

void BuildBronzeFlute(const MeshBuilder& builder, Color bronze) {
    builder.Lathe({}, {{0.27f, 0}, {0.25f, 0.05f}, {0.08f, 0.16f}, {0.13f, 0.24f}, {0.07f, 0.32f}, {0.18f, 0.55f}, {0.23f, 0.85f},
                       {0.25f, 1.1f}, {0.36f, 1.32f}, {0.31f, 1.31f}, {0, 0.9f}}, 10, bronze);
    BuildHandles(builder, {{0.24f, 1.02f}, {0.5f, 1.14f}, {0.42f, 0.78f}, {0.16f, 0.52f}}, bronze);
}
// clang-format on

}  // namespace

TrophyModel TrophyModel::Build(int index) {
    constexpr Color kMetals[kTrophyCount] = {Color::FromRgb(0xf6bc2c), Color::FromRgb(0xccd4e0),
                                             Color::FromRgb(0xcc7c44)};
    constexpr float kPlinthHeight = 0.3f;
    const Color colour = kMetals[Math::Clamp(index, 0, kTrophyCount - 1)];

    TrophyModel trophy;
    MeshBuilder(trophy.plinth)
        .Lathe({}, {{0.52f, 0}, {0.52f, 0.06f}, {0.45f, 0.09f}, {0.42f, kPlinthHeight}, {0, kPlinthHeight}}, 8,
               Color::FromRgb(0x3a4258));
    const MeshBuilder metal(trophy.metal);
    // A band round the plinth, 0.009 outside its slanting face so that it isn't swallowed: at
    // height 0.14 the plinth's radius is 0.443 and the band's 0.452. Both need the same 8 sides,
    // or their faces would cut through each other.
    metal.Lathe({}, {{0.452f, 0.14f}, {0.438f, 0.24f}}, 8, colour);
    const auto build = index == 0 ? BuildGoldCup : index == 1 ? BuildSilverBowl : BuildBronzeFlute;
    build(metal.At({0, kPlinthHeight, 0}), colour);
    return trophy;
}

}  // namespace undercut
