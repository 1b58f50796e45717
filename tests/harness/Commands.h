#pragma once

#include "harness/HarnessOptions.h"

namespace undercut {

// Each command prints its JSON on standard output and logs an error for everything that went wrong.

/// One weekend on the model alone.
void RunRaceCommand(const HarnessOptions& options);
/// Seasons of a career through the real screens.
void RunCareerCommand(const HarnessOptions& options);
/// A picture of every screen and popup.
void RunGalleryCommand(const HarnessOptions& options);
/// Random play from the main menu on.
void RunMonkeyCommand(const HarnessOptions& options);
/// The figures of the README's speed table.
void RunBenchCommand(const HarnessOptions& options);

}  // namespace undercut
