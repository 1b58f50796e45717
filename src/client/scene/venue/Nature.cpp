#include "client/scene/venue/VenueBuilder.h"

namespace undercut {
namespace {

constexpr Color kBark = Color::FromRgb(0x7a5a3c);

// There are thousands of these, so each has as few faces as will pass from the race camera.
void BuildTree(const MeshBuilder& builder, TreeKind kind, Color colour) {
    switch (kind) {
        case TreeKind::Conifer:
        case TreeKind::SnowyConifer:
            builder.Lathe({}, {{6.4f, 0.5f}, {0, 17}}, 5, colour);
            builder.At({}, 36).Lathe(
                {}, {{4.5f, 9}, {0, 22}}, 5,
                kind == TreeKind::Conifer ? Shaded(colour, 1.14f) : Color::Lerp(colour, Color::White, 0.8f));
            break;
        case TreeKind::Broadleaf: builder.Lathe({}, {{7.6f, 3.5f}, {6.2f, 11}, {0, 14.5f}}, 5, colour); break;
        case TreeKind::Cypress: builder.Lathe({}, {{2.2f, 0}, {3.6f, 7}, {0, 24}}, 4, colour); break;
        case TreeKind::Palm:
            builder.Lathe({}, {{1.2f, 0}, {0, 19}}, 3, kBark);
            for (float frond = 0; frond < 6; ++frond) {
                builder.At({0, 16, 0}, 60 * frond)
                    .Floor({{0, 0, 0}, {-2, 1.2f, 4.2f}, {0, -2, 9}, {2, 1.2f, 4.2f}}, colour);
            }
            break;
        case TreeKind::FlatTop:
            builder.Lathe({}, {{1.3f, 0}, {0, 13}}, 3, kBark);
            builder.Lathe({}, {{9, 9}, {6.5f, 12.5f}, {0, 13.5f}}, 6, colour);
            break;
        case TreeKind::Cactus:
            builder.Lathe({}, {{1.7f, 0}, {1.5f, 13}, {0, 14.5f}}, 3, colour);
            builder.Lathe({3.2f, 5, 0}, {{0, 0}, {1.7f, 1}, {0, 7}}, 3, colour);
            builder.Lathe({-3.2f, 3.5f, 0}, {{0, 0}, {1.7f, 1}, {0, 7}}, 3, colour);
            break;
        case TreeKind::Boulder: builder.Lathe({}, {{5.5f, -1}, {3.6f, 3.6f}, {0, 4.8f}}, 4, colour); break;
    }
}

/// For trees so far from the road that no camera comes near them: conifers as one cone, broadleaves and cypresses
/// with a side fewer.
void BuildDistantTree(const MeshBuilder& builder, TreeKind kind, Color colour) {
    switch (kind) {
        case TreeKind::Conifer:
        case TreeKind::SnowyConifer:
            builder.Lathe({}, {{6.4f, 0}, {0, 20}}, 4,
                          Color::Lerp(colour, Color::White, kind == TreeKind::Conifer ? 0.02f : 0.25f));
            break;
        case TreeKind::Broadleaf: builder.Lathe({}, {{7.6f, 3.5f}, {6.2f, 11}, {0, 14.5f}}, 4, colour); break;
        case TreeKind::Cypress: builder.Lathe({}, {{2.2f, 0}, {3.6f, 7}, {0, 24}}, 3, colour); break;
        default: BuildTree(builder, kind, colour); break;
    }
}

bool SuitsATree(VenueSite& site, Vector2 place) {
    constexpr float kThinningDistance = 750;  // Metres from the road, by which the woods have thinned to nothing.
    const Terrain& terrain = site.terrain;
    const float nearness = 1 - terrain.GetRoadDistance(place) / kThinningDistance;
    const float stray = terrain.IsFarmland(place) ? 0.02f : 0.06f;
    if (site.Draw(0, 1) > nearness * Math::Lerp(stray, 1, terrain.GetWoodland(place))) return false;
    return site.IsFree(place, 6) && terrain.GetHeight(place) < site.style.land.snowLine * 0.7f;
}

}  // namespace

void BuildNature(VenueSite& site) {
    constexpr int kTriesPerTree = 40;
    constexpr float kDistantTrees = 190;  // Metres from the road.
    for (const VenueStyle::Trees& trees : site.style.trees) {
        int planted = 0;
        for (int i = 0; i < trees.count * kTriesPerTree && planted < trees.count; ++i) {
            const Vector2 place = site.DrawPoint(700);
            if (!SuitsATree(site, place)) continue;
            ++planted;
            site.Claim(place, 1);
            const Color colour = Shaded(Color::FromRgb(trees.colour), site.Draw(0.86f, 1.16f));
            // Trees far from the road stand for several each, and their shadows would be lost in the haze.
            const float road = site.terrain.GetRoadDistance(place);
            const float size = site.Draw(0.8f, 1.3f) * (1 + road / 1300);
            const bool distant = road > kDistantTrees;
            site.Put(
                place, site.Draw(0, 360), size,
                [&](const MeshBuilder& builder) {
                    (distant ? BuildDistantTree : BuildTree)(builder, trees.kind, colour);
                },
                distant ? VenueSite::Shadow::None : VenueSite::Shadow::Cast);
        }
    }
}

}  // namespace undercut
