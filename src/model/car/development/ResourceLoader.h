#pragma once

#include <vector>

#include "base/AnimationCurve.h"

namespace undercut {

/// Holds the development curves, which give a rival's rate of work (0 to 1) over a season (0 to 1).
class ResourceLoader {
public:
    /// Throws when the tuning file is missing or holds no curve.
    void Load();

    int GetCurveCount() const;
    int GetRandomCurveIndex() const;
    const AnimationCurve& GetCurve(int index) const;

private:
    std::vector<AnimationCurve> curves;
};

}  // namespace undercut
