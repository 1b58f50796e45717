#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Vector.h"
#include "engine/ui/Graphic.h"

namespace undercut {

/// A tinted picture or shape that can be partly filled: the kit's `Picture`, `Icon`, `Bar` and `Ring`.
class Image : public Graphic {
public:
    void Wire(Fields& fields) override;

    const std::string& GetSprite() const { return sprite; }
    /// A path under assets/sprites without ".svg" ("Flags/GB"), "icon:" and a Material icon's name, or empty for none.
    void SetSprite(std::string_view name);

    float GetFill() const { return fill; }
    /// Clamped to 0..1.
    void SetFill(float share);
    void SetFillClockwise(bool clockwise);

private:
    std::string sprite;
    float fill = 1;
};

/// A line through points: the kit's `Polyline`.
class LineGraphic : public Graphic {
public:
    const std::vector<Vector2>& GetPoints() const { return points; }
    /// In shares of the item's size: (0, 0) is its bottom-left corner and (1, 1) its top-right one.
    void SetPoints(std::vector<Vector2> newPoints);

private:
    std::vector<Vector2> points;
};

}  // namespace undercut
