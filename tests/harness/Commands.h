#pragma once

#include "harness/HarnessOptions.h"

namespace undercut {

// Each command prints its JSON on standard output and logs an error for everything that went wrong.

/// One weekend on the model alone.
void RunRaceCommand(const HarnessOptions& options);
/// A picture of every screen and popup.
void RunGalleryCommand(const HarnessOptions& options);

}  // namespace undercut
