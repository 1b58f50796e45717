#pragma once

namespace undercut {

/// How hard it rains: the finer of the two scales of the sky value.
enum class RainLevel { None = 0, Light = 1, Medium = 2, Heavy = 3, Torrential = 4 };

/// The look of the sky: the coarser of the two scales of the sky value.
enum class SkyLevel { Clear = 0, Cloudy = 1, Overcast = 2, Stormy = 3 };

}  // namespace undercut
