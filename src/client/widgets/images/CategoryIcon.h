#pragma once

#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class CarPart;
class IntArray3;

/// The sign of one of the three chassis stats.
class CategoryIcon : public Behaviour {
public:
    static constexpr int kHidden = -1;

    void Wire(Fields& fields) override;

    /// A `ChassisStat` as a number. `kHidden` blanks the icon, and a category above 2 changes nothing.
    void SetCategory(int category);

private:
    Ref<Image> iconImage;
};

/// A part's design points as one icon each, grouped by stat.
class CategoryIconRow : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Points beyond the last icon are not shown.
    void Populate(const IntArray3& counts);
    void PopulateFromPart(const CarPart* part);

private:
    std::vector<Ref<CategoryIcon>> icons;
};

}  // namespace undercut
