#pragma once

#include <string>

namespace undercut {

/// A sound by its path under assets/audio, with its length in seconds.
struct AudioClip {
    std::string path;
    float length = 0;

    bool operator==(const AudioClip&) const = default;
};

}  // namespace undercut
